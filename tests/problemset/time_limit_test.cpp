// The time-limit inference and the expectations, on known figures.
#include "check/time_limit.h"
#include "model/problem_spec.h"

#include <gtest/gtest.h>

namespace problemset {
namespace {

// One row: the figures for time_inputs and the limit they should give. An unset t_tle means no
// upper bound, an unset given means the limit is inferred.
struct limit_case {
    const char* what;
    double t_ac;
    std::optional<double> t_tle;
    double ac_mult, tle_mult, resolution;
    std::optional<double> given;
    std::optional<double> expected; // unset: none exists
};

TEST(TimeLimit, SmallestMultipleOfTheResolutionWithinBothBounds) {
    // The limit must lie between t_ac x ac_mult and t_tle / tle_mult. 0.6 x 2 = 1.2 goes up to 1.5
    // in steps of 0.5. 0.4 x 2 = 0.8 goes up to 1.0, which 1.5 / 1.5 = 1.0 just allows but 1.4 /
    // 1.5 = 0.93 does not. A given 2.5 stays although it is no multiple of 1.0.
    const limit_case cases[] = {
        {"rounds up to the resolution", 0.3, std::nullopt, 2.0, 1.5, 1.0, std::nullopt, 1.0},
        {"a multiple above one step", 0.6, std::nullopt, 2.0, 1.5, 0.5, std::nullopt, 1.5},
        {"exactly on a multiple stays there", 0.25, std::nullopt, 2.0, 1.5, 0.5, std::nullopt, 0.5},
        {"product a hair above a multiple", 0.15, std::nullopt, 2.0, 1.5, 0.1, std::nullopt, 0.3},
        {"nothing may not TLE: one step", 0.0, std::nullopt, 2.0, 1.5, 1.0, std::nullopt, 1.0},
        {"other multipliers", 0.9, std::nullopt, 3.0, 2.0, 0.5, std::nullopt, 3.0},
        {"upper bound met exactly", 0.4, 1.5, 2.0, 1.5, 1.0, std::nullopt, 1.0},
        {"upper bound with room", 1.2, 10.0, 2.0, 1.5, 1.0, std::nullopt, 3.0},
        {"upper bound missed: none exists", 0.4, 1.4, 2.0, 1.5, 1.0, std::nullopt, std::nullopt},
        {"a slow accepted one and a fast TLE one: none", 2.0, 5.0, 2.0, 1.5, 1.0, std::nullopt, std::nullopt},
        {"a given limit is used as given", 0.5, std::nullopt, 2.0, 1.5, 1.0, 2.5, 2.5},
        {"a given limit below T_ac x multiplier fails", 0.5, std::nullopt, 2.0, 1.5, 1.0, 0.9, std::nullopt},
        {"a given limit above T_tle / multiplier fails", 0.1, 2.0, 2.0, 1.5, 1.0, 2.0, std::nullopt},
    };
    for (const auto& c : cases) {
        time_inputs in;
        in.slowest_accepted = c.t_ac;
        in.slowest_accepted_by = "slow_ok on secret/9";
        in.fastest_required_tle = c.t_tle;
        // Set even when t_tle is unset, so the error is searched for this name only in rows that
        // have an upper bound.
        in.fastest_required_tle_by = "fast_tle on secret/3";
        in.ac_to_time_limit = c.ac_mult;
        in.time_limit_to_tle = c.tle_mult;
        in.resolution = c.resolution;
        in.given = c.given;
        time_limit_record r = infer_time_limit(in);
        if (c.expected) {
            // ASSERT leaves the test here, so the next line never dereferences an empty limit.
            ASSERT_TRUE(r.limit.has_value()) << c.what << ": " << r.error;
            EXPECT_NEAR(*r.limit, *c.expected, 1e-9) << c.what;
            EXPECT_TRUE(r.error.empty()) << c.what;
        } else {
            // The message after << is evaluated only on failure, when the limit does hold a value.
            EXPECT_FALSE(r.limit.has_value()) << c.what << ": " << *r.limit;
            EXPECT_NE(r.error.find("slow_ok on secret/9"), std::string::npos) << c.what << ": " << r.error;
            if (c.t_tle) {
                EXPECT_NE(r.error.find("fast_tle on secret/3"), std::string::npos) << c.what << ": " << r.error;
            }
        }
        // The record repeats the measured figures unchanged, also when no limit exists.
        EXPECT_EQ(r.slowest_accepted, c.t_ac) << c.what;
        EXPECT_EQ(r.fastest_required_tle, c.t_tle) << c.what;
    }
}

run_record run(const char* test_case, verdict v) {
    run_record r;
    r.test_case = test_case;
    r.result = v;
    return r;
}

// A submission whose slowest case lies strictly between limit / 2 and
// limit x 1.5 would get another verdict on a faster or slower judge.
TEST(TimeLimit, SlowestCaseBetweenTheMultipliersIsSensitive) {
    time_limit_record limit;
    limit.limit = 1.0;
    // At a limit of 1.0 the ends 0.5 and 1.5 are not sensitive themselves, while 0.51 and 1.49
    // just inside them are.
    const struct {
        double slowest;
        bool sensitive;
    } cases[] = {{0.2, false}, {0.5, false}, {0.51, true}, {0.84, true}, {1.2, true}, {1.49, true}, {1.5, false}, {3.0, false}};
    for (const auto& c : cases) {
        submission_record sub;
        sub.program = "slow";
        // With a quick first run, the message must pick out the slowest case, not the first.
        sub.runs.resize(2);
        sub.runs[0].test_case = "secret/01";
        sub.runs[0].cpu_seconds = 0.01;
        sub.runs[1].test_case = "secret/02";
        sub.runs[1].cpu_seconds = c.slowest;
        auto messages = time_sensitive_submissions({sub}, limit);
        EXPECT_EQ(messages.size(), c.sensitive ? 1u : 0u) << c.slowest;
        // EXPECT_EQ does not stop the test, so messages may still be empty here.
        if (c.sensitive && !messages.empty()) {
            EXPECT_NE(messages[0].find("slow: its slowest case, secret/02"), std::string::npos) << messages[0];
        }
    }
    // 0.8 would be sensitive at a limit of 1.0, so only the unset limit explains the empty result.
    limit.limit.reset(); // no limit, nothing to be sensitive to
    submission_record sub;
    sub.runs.resize(1);
    sub.runs[0].cpu_seconds = 0.8;
    EXPECT_TRUE(time_sensitive_submissions({sub}, limit).empty());
}

TEST(Expectations, EachRuleHoldsOrNamesWhatBrokeIt) {
    struct rule_case {
        const char* what;
        // In order: permitted verdicts, required verdicts, and a text that one of the messages
        // must contain. An empty one sets no rule: requiring only TLE holds although AC and WA
        // occurred too.
        expectation expected;
        std::vector<std::string> messages;
        bool held;
        const char* failure_part;
    };
    // The runs: AC on sample/1, WA on secret/2, TLE on secret/3.
    const rule_case cases[] = {
        {"every verdict permitted", {{verdict::AC, verdict::WA, verdict::TLE}, {}, "", ""}, {}, true, ""},
        {"a verdict not permitted", {{verdict::AC, verdict::WA}, {}, "", ""}, {}, false, "TLE on secret/3"},
        {"a required verdict found", {{}, {verdict::TLE}, "", ""}, {}, true, ""},
        {"a required verdict missing", {{}, {verdict::RTE}, "", ""}, {}, false, "required [RTE]"},
        {"a message found", {{}, {}, "too many", ""}, {"", "case 2: too many queries", ""}, true, ""},
        {"a message missing", {{}, {}, "too many", ""}, {"", "case 2: wrong answer", ""}, false, "too many"},
    };
    for (const auto& c : cases) {
        submission_record s;
        s.program = "p";
        s.expected = c.expected;
        s.runs = {run("sample/1", verdict::AC), run("secret/2", verdict::WA), run("secret/3", verdict::TLE)};
        // Rows without messages get three empty ones, one for each run.
        apply_expectation(s, c.messages.empty() ? std::vector<std::string>(3) : c.messages);
        EXPECT_EQ(s.held, c.held) << c.what;
        // An empty failure_part is found in any string, so for rows that hold the real check is
        // the one below.
        EXPECT_NE(s.failure.find(c.failure_part), std::string::npos) << c.what << ": " << s.failure;
        if (c.held) {
            EXPECT_TRUE(s.failure.empty()) << c.what;
        }
    }
}

} // namespace
} // namespace problemset

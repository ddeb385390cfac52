// How the solvers end: the judge's stop signal at any point of a run, other
// refusal and verdict words, a rejected verdict, a refused alignment cut, and
// runs with nothing to do.
#include "play.h"
#include "run_program.h"

#include <gtest/gtest.h>

namespace {

using namespace hew_tests;
using test_support::run_program;

struct solver_case {
    const char* label;
    std::vector<std::string> solver;
    uint32_t n, h;
    heights_list cases;
    // Status on a verdict other than 'O...': a "-1" in reply to an answer is
    // such a verdict, not a stop signal in the middle of a test case.
    int rejected_status = 0;
};

// Small runs of two test cases that go through every phase of each strategy.
std::vector<solver_case> phase_runs() {
    return {
        {"unit_sweep", deliverable("hew_fixed_b"), 4, 3, {{3, 1, 3, 0}, {1, 2, 0, 2}}},
        {"halving_cuts", deliverable("hew_fixed_d"), 3, 5, {{5, 0, 3}, {1, 2, 4}}},
        {"doubling_probe", strategy_alone("doubling_probe"), 2, 9, {{9, 2}, {0, 5}}},
        {"root_bands", strategy_alone("root_bands"), 4, 16, {{13, 6, 15, 2}, {16, 16, 1, 0}}, 1},
        {"step_bands", deliverable("hew_fixed_a"), 4, 10, {{9, 3, 7, 0}, {10, 10, 2, 5}}},
        {"unit_cuts", deliverable("hew_fixed_c"), 2, 3, {{3, 1}, {0, 2}}},
        {"adaptive", deliverable("hew_adaptive"), 10, 4, {{4, 1, 0, 2, 4, 3, 3, 1, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}},
    };
}

TEST(ending, stop_signal_in_any_reply_ends_the_run_at_once_with_status_0) {
    for (const solver_case& c : phase_runs()) {
        judge::run_report full = play(c.solver, c.n, c.h, 1000, c.cases);
        ASSERT_TRUE(full.passed()) << c.label << "\n" << describe(full);
        // Every message of the run in turn, the first answer included, gets
        // "-1" instead of its reply: in the count pass, in each cut phase.
        std::vector<std::string> sent;
        for (const std::string& line : full.transcript) {
            if (line.rfind("> ", 0) == 0) sent.push_back(line.substr(2));
        }
        for (uint64_t k = 1; k <= sent.size(); ++k) {
            SCOPED_TRACE(testing::Message() << c.label << ", stop at message " << k);
            judge::judge_options options;
            options.stop_at_message = k;
            judge::run_report report = play(c.solver, c.n, c.h, 1000, c.cases, options);
            EXPECT_TRUE(report.solver_exited);
            const bool answer = sent[k - 1][0] == '!';
            EXPECT_EQ(report.exit_status, answer ? c.rejected_status : 0) << describe(report);
            EXPECT_EQ(report.lines_after_end, 0u);
            ASSERT_FALSE(report.transcript.empty());
            EXPECT_EQ(report.transcript.back(), "< -1");
        }
    }
}

TEST(ending, any_word_but_ok_or_minus_one_is_a_refusal_and_longer_ok_verdicts_accept) {
    for (const solver_case& c : phase_runs()) {
        SCOPED_TRACE(c.label);
        judge::judge_options options;
        options.refused_word = "NOPE";
        options.accepted_word = "OKAY";
        judge::run_report report = play(c.solver, c.n, c.h, 1000, c.cases, options);
        EXPECT_TRUE(report.passed()) << describe(report);
    }
}

TEST(ending, rejected_verdict_status_per_strategy) {
    // The header claims h = 1 but the items are higher, so the answers are
    // wrong; the judge then says "WRONG" and leaves the next step to the solver.
    const struct { const char* label; std::vector<std::string> solver; int status; } runs[] = {
        {"unit_sweep", deliverable("hew_fixed_b"), 0},
        {"halving_cuts", deliverable("hew_fixed_d"), 0},
        {"unit_cuts", deliverable("hew_fixed_c"), 0},
        {"doubling_probe", strategy_alone("doubling_probe"), 0},
        {"step_bands", deliverable("hew_fixed_a"), 0},
        {"root_bands", strategy_alone("root_bands"), 1},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.label);
        judge::judge_options options;
        options.rejected_word = "WRONG";
        options.raw_header = "2 1 1 1000";
        judge::run_report report = play(r.solver, 1, 9, 1000, {{9}, {9}}, options);
        ASSERT_EQ(report.cases[0].verdict, judge::case_verdict::wrong_answer) << describe(report);
        // The judge goes on; the solver has ended without another message.
        EXPECT_EQ(report.cases[1].verdict, judge::case_verdict::solver_ended) << describe(report);
        EXPECT_EQ(report.cases[1].messages, 0u);
        EXPECT_TRUE(report.solver_exited);
        EXPECT_EQ(report.exit_status, r.status);
        EXPECT_EQ(report.lines_after_end, 0u);
    }
}

// Exchanges that no honest judge would produce, scripted reply by reply.
struct scripted_case {
    const char* label;
    std::vector<std::string> solver;
    const char* input;     // header, then every reply in order
    const char* expected;  // everything the solver writes
    int status;
};

TEST(ending, scripted_exchanges) {
    const scripted_case cases[] = {
        // Two tallest items; the top one's coarse cut is refused and its rest
        // is 4, so the other is cut by 4 to align it, which is refused.
        {"step_bands: refused alignment cut", deliverable("hew_fixed_a"), "1 2 8 0\n2\n2\nNO\nNO\nOK\nNO\nNO\nNO\n",
         "? 1\n? 2\n- 1 8\n- 1 8\n- 1 4\n- 1 2\n- 1 1\n- 2 4\n", 1},
        {"root_bands: refused alignment cut", strategy_alone("root_bands"), "1 2 16 0\n2\n2\nNO\nNO\nOK\nNO\nNO\n",
         "? 1\n? 2\n- 1 4\n- 1 4\n- 1 2\n- 1 1\n- 2 2\n", 1},
        {"adaptive: n = 0 answers 0 at once", deliverable("hew_adaptive"), "2 0 5 0\nOK\nOK\n", "! 0\n! 0\n", 0},
        {"unit_sweep: n = 0", deliverable("hew_fixed_b"), "1 0 5 0\nOK\n", "! 0\n", 0},
        {"step_bands: n = 0", deliverable("hew_fixed_a"), "1 0 5 0\nOK\n", "! 0\n", 0},
        {"root_bands: n = 0", strategy_alone("root_bands"), "1 0 5 0\nOK\n", "! 0\n", 0},
        {"halving_cuts: n = 0", deliverable("hew_fixed_d"), "1 0 5 0\nOK\n", "! 0\n", 0},
        {"unit_cuts: n = 0", deliverable("hew_fixed_c"), "1 0 5 0\nOK\n", "! 0\n", 0},
        // A count reply larger than n must not write outside the item list.
        {"root_bands: count reply past n", strategy_alone("root_bands"),
         "1 2 16 0\n1\n2\nOK\n9\nOK\n9\nOK\n9\nOK\nOK\n1\nNO\nOK\n",
         "? 1\n? 2\n- 1 4\n? 1\n- 1 4\n? 1\n- 1 4\n? 1\n- 1 4\n- 2 12\n? 2\n- 2 1\n! 28\n", 0},
    };
    for (const scripted_case& c : cases) {
        SCOPED_TRACE(c.label);
        auto run = run_program(c.solver, c.input);
        EXPECT_EQ(run.out, c.expected);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, "");
    }
}

TEST(ending, no_test_cases_means_nothing_sent) {
    const char* names[] = {"hew_adaptive", "hew_fixed_a", "hew_fixed_b", "hew_fixed_c", "hew_fixed_d"};
    for (const char* name : names) {
        for (const char* header : {"0 4 5 100\n", "0 0 0 0\n", "0 7 2 1\n"}) {
            auto run = run_program({name}, header);
            EXPECT_EQ(run.out, "") << name << " " << header;
            EXPECT_EQ(run.status, 0) << name << " " << header;
        }
    }
}

} // namespace

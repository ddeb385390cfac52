// The whole check on the fixture problems: verdicts of real runs under the
// limits (wrong answer, CPU time, crash, memory), the inferred limit, the
// interactive hook-up, the generation cache, and a failing expectation.
#include "check/check.h"
#include "fixture_copy.h"
#include "run_program.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace problemset_tests {
namespace {

using problemset::check_record;
using problemset::problem_record;
using problemset::run_record;
using problemset::submission_record;
using problemset::verdict;

const problem_record& problem_of(const check_record& check, const std::string& slug) {
    for (const auto& p : check.problems)
        if (p.slug == slug) return p;
    throw std::runtime_error("no problem " + slug);
}

const submission_record& submission_of(const problem_record& p, const std::string& program) {
    for (const auto& s : p.submissions)
        if (s.program == program) return s;
    throw std::runtime_error("no submission " + program);
}

const run_record& run_of(const submission_record& s, const std::string& test_case) {
    for (const auto& r : s.runs)
        if (r.test_case == test_case) return r;
    throw std::runtime_error("no run on " + test_case);
}

check_record check(const scratch& s, std::vector<std::string> names) {
    auto options = s.options(std::move(names));
    return problemset::run_check(problemset::load_problems(options), options);
}

std::string dump(const problem_record& p) {
    std::string text;
    for (const auto& s : p.submissions) {
        text += s.program + ":";
        for (const auto& r : s.runs) text += " " + r.test_case + "=" + problemset::verdict_word(r.result) + "(" + r.reason + ")";
        text += s.held ? " held\n" : " FAILED " + s.failure + "\n";
    }
    for (const auto& e : p.errors) text += "error: " + e + "\n";
    for (const auto& v : p.validations) text += v.input + (v.passed ? " ok" : " BAD " + v.detail) + "\n";
    return text + p.time_limit.error;
}

// One problem's record, kept by value (the check's record is a temporary).
problem_record check_one(const scratch& s, const std::string& slug) { return problem_of(check(s, {slug}), slug); }

TEST(Check, FixtureProblemsPassWithTheVerdictsTheyShould) {
    scratch s;
    check_record result = check(s, {"fixsum", "fixtalk"});
    const problem_record& sum = problem_of(result, "fixsum");
    EXPECT_TRUE(sum.passed) << dump(sum);
    EXPECT_EQ(sum.test_cases,
              (std::vector<std::string>{"sample/01-small", "secret/01-zero", "secret/02-large", "secret/03-middle"}));

    // The answers of the secret cases come from the main solver.
    EXPECT_EQ(test_support::read_file((s.work / "fixsum/data/secret/02-large.ans").string()), "1300000\n");

    EXPECT_EQ(run_of(submission_of(sum, "fixsum_wrong"), "secret/03-middle").result, verdict::WA);
    EXPECT_EQ(run_of(submission_of(sum, "fixsum_wrong"), "secret/01-zero").result, verdict::AC);

    // Spinning: stopped by CPU time, not by the wall-clock guard.
    const run_record& spin = run_of(submission_of(sum, "fixsum_spin"), "secret/02-large");
    EXPECT_EQ(spin.result, verdict::TLE);
    EXPECT_GE(spin.cpu_seconds, 0.75);
    EXPECT_LT(spin.cpu_seconds, 4.0);
    EXPECT_EQ(spin.reason.find("wall-clock"), std::string::npos) << spin.reason;
    EXPECT_EQ(run_of(submission_of(sum, "fixsum_spin"), "secret/03-middle").result, verdict::AC);

    const run_record& crash = run_of(submission_of(sum, "fixsum_crash"), "secret/01-zero");
    EXPECT_EQ(crash.result, verdict::RTE);
    EXPECT_NE(crash.reason.find("SIGSEGV"), std::string::npos) << crash.reason;

    // The memory hog ends on the address-space limit (a failed allocation),
    // on every case; without the limit it would answer right.
    for (const auto& r : submission_of(sum, "fixsum_hog").runs) {
        EXPECT_EQ(r.result, verdict::RTE) << r.test_case;
        EXPECT_NE(r.reason.find("SIGABRT"), std::string::npos) << r.reason;
    }

    // The limit is the smallest multiple of 0.5 s at or above T_ac x 2 (one
    // step on an idle machine); the spinner, the only one required to TLE,
    // ran out of CPU at limit x 1.5 and is charged at least that.
    ASSERT_TRUE(sum.time_limit.limit.has_value()) << sum.time_limit.error;
    double t_ac = sum.time_limit.slowest_accepted;
    EXPECT_GT(t_ac, 0.0);
    EXPECT_LT(t_ac, 1.0);
    EXPECT_DOUBLE_EQ(*sum.time_limit.limit, std::max(0.5, std::ceil(t_ac * 2 / 0.5 - 1e-9) * 0.5));
    ASSERT_TRUE(sum.time_limit.fastest_required_tle.has_value());
    EXPECT_GE(*sum.time_limit.fastest_required_tle, *sum.time_limit.limit * 1.5);
    EXPECT_NE(sum.time_limit.fastest_required_tle_by.find("fixsum_spin on secret/02-large"), std::string::npos);

    // Validation: every test input valid, the invalid one rejected with its reason.
    ASSERT_EQ(sum.validations.size(), 5u);
    for (const auto& v : sum.validations) EXPECT_TRUE(v.passed) << v.input << " " << v.detail;
    EXPECT_EQ(sum.validations.back().input, "invalid_input/01-leading-zero");
    EXPECT_NE(sum.validations.back().detail.find("line 1, A"), std::string::npos);

    // Interactive: the pair is joined both ways and the judge's message read.
    const problem_record& talk = problem_of(result, "fixtalk");
    EXPECT_TRUE(talk.passed) << dump(talk);
    EXPECT_TRUE(talk.interactive);
    const submission_record& right = submission_of(talk, "fixtalk_right");
    for (const auto& r : right.runs) {
        EXPECT_EQ(r.result, verdict::AC) << r.test_case << " " << r.reason;
        ASSERT_TRUE(r.messages_used.has_value());
        EXPECT_GT(*r.messages_used, 0u);
        EXPECT_LE(*r.messages_used, 7u);
        EXPECT_EQ(r.message_limit, 10u);
    }
    const submission_record& wrong = submission_of(talk, "fixtalk_wrong");
    EXPECT_EQ(run_of(wrong, "secret/01-one").result, verdict::AC);
    const run_record& missed = run_of(wrong, "secret/02-high");
    EXPECT_EQ(missed.result, verdict::WA);
    EXPECT_EQ(missed.reason, "case 1: wrong answer, 0 of 10 messages (answered 1, expected 77)");
    EXPECT_TRUE(wrong.held) << wrong.failure;
    EXPECT_TRUE(result.passed);
}

TEST(Check, GenerationIsCachedOnTheGeneratorAndItsLine) {
    scratch s;
    check_record first = check(s, {"fixsum"});
    for (const auto& g : problem_of(first, "fixsum").generated) EXPECT_TRUE(g.regenerated) << g.test_case;

    check_record again = check(s, {"fixsum"});
    for (const auto& g : problem_of(again, "fixsum").generated) EXPECT_FALSE(g.regenerated) << g.test_case;

    // A changed description is not a changed declaration; changed arguments are.
    s.edit("fixsum/tests.txt", "fixsum_gen 50 60          # past 100", "fixsum_gen 50 61 # past 100, again");
    s.edit("fixsum/tests.txt", "# spins the slow one", "# still spins");
    check_record edited = check(s, {"fixsum"});
    const problem_record& p = problem_of(edited, "fixsum");
    ASSERT_EQ(p.generated.size(), 2u);
    EXPECT_FALSE(p.generated[0].regenerated);
    EXPECT_TRUE(p.generated[1].regenerated);
    EXPECT_EQ(p.generated[1].command, "fixsum_gen 50 61");
    EXPECT_EQ(test_support::read_file((s.work / "fixsum/data/secret/03-middle.in").string()), "50 61\n");
    // Its answer follows the new input, and being new, it is not pinned.
    EXPECT_EQ(test_support::read_file((s.work / "fixsum/data/secret/03-middle.ans").string()), "111\n");
    EXPECT_FALSE(p.passed);
    ASSERT_EQ(p.errors.size(), 1u) << dump(p);
    EXPECT_NE(p.errors[0].find("answers changed since they were pinned"), std::string::npos) << p.errors[0];
    EXPECT_NE(p.errors[0].find("secret/03-middle"), std::string::npos) << p.errors[0];
}

// The main solver's word is not enough: a committed answer judges it, a
// changed generated answer fails until the setter accepts it, and the report
// says where each answer's trust comes from.
TEST(Check, AnswersAreJudgedPinnedAndAccounted) {
    scratch s;
    check_record first = check(s, {"fixsum"});
    const problem_record& good = problem_of(first, "fixsum");
    ASSERT_TRUE(good.passed) << dump(good);
    ASSERT_EQ(good.answers.size(), 4u);
    EXPECT_EQ(good.answers[0].trust, problemset::answer_trust::by_hand);    // sample/01-small
    EXPECT_EQ(good.answers[1].trust, problemset::answer_trust::by_hand);    // secret/01-zero
    EXPECT_EQ(good.answers[2].trust, problemset::answer_trust::pinned_only); // 02-large: the brute force refuses it
    EXPECT_EQ(good.answers[3].trust, problemset::answer_trust::brute_force); // 03-middle
    EXPECT_EQ(good.answers[3].confirmed_by, "fixsum_brute");
    EXPECT_NE(problemset::format_problem(good).find("answers: 2 by hand, 1 confirmed by brute force, 1 pinned only"),
              std::string::npos);

    // A wrong committed answer fails the main solver there, named.
    s.edit("fixsum/data/secret/01-zero.ans", "5", "6");
    const problem_record hand = check_one(s, "fixsum");
    EXPECT_FALSE(hand.passed);
    EXPECT_NE(submission_of(hand, "fixsum_right").failure.find("WA on secret/01-zero"), std::string::npos) << dump(hand);
    s.edit("fixsum/data/secret/01-zero.ans", "6", "5");

    // A generated answer that changed: failed, named, until accepted; the
    // acceptance rewrites the pins, and from then on the check passes.
    s.edit("fixsum/tests.txt", "fixsum_gen 600000 700000", "fixsum_gen 600000 700001");
    const problem_record changed = check_one(s, "fixsum");
    EXPECT_FALSE(changed.passed);
    EXPECT_NE(dump(changed).find("answers changed since they were pinned in"), std::string::npos) << dump(changed);
    EXPECT_NE(dump(changed).find("secret/02-large; if the new answers are right"), std::string::npos) << dump(changed);
    EXPECT_EQ(changed.answers[2].trust, problemset::answer_trust::unproven);

    auto accepting = s.options({"fixsum"});
    accepting.accept_answers = true;
    const problem_record accepted =
        problem_of(problemset::run_check(problemset::load_problems(accepting), accepting), "fixsum");
    EXPECT_TRUE(accepted.passed) << dump(accepted);
    EXPECT_TRUE(std::any_of(accepted.notes.begin(), accepted.notes.end(), [](const std::string& note) {
        return note.find("pinned_answers.txt rewritten (1 changed, 0 new, 0 dropped)") != std::string::npos;
    })) << dump(accepted);
    EXPECT_NE(test_support::read_file((s.problems / "fixsum/pinned_answers.txt").string())
                  .find("02-large " + problemset::answer_digest("1300001\n", problemset::answer_comparison::tokens)),
              std::string::npos);
    EXPECT_TRUE(check_one(s, "fixsum").passed);

    // A generated case dropped from tests.txt leaves a stale pin: named too.
    s.edit("fixsum/tests.txt", "03-middle fixsum_gen", "# 03-middle fixsum_gen");
    const problem_record stale = check_one(s, "fixsum");
    EXPECT_FALSE(stale.passed);
    EXPECT_NE(dump(stale).find("but no longer generated: secret/03-middle"), std::string::npos) << dump(stale);
}

TEST(Check, ByteIdenticalTestCasesAreRefusedNamingBoth) {
    scratch s;
    fs::copy_file(s.problems / "fixsum/data/sample/01-small.in", s.problems / "fixsum/data/secret/04-copy.in");
    fs::copy_file(s.problems / "fixsum/data/sample/01-small.ans", s.problems / "fixsum/data/secret/04-copy.ans");
    const problem_record p = check_one(s, "fixsum");
    EXPECT_FALSE(p.passed);
    EXPECT_NE(dump(p).find("secret/04-copy.in is byte-identical to sample/01-small.in"), std::string::npos) << dump(p);
}

TEST(Check, GeneratorFailureFailsTheProblem) {
    scratch s;
    s.edit("fixsum/tests.txt", "fixsum_gen 50 60", "fixsum_gen 50");
    check_record result = check(s, {"fixsum"});
    const problem_record& p = problem_of(result, "fixsum");
    EXPECT_FALSE(p.passed);
    ASSERT_EQ(p.generated.size(), 2u);
    EXPECT_FALSE(p.generated[1].passed);
    EXPECT_NE(p.generated[1].detail.find("exit status 3"), std::string::npos) << p.generated[1].detail;
    EXPECT_FALSE(fs::exists(s.work / "fixsum/data/secret/03-middle.in"));
}

TEST(Check, FailedExpectationExitsOneAndIsNamed) {
    scratch s;
    // The off-by-one solver claimed right everywhere.
    s.edit("fixsum/submissions.yaml", "fixsum_wrong:\n  permitted: [AC, WA]\n  required: [WA]",
           "fixsum_wrong:\n  permitted: [AC]");
    auto options = s.options({"fixsum"});
    check_record result = problemset::run_check(problemset::load_problems(options), options);
    const problem_record& p = problem_of(result, "fixsum");
    EXPECT_FALSE(p.passed);
    EXPECT_FALSE(result.passed);
    const submission_record& wrong = submission_of(p, "fixsum_wrong");
    EXPECT_FALSE(wrong.held);
    EXPECT_NE(wrong.failure.find("WA on secret/02-large"), std::string::npos) << wrong.failure;
    EXPECT_TRUE(submission_of(p, "fixsum_right").held);

    auto run = test_support::run_program({test_support::bin_path("problemset"), "check", "fixsum", "--problems",
                                          s.problems.string(), "--bin", PROBLEMSET_FIXTURE_BIN, "--work",
                                          s.work.string(), "--jobs", "2"},
                                         "", 120);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("fixsum_wrong"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("report.html"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(s.work / "report.html"));
}

TEST(Check, CommandExitsZeroWhenEverythingHolds) {
    scratch s;
    auto run = test_support::run_program({test_support::bin_path("problemset"), "check", "--problems",
                                          s.problems.string(), "--bin", PROBLEMSET_FIXTURE_BIN, "--work",
                                          s.work.string(), "--html", (s.root / "r.html").string()},
                                         "", 120);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(s.root / "r.html"));
    // Progress goes to stderr, a line per phase when it is not a terminal.
    EXPECT_NE(run.err.find("fixsum: running"), std::string::npos) << run.err;
}

} // namespace
} // namespace problemset_tests

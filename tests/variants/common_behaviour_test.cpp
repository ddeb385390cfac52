// What the seven alternative and rejected solvers share, and where their exit
// statuses part: empty runs, a rejected verdict, the judge's stop signal, and
// the refused cuts their bookkeeping rules out. The refusals cannot happen
// with a judge that keeps its heights, so those runs are fed a scripted
// sequence of replies (a solver reads exactly one reply per message, so the
// whole script can be given up front).
#include "play.h"
#include "run_program.h"

#include <gtest/gtest.h>

namespace {

using variants_test::play;
using variants_test::sent_lines;

const std::vector<std::string> solvers = {"hew_flawed_a", "hew_flawed_b", "hew_flawed_c", "hew_alt_1",
                                          "hew_alt_2",    "hew_alt_3",    "hew_alt_4"};

TEST(AllVariants, EmptyRuns) {
    for (const std::string& solver : solvers) {
        SCOPED_TRACE(solver);
        // T = 0: nothing is sent.
        test_support::program_run none = test_support::run_program({solver}, "0 3 9 0\n");
        EXPECT_EQ(none.status, 0);
        EXPECT_EQ(none.out, "");
        // n = 0: no item to ask about or cut; each case is answered 0.
        test_support::program_run empty = test_support::run_program({solver}, "2 0 9 0\nOK\nOK\n");
        EXPECT_EQ(empty.status, 0);
        EXPECT_EQ(empty.out, "! 0\n! 0\n");
    }
}

TEST(AllVariants, RejectedVerdictEndsTheRunWithTheSolversStatus) {
    // Right answers get the verdict "Yes", which does not begin with 'O':
    // every solver takes it as a rejection. Granted cuts still get "OK".
    judge::judge_options options;
    options.accepted_word = "Yes";
    options.granted_word = "OK";
    const std::vector<std::pair<std::string, int>> statuses = {
        {"hew_flawed_a", 0}, {"hew_flawed_b", 0}, {"hew_flawed_c", 0}, {"hew_alt_1", 1},
        {"hew_alt_2", 1},    {"hew_alt_3", 0},    {"hew_alt_4", 0}};
    for (const auto& [solver, status] : statuses) {
        SCOPED_TRACE(solver);
        judge::run_report r = play(solver, 3, 16, {{0, 0, 0}, {1, 2, 3}}, options);
        ASSERT_EQ(r.cases.size(), 2u);
        EXPECT_EQ(r.cases[0].verdict, judge::case_verdict::accepted);
        EXPECT_EQ(r.cases[0].answer, 0u);
        EXPECT_EQ(r.cases[1].messages, 0u); // nothing sent after the verdict
        EXPECT_TRUE(r.solver_exited);
        EXPECT_EQ(r.exit_status, status);
    }
}

TEST(AllVariants, StopSignalEndsTheRunAtOnceWithStatusZero) {
    // Heights 17, 0, 9, 5 with h = 32: every solver has sent at least 12
    // messages in the first case before answering. A stop at message 1, 2, 5
    // and 12 falls in the count pass, a cut or a settling step.
    for (const std::string& solver : solvers) {
        for (uint64_t at : {1u, 2u, 5u, 12u}) {
            SCOPED_TRACE(solver + " stopped at message " + std::to_string(at));
            judge::judge_options options;
            options.stop_at_message = at;
            judge::run_report r = play(solver, 4, 32, {{17, 0, 9, 5}}, options);
            EXPECT_EQ(r.exit_status, 0);
            EXPECT_EQ(sent_lines(r).size(), at);
        }
    }
}

TEST(AllVariants, RefusedCutTheBookkeepingRulesOutEndsWithStatusOne) {
    struct scripted {
        const char* solver;
        const char* replies; // header first, then one reply per message
        std::vector<std::string> sent;
    };
    const std::vector<scripted> table = {
        // Item 2 is taken in by the first 5-cut but will not go down.
        {"hew_flawed_a", "1 2 12 0\n1\n2\nOK\n2\n1\nNO\n", {"? 1", "? 2", "- 1 5", "? 1", "? 2", "- 2 1"}},
        // The same with the step 2 of h = 8, n = 2, for both settling orders.
        {"hew_alt_3", "1 2 8 0\n1\n2\nOK\n2\n1\nNO\n", {"? 1", "? 2", "- 1 2", "? 1", "? 2", "- 2 1"}},
        {"hew_alt_4", "1 2 8 0\n1\n2\nOK\n2\n1\nNO\n", {"? 1", "? 2", "- 1 2", "? 1", "? 2", "- 2 1"}},
        // Item 2 reached at the first of two coarse steps of 4 (h = 32, half
        // root step 4) refuses its alignment cut of 4.
        {"hew_alt_1", "1 2 32 0\n1\n2\nOK\n2\nOK\n2\nNO\nNO\n",
         {"? 1", "? 2", "- 1 4", "? 1", "- 1 4", "? 1", "- 1 4", "- 2 4"}},
        // The same with root step 4 (h = 16), after the remainder descent.
        {"hew_alt_2", "1 2 16 0\n1\n2\nOK\n2\nOK\n2\nNO\nNO\nNO\nNO\nNO\n",
         {"? 1", "? 2", "- 1 4", "? 1", "- 1 4", "? 1", "- 1 4", "- 1 4", "- 1 2", "- 1 1", "- 2 4"}},
    };
    for (const scripted& c : table) {
        SCOPED_TRACE(c.solver);
        test_support::program_run run = test_support::run_program({c.solver}, c.replies);
        EXPECT_EQ(run.status, 1);
        std::string expected;
        for (const std::string& line : c.sent) expected += line + "\n";
        EXPECT_EQ(run.out, expected);
    }
}

// A count reply above n names entries the count pass does not have; the
// settling sweeps settle only the entries that exist instead of reading past
// the list. Item 2 is settled (reply 2 reaches its first count) and the run
// goes on to a normal end.
TEST(AllVariants, CountReplyAboveNSettlesOnlyExistingEntries) {
    for (const char* solver : {"hew_flawed_a", "hew_alt_3", "hew_alt_4"}) {
        SCOPED_TRACE(solver);
        const bool five = std::string(solver) == "hew_flawed_a";
        const std::string header = five ? "1 2 12 0\n" : "1 2 8 0\n";
        const std::string coarse = five ? "- 1 5\n" : "- 1 2\n";
        test_support::program_run run =
            test_support::run_program({solver}, header + "1\n2\nOK\n9\n2\nNO\nNO\nOK\n");
        EXPECT_EQ(run.status, 0);
        const std::string progress = five ? "5" : "2";
        EXPECT_EQ(run.out, "? 1\n? 2\n" + coarse + "? 1\n? 2\n" + coarse + "- 1 1\n! " + progress + "\n");
    }
}

} // namespace

// The two square-root band solvers against the local judge: the worked
// scenario, the edges of the half-root step, the small headers where a step
// would be 0, and exact sums with message counts on random rows.
#include "play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using variants_test::play;
using variants_test::sent_lines;

TEST(RootBandsAlone, PlaysTheWorkedScenario) {
    // s = 4; top item 3 loses 4, 4, 4, then a refusal and the descent 4, 2, 1
    // measures the 3 left; items 1 and 2 are aligned; the second count pass
    // skips item 3 and the fine sweep of item 2 ends the case.
    judge::run_report r = play("hew_alt_2", 4, 16, {{13, 6, 15, 2}});
    const std::vector<std::string> expected = {
        "? 1", "? 2", "? 3", "? 4",
        "- 3 4", "? 3", "- 3 4", "? 3", "- 3 4", "? 3", "- 3 4",
        "- 3 4", "- 3 2", "- 3 1",
        "- 1 11", "- 2 3",
        "? 1", "? 2", "? 4",
        "- 2 1", "? 2", "- 2 1", "? 2", "- 2 1", "? 2", "- 2 1",
        "! 36"};
    EXPECT_EQ(sent_lines(r), expected);
    EXPECT_TRUE(r.passed()) << judge::format_report(r);
}

TEST(HalfRootBands, EndsTheCoarseLoopAfterHCutsWithAStepOfOne) {
    // h = 3: s = 1. The top item is cut to 0 in h cuts, the alignment takes
    // every reached item to 0, and no cut follows the second count pass.
    judge::run_report r = play("hew_alt_1", 3, 3, {{3, 1, 2}});
    const std::vector<std::string> expected = {
        "? 1", "? 2", "? 3",
        "- 1 1", "? 1", "- 1 1", "? 1", "- 1 1",
        "- 2 1", "- 3 2",
        "? 1", "? 2", "? 3",
        "! 6"};
    EXPECT_EQ(sent_lines(r), expected);
    EXPECT_TRUE(r.passed()) << judge::format_report(r);
}

TEST(HalfRootBands, RefusedFirstCoarseCutLeavesEverythingToTheFineSweep) {
    // h = 50: s = 5, every height below it. No descent and no alignment cut:
    // the second count pass follows the refused cut at once.
    judge::run_report r = play("hew_alt_1", 3, 50, {{4, 0, 3}});
    std::vector<std::string> lines = sent_lines(r);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[3], "- 1 5");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 7),
              (std::vector<std::string>{"? 1", "? 2", "? 3"}));
    EXPECT_EQ(lines.back(), "! 7");
    EXPECT_TRUE(r.passed()) << judge::format_report(r);
}

TEST(HalfRootBands, CutsItemsSharingTheGreatestHeightDownToTheTopRemainder) {
    // s = 5; the top item keeps 2 after 4 cuts, item 2 is cut by 20 to 2 as
    // well; item 3 (level 2) by 10.
    judge::run_report r = play("hew_alt_1", 3, 50, {{22, 22, 13}});
    std::vector<std::string> lines = sent_lines(r);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "- 2 20"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "- 3 10"), lines.end());
    EXPECT_TRUE(r.passed()) << judge::format_report(r);
}

// Headers where the stated step is 0 (h <= 1 for the half-root step, h = 0
// for the root step): exact answers, and never a cut of 0.
TEST(BandSolvers, SmallBoundsNeverCutZeroAndStayExact) {
    struct small_case {
        const char* solver;
        uint32_t h;
        std::vector<std::vector<uint32_t>> rows;
    };
    const std::vector<small_case> table = {
        {"hew_alt_1", 0, {{0, 0, 0}}},
        {"hew_alt_1", 1, {{1, 0, 1}, {0, 0, 0}, {1, 1, 1}, {0, 1, 0}}},
        {"hew_alt_2", 0, {{0, 0, 0}, {0}}},
    };
    for (const small_case& c : table) {
        for (const std::vector<uint32_t>& row : c.rows) {
            SCOPED_TRACE(std::string(c.solver) + " h = " + std::to_string(c.h) + " n = " + std::to_string(row.size()));
            judge::run_report r = play(c.solver, static_cast<uint32_t>(row.size()), c.h, {row});
            EXPECT_TRUE(r.passed()) << judge::format_report(r);
            EXPECT_FALSE(variants_test::has_zero_cut(r));
        }
    }
}

// Random rows over a spread of n and h: every answer right, and the messages
// within the two strategies' budgets (3n plus about 4 sqrt(h) for the root
// step, 4 sqrt(2h) for the half-root step, with a few messages to spare for
// rounding and the descent).
TEST(BandSolvers, ExactOnRandomRowsWithinTheirMessageBudgets) {
    std::mt19937 rng(424242);
    const std::vector<std::pair<uint32_t, uint32_t>> shapes = {
        {1, 1}, {1, 100}, {2, 2}, {3, 3}, {5, 4}, {10, 99}, {50, 10000}, {7, 1u << 20}, {200, 1000000}};
    for (auto [n, h] : shapes) {
        std::vector<std::vector<uint32_t>> cases;
        cases.push_back(variants_test::random_heights(rng, n, 0, h));
        cases.push_back(variants_test::random_heights(rng, n, h / 2, h));
        cases.push_back(variants_test::random_heights(rng, n, 0, std::max<uint32_t>(h / 50, 1)));
        std::vector<uint32_t> tall = variants_test::random_heights(rng, n, 0, h);
        tall[rng() % n] = h;
        cases.push_back(tall);
        for (const char* solver : {"hew_alt_1", "hew_alt_2"}) {
            SCOPED_TRACE(std::string(solver) + " n = " + std::to_string(n) + " h = " + std::to_string(h));
            judge::run_report r = play(solver, n, h, cases);
            ASSERT_TRUE(r.passed()) << judge::format_report(r);
            const double root = std::string(solver) == "hew_alt_1" ? std::sqrt(2.0 * h) : std::sqrt(double(h));
            const double budget = 3.0 * n + 4 * root + std::log2(h + 1.0) + 12;
            for (const judge::case_report& c : r.cases) EXPECT_LE(c.messages, budget) << "case " << c.number;
        }
    }
}

} // namespace

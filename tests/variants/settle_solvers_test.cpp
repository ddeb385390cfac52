// The two settling band solvers against the local judge: the scenarios where
// their settling orders agree and where they part, the item never taken in,
// headers whose step would be 0, and exact sums on rows where every item is
// taken in.
#include "play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using judge::case_verdict;
using variants_test::play;
using variants_test::sent_lines;

TEST(SettleBands, AnswersOfBothSettlingOrders) {
    struct scenario {
        const char* name;
        uint32_t h;
        std::vector<uint32_t> heights;
        uint64_t lowest_first; // hew_alt_3's answer
        uint64_t highest_first; // hew_alt_4's answer
    };
    const std::vector<scenario> table = {
        {"one step takes in two items", 16, {10, 9, 8, 0}, 27, 27},
        {"one item per step, then the unit descent", 16, {9, 7, 6, 1}, 23, 23},
        // The highest-first order stops settling item 1 at 37, level with
        // the untouched item 4, and marks it too high.
        {"three items in one step", 60, {38, 20, 42, 37, 36, 12}, 185, 181},
        // Item 2 is never taken in and adds the whole progress, 9.
        {"an item below the last counted level", 16, {9, 0}, 18, 18},
    };
    for (const scenario& c : table) {
        const auto n = static_cast<uint32_t>(c.heights.size());
        uint64_t sum = 0;
        for (uint32_t x : c.heights) sum += x;
        for (const char* solver : {"hew_alt_3", "hew_alt_4"}) {
            SCOPED_TRACE(std::string(solver) + ": " + c.name);
            const uint64_t expected = std::string(solver) == "hew_alt_3" ? c.lowest_first : c.highest_first;
            judge::run_report r = play(solver, n, c.h, {c.heights});
            ASSERT_EQ(r.cases.size(), 1u);
            EXPECT_EQ(r.cases[0].answer, expected);
            EXPECT_EQ(r.cases[0].verdict, expected == sum ? case_verdict::accepted : case_verdict::wrong_answer);
            EXPECT_EQ(r.exit_status, 0);
        }
    }
}

TEST(SettleBands, SettlingOrderOfTheItemsOneStepTakesIn) {
    // s = 2: the first coarse step takes the top item to 8 and takes in items
    // 2 (9 high) and 3 (8 high).
    const std::vector<std::string> lowest_first = {"? 3", "? 2", "- 2 1", "? 2"};
    const std::vector<std::string> highest_first = {"? 2", "- 2 1", "? 2", "? 3"};
    for (const char* solver : {"hew_alt_3", "hew_alt_4"}) {
        SCOPED_TRACE(solver);
        std::vector<std::string> lines = sent_lines(play(solver, 4, 16, {{10, 9, 8, 0}}));
        ASSERT_GE(lines.size(), 10u);
        EXPECT_EQ(lines[4], "- 1 2");
        EXPECT_EQ(lines[5], "? 1");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 10),
                  std::string(solver) == "hew_alt_3" ? lowest_first : highest_first);
    }
}

TEST(SettleBands, TopItemAtAMultipleOfTheStepEndsWithoutACountQuery) {
    // s = 2, the top item is h = 8 high: the fourth coarse cut reaches h and
    // nothing follows it; item 2 (1 high) is never taken in and adds 8.
    judge::run_report r = play("hew_alt_3", 2, 8, {{8, 1}});
    const std::vector<std::string> expected = {
        "? 1", "? 2", "- 1 2", "? 1", "- 1 2", "? 1", "- 1 2", "? 1", "- 1 2", "! 16"};
    EXPECT_EQ(sent_lines(r), expected);
}

// h < n makes the step 0: the unit sweep measures the items instead.
TEST(SettleBands, StepOfZeroFallsBackToAnExactSweep) {
    for (const char* solver : {"hew_alt_3", "hew_alt_4"}) {
        for (uint32_t h : {0u, 1u, 4u}) {
            SCOPED_TRACE(std::string(solver) + " h = " + std::to_string(h));
            std::mt19937 rng(h);
            judge::run_report r = play(solver, 5, h,
                                       {variants_test::random_heights(rng, 5, 0, h), std::vector<uint32_t>(5, h)});
            EXPECT_TRUE(r.passed()) << judge::format_report(r);
            EXPECT_FALSE(variants_test::has_zero_cut(r));
        }
    }
}

// Rows on which the lowest-first order takes every item in: the tallest
// height is a multiple of the step and below h, so the last counted level is
// 0. The answers are then exact, within the budget n + 2h/s + 2ns + s.
TEST(SettleBands, LowestFirstExactWhenEveryItemIsTakenIn) {
    std::mt19937 rng(99);
    const std::vector<std::pair<uint32_t, uint32_t>> shapes = {{1, 50}, {4, 16}, {10, 1000}, {100, 100000}, {30, 1u << 22}};
    for (auto [n, h] : shapes) {
        SCOPED_TRACE("n = " + std::to_string(n) + " h = " + std::to_string(h));
        const auto s = static_cast<uint32_t>(std::sqrt(double(h / n)));
        std::vector<std::vector<uint32_t>> cases;
        for (int t = 0; t < 4; ++t) {
            std::vector<uint32_t> row = variants_test::random_heights(rng, n, 0, h - 1);
            uint32_t tallest = *std::max_element(row.begin(), row.end());
            tallest -= tallest % s;
            for (uint32_t& x : row) x = std::min(x, tallest);
            cases.push_back(row);
        }
        judge::run_report r = play("hew_alt_3", n, h, cases);
        ASSERT_TRUE(r.passed()) << judge::format_report(r);
        const double budget = n + 2.0 * h / s + 2.0 * n * s + s + 4;
        for (const judge::case_report& c : r.cases) EXPECT_LE(c.messages, budget) << "case " << c.number;
    }
}

} // namespace

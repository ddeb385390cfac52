// The three rejected solvers, played against the local judge: the worked
// scenarios with the answers they give (right or wrong by design), their
// message counts, and exact sums where the solver is exact.
#include "play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using judge::case_verdict;
using variants_test::play;
using variants_test::sent_lines;

struct answer_case {
    const char* name;
    uint32_t h;
    std::vector<uint32_t> heights;
    uint64_t answer;   // what the solver sends
    uint64_t messages; // count queries and cuts in the test case
};

void expect_answers(const std::string& solver, const std::vector<answer_case>& table) {
    for (const answer_case& c : table) {
        SCOPED_TRACE(std::string(solver) + ": " + c.name);
        const auto n = static_cast<uint32_t>(c.heights.size());
        judge::run_report r = play(solver, n, c.h, {c.heights});
        ASSERT_EQ(r.cases.size(), 1u);
        uint64_t sum = 0;
        for (uint32_t x : c.heights) sum += x;
        EXPECT_EQ(r.cases[0].answer, c.answer);
        EXPECT_EQ(r.cases[0].verdict, c.answer == sum ? case_verdict::accepted : case_verdict::wrong_answer);
        EXPECT_EQ(r.cases[0].messages, c.messages);
        EXPECT_EQ(r.exit_status, 0);
    }
}

TEST(FiveUnitSweep, AnswersRightWhereEveryItemIsReachedAndWrongWhereOneIsNot) {
    expect_answers("hew_flawed_a", {
        // 5-cuts take the top item to 7 and 2; item 3 settles with no cut,
        // item 2 with one; the tail takes the last 2 units.
        {"12 3 7", 12, {12, 3, 7}, 22, 15},
        // Item 2 lies below the tail and is credited the top item's 12.
        {"12 1", 12, {12, 1}, 24, 10},
        // The second 5-cut reaches h: no count query follows, item 2 gets 10.
        {"10 2 with h = 10", 10, {10, 2}, 20, 5},
        {"all equal", 9, {6, 6, 6}, 18, 3 + 1 + 1 + 1 + 2},
        {"h = 0 sends no cut", 0, {0, 0, 0}, 0, 3},
        // Heights at least 5 apart, as the targeted tests hold them: each
        // count query reaches one new item. 4 counts, 9 accepted 5-cuts each
        // with a count, 1 refused; settling 30 (3 units), 21 (4) and 12 (0);
        // tail 2 units and a refusal.
        {"heights 5 apart", 50, {47, 30, 12, 21}, 110, 4 + 9 + 9 + 1 + (3 + 4) + (4 + 5) + 1 + 3},
    });
}

TEST(FiveUnitSweep, SettlesTheNewlyReachedItemsLowestFirst) {
    judge::run_report r = play("hew_flawed_a", 3, 12, {{12, 3, 7}});
    const std::vector<std::string> expected = {
        "? 1", "? 2", "? 3",
        "- 1 5", "? 1", "? 3",                  // top at 7: item 3 level, no cut
        "- 1 5", "? 1", "? 2", "- 2 1", "? 2",  // top at 2: item 2 lowered once
        "- 1 5", "- 1 1", "- 1 1", "- 1 1",     // refused, then the tail
        "! 22"};
    EXPECT_EQ(sent_lines(r), expected);
}

TEST(GroupedUnitCuts, MeasuresOneItemPerHeightFromTheTallestDown) {
    judge::run_report r = play("hew_flawed_b", 4, 5, {{4, 2, 4, 0}});
    const std::vector<std::string> expected = {
        "? 1", "? 2", "? 3", "? 4",
        "- 1 1", "- 1 1", "- 1 1", "- 1 1", "- 1 1", // item 3 is credited 4 without a cut
        "- 2 1", "- 2 1", "- 2 1",
        "- 4 1",
        "! 10"};
    EXPECT_EQ(sent_lines(r), expected);
    EXPECT_EQ(r.cases[0].verdict, case_verdict::accepted);
}

TEST(GroupedUnitCuts, CutsOncePerUnitOfEachDistinctHeight) {
    expect_answers("hew_flawed_b", {
        {"all equal", 7, {3, 3, 3, 3}, 12, 4 + 4},
        {"all equal to h: no refused cut", 4, {4, 4, 4}, 12, 3 + 4},
        {"h = 0", 0, {0, 0, 0}, 0, 3 + 1},
        {"all distinct", 5, {3, 1, 2}, 6, 3 + 4 + 2 + 3},
        {"groups with h among them", 5, {5, 5, 0, 2, 2}, 14, 5 + 5 + 1 + 3},
    });
}

// Rows with few distinct heights, as the targeted tests hold them: the sums
// are exact and the cuts follow the distinct heights only.
TEST(GroupedUnitCuts, ExactOnRandomRowsWithRepeatedHeights) {
    std::mt19937 rng(20261215);
    const uint32_t n = 200, h = 1000;
    std::vector<std::vector<uint32_t>> cases;
    for (int t = 0; t < 5; ++t) {
        std::vector<uint32_t> values = variants_test::random_heights(rng, 1 + t * 12, 0, h);
        values.push_back(h);
        std::vector<uint32_t> row(n);
        std::uniform_int_distribution<size_t> pick(0, values.size() - 1);
        for (uint32_t& x : row) x = values[pick(rng)];
        cases.push_back(row);
    }
    judge::run_report r = play("hew_flawed_b", n, h, cases);
    ASSERT_TRUE(r.passed()) << judge::format_report(r);
    for (size_t t = 0; t < cases.size(); ++t) {
        uint64_t expected = n;
        for (uint32_t v : std::set<uint32_t>(cases[t].begin(), cases[t].end())) expected += v == h ? h : v + 1;
        EXPECT_EQ(r.cases[t].messages, expected) << "case " << t + 1;
    }
}

TEST(UnconditionalDoublingProbe, ProbesEveryItemWhateverTheHeader) {
    expect_answers("hew_flawed_c", {
        // 1, 2, 4 accepted, 8 reaches h; 4 and 2 refused, 1 accepted.
        {"h = 8, height 8", 8, {8}, 8, 6},
        {"h = 2, height 2", 2, {2}, 2, 2},
        // 1, 2 accepted, 4 refused; 2 accepted, 1 refused.
        {"h = 100, height 5", 100, {5}, 5, 5},
        {"height 0: one refused cut", 100, {0}, 0, 1},
        {"h = 0: no cut", 0, {0, 0}, 0, 0},
        // No cut at all with h = 1: the answer 0 is wrong by design.
        {"h = 1, every item 1 high", 1, {1, 1, 1}, 0, 0},
    });
    judge::run_report r = play("hew_flawed_c", 1, 8, {{8}});
    const std::vector<std::string> expected = {"- 1 1", "- 1 2", "- 1 4", "- 1 4", "- 1 2", "- 1 1", "! 8"};
    EXPECT_EQ(sent_lines(r), expected);
}

TEST(UnconditionalDoublingProbe, ExactOnRandomRowsWithinTheCutBound) {
    std::mt19937 rng(7);
    for (uint32_t h : {2u, 3u, 17u, 1000u, 1u << 20}) {
        SCOPED_TRACE("h = " + std::to_string(h));
        const uint32_t n = 40;
        std::vector<std::vector<uint32_t>> cases;
        for (int t = 0; t < 3; ++t) cases.push_back(variants_test::random_heights(rng, n, 0, h));
        cases.push_back(std::vector<uint32_t>(n, h));
        judge::run_report r = play("hew_flawed_c", n, h, cases);
        ASSERT_TRUE(r.passed()) << judge::format_report(r);
        // At most k accepted rising cuts, one refused, and k falling cuts,
        // with 2^(k-1) < h.
        const uint64_t per_item = 2 * static_cast<uint64_t>(std::floor(std::log2(h))) + 3;
        for (const judge::case_report& c : r.cases) EXPECT_LE(c.messages, n * per_item);
        // Items standing at h cost more than plain halving's floor(log2 h) + 1.
        if (h >= 8) {
            EXPECT_GT(r.cases.back().messages, n * (std::floor(std::log2(h)) + 1));
        }
    }
}

} // namespace

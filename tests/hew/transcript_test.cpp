// Whole exchanges, line by line, of small worked cases: every message a
// strategy sends, every reply it gets, its answer and its message count.
#include "judge_scenario.h"
#include "play.h"

#include <gtest/gtest.h>

namespace {

using namespace hew_tests;

struct transcript_case {
    const char* label;
    std::vector<std::string> solver;
    uint32_t n, h;
    std::vector<uint32_t> heights;
    const char* expected;   // the exchange after the header
    uint64_t messages;      // count queries and cuts before the answer
};

TEST(transcript, worked_cases) {
    const transcript_case cases[] = {
        {"unit sweep: heights 3 1 3 0, top item at h", deliverable("hew_fixed_b"), 4, 3, {3, 1, 3, 0},
         "? 1 -> 2; ? 2 -> 3; ? 3 -> 2; ? 4 -> 4; "
         "- 1 1 -> OK; ? 1 -> 2; "
         "- 1 1 -> OK; ? 1 -> 3; "
         "- 1 1 -> OK; " // k = h: no count query after the last unit
         "! 7 -> OK; ",
         9},
        {"root bands: heights 13 6 15 2, s = 4", strategy_alone("root_bands"), 4, 16, {13, 6, 15, 2},
         "? 1 -> 2; ? 2 -> 3; ? 3 -> 1; ? 4 -> 4; "
         // coarse loop on item 3
         "- 3 4 -> OK; ? 3 -> 2; - 3 4 -> OK; ? 3 -> 2; - 3 4 -> OK; ? 3 -> 3; "
         "- 3 4 -> NO; "
         // remainder descent: 3 left
         "- 3 4 -> NO; - 3 2 -> OK; - 3 1 -> OK; "
         // alignment: item 1 (level 1) by 11, item 2 (level 3 = j) by rem
         "- 1 11 -> OK; - 2 3 -> OK; "
         // second count pass without item 3, then the fine sweep of item 2
         "? 1 -> 3; ? 2 -> 1; ? 4 -> 3; "
         "- 2 1 -> OK; ? 2 -> 3; - 2 1 -> OK; ? 2 -> 3; - 2 1 -> OK; ? 2 -> 4; - 2 1 -> NO; "
         "! 36 -> OK; ",
         26},
        {"step bands: heights 9 3 7 0, step 5", deliverable("hew_fixed_a"), 4, 10, {9, 3, 7, 0},
         "? 1 -> 1; ? 2 -> 3; ? 3 -> 2; ? 4 -> 4; "
         "- 1 5 -> OK; ? 1 -> 2; - 1 5 -> NO; "
         "- 1 4 -> OK; - 1 2 -> NO; - 1 1 -> NO; "
         "- 3 4 -> OK; "
         "- 1 4 -> NO; - 1 2 -> NO; - 1 1 -> NO; "
         "- 2 4 -> NO; - 2 2 -> OK; - 2 1 -> OK; "
         "- 3 4 -> NO; - 3 2 -> OK; - 3 1 -> OK; "
         "- 4 4 -> NO; - 4 2 -> NO; - 4 1 -> NO; "
         "! 19 -> OK; ",
         23},
        {"step bands: top item at h = a multiple of the step, no query after it", deliverable("hew_fixed_a"), 2, 8,
         {8, 3},
         "? 1 -> 1; ? 2 -> 2; - 1 8 -> OK; "
         "- 1 8 -> NO; - 1 4 -> NO; - 1 2 -> NO; - 1 1 -> NO; "
         "- 2 8 -> NO; - 2 4 -> NO; - 2 2 -> OK; - 2 1 -> OK; "
         "! 11 -> OK; ",
         11},
        {"doubling probe: h = 8, item of height 8", strategy_alone("doubling_probe"), 1, 8, {8},
         "- 1 1 -> OK; - 1 2 -> OK; - 1 4 -> OK; - 1 4 -> NO; - 1 2 -> NO; - 1 1 -> OK; "
         "! 8 -> OK; ",
         6},
        {"doubling probe: h = 100, heights 5 0", strategy_alone("doubling_probe"), 2, 100, {5, 0},
         "- 1 1 -> OK; - 1 2 -> OK; - 1 4 -> NO; - 1 2 -> OK; - 1 1 -> NO; "
         "- 2 1 -> NO; "
         "! 5 -> OK; ",
         6},
        {"doubling probe: h = 1, item of height 1", strategy_alone("doubling_probe"), 1, 1, {1},
         "- 1 1 -> OK; - 1 1 -> NO; ! 1 -> OK; ", 2},
        {"unit cuts: heights at h, 0 and between", deliverable("hew_fixed_c"), 3, 2, {2, 0, 1},
         "- 1 1 -> OK; - 1 1 -> OK; " // height h: h cuts, no refusal
         "- 2 1 -> NO; "
         "- 3 1 -> OK; - 3 1 -> NO; "
         "! 3 -> OK; ",
         5},
        {"halving cuts: h = 2^k measures an item at h by its first cut", deliverable("hew_fixed_d"), 2, 4, {4, 3},
         "- 1 4 -> OK; - 1 2 -> NO; - 1 1 -> NO; - 2 4 -> NO; - 2 2 -> OK; - 2 1 -> OK; "
         "! 7 -> OK; ",
         6},
    };
    for (const transcript_case& c : cases) {
        SCOPED_TRACE(c.label);
        judge::run_report report = play(c.solver, c.n, c.h, 1000, {c.heights});
        EXPECT_TRUE(report.passed()) << describe(report);
        EXPECT_EQ(test_support::as_text(after_header(report)),
                  test_support::as_text(test_support::exchange(c.expected)));
        ASSERT_EQ(report.cases.size(), 1u);
        EXPECT_EQ(report.cases[0].messages, c.messages);
    }
}

} // namespace

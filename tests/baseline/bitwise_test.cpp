// The power-of-two baseline solver through the local judge: exact exchanges
// on small scenarios, its stop and verdict handling, and its message count
// for large bounds.
#include "judge_scenario.h"

#include <bit>
#include <gtest/gtest.h>

namespace {

using judge::case_verdict;
using test_support::as_text;
using test_support::exchange;
using test_support::play;

struct scenario {
    const char* name;
    judge::test_file file;
    const char* transcript;
};

TEST(bitwise, exact_exchanges) {
    const scenario cases[] = {
        {"h = 0: one refused cut of 1 per item, answer 0", judge::make_test_file(2, 0, 100, {{0, 0}}),
         "< 1 2 0 100; - 1 1 -> NO; - 2 1 -> NO; ! 0 -> OK"},
        {"h = 1: one cut of 1 per item", judge::make_test_file(2, 1, 100, {{1, 0}}),
         "< 1 2 1 100; - 1 1 -> OK; - 2 1 -> NO; ! 1 -> OK"},
        {"h a power of two: every item's first cut is h", judge::make_test_file(2, 8, 100, {{8, 5}}),
         "< 1 2 8 100; - 1 8 -> OK; - 1 4 -> NO; - 1 2 -> NO; - 1 1 -> NO;"
         "- 2 8 -> NO; - 2 4 -> OK; - 2 2 -> NO; - 2 1 -> OK; ! 13 -> OK"},
        {"h one below a power of two", judge::make_test_file(1, 7, 100, {{7}, {0}}),
         "< 2 1 7 100; - 1 4 -> OK; - 1 2 -> OK; - 1 1 -> OK; ! 7 -> OK;"
         "- 1 4 -> NO; - 1 2 -> NO; - 1 1 -> NO; ! 0 -> OK"},
        {"no items: the answer line carries 0", judge::make_test_file(0, 5, 100, {{}, {}}),
         "< 2 0 5 100; ! 0 -> OK; ! 0 -> OK"},
        {"no test cases: nothing is sent", judge::make_test_file(3, 5, 100, {}), "< 0 3 5 100"},
    };
    for (const auto& c : cases) {
        auto report = play("hew_bitwise", c.file);
        EXPECT_EQ(as_text(report.transcript), as_text(exchange(c.transcript))) << c.name;
        EXPECT_TRUE(report.passed()) << c.name << "\n" << judge::format_report(report);
    }
}

TEST(bitwise, signed_header_values_below_zero) {
    struct raw_case {
        const char* header;
        judge::test_file file;
        const char* transcript;
    };
    const raw_case cases[] = {
        // n < 0: no item is cut, every answer is 0.
        {"2 -3 5 100", judge::make_test_file(0, 5, 100, {{}, {}}), "< 2 -3 5 100; ! 0 -> OK; ! 0 -> OK"},
        // T < 0: no test case at all.
        {"-1 2 5 100", judge::make_test_file(2, 5, 100, {}), "< -1 2 5 100"},
    };
    for (const auto& c : cases) {
        judge::judge_options options;
        options.raw_header = c.header;
        auto report = play("hew_bitwise", c.file, options);
        EXPECT_EQ(as_text(report.transcript), as_text(exchange(c.transcript))) << c.header;
        EXPECT_TRUE(report.passed()) << c.header << "\n" << judge::format_report(report);
    }
}

TEST(bitwise, stop_signal_ends_it_at_once_with_status_zero) {
    auto file = judge::make_test_file(2, 4, 100, {{4, 3}, {1, 1}});
    struct stop_case {
        uint64_t at;
        const char* transcript;
    };
    const stop_case cases[] = {
        {1, "< 2 2 4 100; - 1 4 -> -1"},
        {4, "< 2 2 4 100; - 1 4 -> OK; - 1 2 -> NO; - 1 1 -> NO; - 2 4 -> -1"},
        // As the verdict of the first case: the second case's cuts never come.
        {7, "< 2 2 4 100; - 1 4 -> OK; - 1 2 -> NO; - 1 1 -> NO; - 2 4 -> NO; - 2 2 -> OK; - 2 1 -> OK;"
            "! 7 -> -1"},
    };
    for (const auto& c : cases) {
        judge::judge_options options;
        options.stop_at_message = c.at;
        auto report = play("hew_bitwise", file, options);
        EXPECT_EQ(as_text(report.transcript), as_text(exchange(c.transcript))) << "stop at " << c.at;
        EXPECT_TRUE(report.solver_exited) << report.solver_end;
        EXPECT_EQ(report.exit_status, 0) << "stop at " << c.at;
    }
}

TEST(bitwise, replies_are_compared_as_whole_words) {
    // "YES" for a granted cut is not "OK", so it counts as a refusal and the
    // answer is wrong; the verdict "WA" is not "-1", so the next case follows.
    // A refusal word that merely begins with '-' is not the stop signal.
    auto file = judge::make_test_file(1, 1, 100, {{1}, {0}});
    judge::judge_options options;
    options.granted_word = "YES";
    options.refused_word = "-1x";
    options.rejected_word = "WA";
    auto report = play("hew_bitwise", file, options);
    EXPECT_EQ(as_text(report.transcript), as_text(exchange("< 2 1 1 100; - 1 1 -> YES; ! 0 -> WA;"
                                                           "- 1 1 -> -1x; ! 0 -> OK")));
    EXPECT_EQ(report.cases[0].verdict, case_verdict::wrong_answer);
    EXPECT_EQ(report.cases[1].verdict, case_verdict::accepted);
    EXPECT_EQ(report.exit_status, 0);

    // Any verdict word other than "-1" moves it on, even one not beginning with 'O'.
    options = {};
    options.accepted_word = "Fine";
    options.granted_word = "OK";
    report = play("hew_bitwise", file, options);
    EXPECT_EQ(as_text(report.transcript), as_text(exchange("< 2 1 1 100; - 1 1 -> OK; ! 1 -> Fine;"
                                                           "- 1 1 -> NO; ! 0 -> Fine")));
    EXPECT_TRUE(report.passed());
}

TEST(bitwise, cuts_per_item_follow_the_bound_up_to_the_largest_signed_height) {
    const uint32_t bounds[] = {2, 3, 1000, 1u << 20, 999999999, 1u << 30, 2147483647};
    for (uint32_t h : bounds) {
        const uint32_t n = 5;
        auto file = judge::make_test_file(n, h, 1000, {{h, 0, h / 2, h - 1, 1}, {1, h, 0, h, 1}});
        auto report = play("hew_bitwise", file);
        EXPECT_TRUE(report.passed()) << "h = " << h << "\n" << judge::format_report(report);
        const uint64_t per_item = std::bit_width(h); // floor(log2 h) + 1
        for (const auto& c : report.cases) EXPECT_EQ(c.messages, n * per_item) << "h = " << h;
        ASSERT_GE(report.transcript.size(), 2u);
        uint32_t top = std::bit_floor(h);
        EXPECT_EQ(report.transcript[1], "> - 1 " + std::to_string(top)) << "h = " << h;
    }
}

} // namespace

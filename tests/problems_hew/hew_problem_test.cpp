// The cutting problem's folder: the input validator holds every bound of the
// contract exactly (in at the bound, out one past it, the field named), and
// keeps the judge's strict layout; the wrong solutions fail only where their
// fault shows, so that the test set has to reach that case to reject them.
#include "judge_scenario.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using test_support::play;
using test_support::run_program;

namespace {

constexpr int valid_status = 42;
constexpr int invalid_status = 43;

// A test file text: T lines of n heights, every height the same.
std::string file_text(const std::string& T, const std::string& n_h_L, const std::string& param_b,
                      int cases, int items, const std::string& height = "0") {
    std::string text = T + "\n" + n_h_L + "\n" + param_b + "\n";
    for (int c = 0; c < cases; ++c) {
        for (int i = 0; i < items; ++i) text += (i ? " " : "") + height;
        text += "\n";
    }
    return text;
}

struct validator_case {
    const char* what;
    std::string text;
    int status;
    const char* message; // part of the standard error line when rejected
};

TEST(HewInputValidator, AcceptsEveryBoundAndRejectsOnePast) {
    const std::vector<validator_case> table = {
        {"smallest everything", file_text("1", "1 0 1", "0", 1, 1), valid_status, ""},
        {"largest everything", file_text("5", "5000 1000000000 1000000000", "1000000000", 5, 5000, "1000000000"),
         valid_status, ""},
        {"T = 0", file_text("0", "1 0 1", "0", 0, 1), invalid_status, "line 1, T: 0 is outside 1..5"},
        {"T = 6", file_text("6", "1 0 1", "0", 6, 1), invalid_status, "line 1, T: 6 is outside 1..5"},
        {"n = 0", file_text("1", "0 0 1", "0", 1, 0), invalid_status, "line 2, n: 0 is outside 1..5000"},
        {"n = 5001", file_text("1", "5001 0 1", "0", 1, 5001), invalid_status, "line 2, n: 5001 is outside"},
        {"h = 10^9 + 1", file_text("1", "1 1000000001 1", "0", 1, 1), invalid_status,
         "line 2, h: 1000000001 is outside 0..1000000000"},
        {"L = 0", file_text("1", "1 0 0", "0", 1, 1), invalid_status, "line 2, param_a: 0 is outside"},
        {"L = 10^9 + 1", file_text("1", "1 0 1000000001", "0", 1, 1), invalid_status,
         "line 2, param_a: 1000000001 is outside"},
        {"negative L", file_text("1", "1 0 -1", "0", 1, 1), invalid_status, "line 2, param_a: -1 is outside"},
        {"negative param_b", file_text("1", "1 0 1", "-1", 1, 1), invalid_status, "line 3, param_b: -1 is outside"},
        {"param_b = 10^9 + 1", file_text("1", "1 0 1", "1000000001", 1, 1), invalid_status,
         "line 3, param_b: 1000000001 is outside"},
        {"a height above h", file_text("1", "2 5 10", "0", 1, 2, "6"), invalid_status, "outside 0..5"},
        // The judge's lenient reading takes these; the validator must not.
        {"two spaces", "1\n2 5 10\n0\n1  2\n", invalid_status, "line 4: two spaces in a row"},
        {"blank line at the end", "1\n2 5 10\n0\n1 2\n\n", invalid_status, "line 5: a blank line"},
        {"no final line feed", "1\n2 5 10\n0\n1 2", invalid_status, "no line feed"},
    };
    for (const auto& c : table) {
        const auto run = run_program({"hew_input_validator"}, c.text);
        ASSERT_TRUE(run.start_error.empty()) << run.start_error;
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
        if (c.status == valid_status) {
            EXPECT_EQ(run.err, "") << c.what;
        }
    }
}

struct wrong_case {
    const char* solver;
    const char* what;
    judge::test_file file;
    bool passes;
};

TEST(HewWrongSolutions, FailExactlyWhereTheirFaultShows) {
    const uint64_t loose = 1000;
    const std::vector<wrong_case> table = {
        {"hew_wrong_ties", "unique greatest height", judge::make_test_file(4, 6, loose, {{6, 2, 5, 2}}), true},
        {"hew_wrong_ties", "greatest height shared", judge::make_test_file(4, 6, loose, {{6, 2, 6, 2}}), false},
        {"hew_wrong_last_unit", "h not a power of two", judge::make_test_file(3, 9, loose, {{9, 0, 8}}), true},
        {"hew_wrong_last_unit", "h = 8, every item below it", judge::make_test_file(3, 8, loose, {{7, 0, 5}}), true},
        {"hew_wrong_last_unit", "h = 8, an item at h", judge::make_test_file(3, 8, loose, {{7, 8, 5}}), false},
        // s = 4: the alignment leaves items 1 and 2 at 3 and 1. Item 1, second
        // in the old order, is swept from its old count 2, though it now
        // stands alone at the top: its 3 units are credited twice.
        {"hew_wrong_stale_order", "order changed by the alignment",
         judge::make_test_file(3, 16, loose, {{15, 13, 16}}), false},
        {"hew_wrong_stale_order", "a single item", judge::make_test_file(1, 16, loose, {{11}}), true},
    };
    for (const auto& c : table) {
        const auto report = play(c.solver, c.file);
        ASSERT_EQ(report.cases.size(), 1u);
        const auto verdict = report.cases[0].verdict;
        if (c.passes) {
            EXPECT_TRUE(report.passed()) << c.solver << ", " << c.what << ": " << judge::format_report(report);
        } else {
            EXPECT_EQ(verdict, judge::case_verdict::wrong_answer)
                << c.solver << ", " << c.what << ": " << judge::format_report(report);
        }
    }
}

} // namespace

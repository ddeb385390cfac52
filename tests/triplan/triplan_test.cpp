// The formula solver and its two rejected variants, run on stdin. The
// output is the bare number: no line feed after it.
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using test_support::run_program;

namespace {

std::string run_formula(const std::string& program, const std::string& input) {
    const auto run = run_program({program}, input);
    EXPECT_EQ(run.status, 0) << program << " " << run.start_error;
    EXPECT_EQ(run.err, "");
    return run.out;
}

// The formulas, written out plainly.
struct plans {
    int64_t thirds = 0;   // the solver's
    int64_t thirds_b = 0; // the flawed_b variant's
    int64_t halves = 0;
};

plans plans_for(int64_t x, int64_t y, int64_t z) {
    const int64_t d = y > z ? y - z : z - y;
    const int64_t e = x - d;
    const int64_t inner_short = std::max<int64_t>(std::min(d, e) - 1, 0);
    const int64_t inner_long = std::max<int64_t>(std::max(d, e) - 1, 0);
    const int64_t D = inner_long - inner_short;
    plans p;
    p.thirds = inner_short + 2 * (D / 3) + D % 3;
    p.thirds_b = inner_short + (2 * D) / 3 + D % 3;
    if (inner_long <= 2 * inner_short) p.halves = inner_long;
    else p.halves = 2 * inner_short + (inner_long - 2 * inner_short + 1) / 2;
    return p;
}

TEST(triplan, example_table_for_all_three_programs) {
    struct row {
        std::string input;
        std::string solver, flawed_b, flawed_a;
    };
    const std::vector<row> rows = {
        {"10 1 4", "5", "5", "5"},
        {"10 4 1", "5", "5", "5"},
        {"9 4 1", "4", "4", "5"},
        {"15 6 1", "8", "9", "9"},
        {"100 1 51", "49", "49", "49"},
        {"5 1 1", "2", "2", "2"},
        {"1 1 1", "0", "0", "0"},
        {"0 0 0", "0", "0", "0"},
        // x below d: e = -7 is the shorter distance, inner_short is 0.
        {"2 10 1", "4", "4", "4"},
        {"", "0", "0", "0"},
        {"\n  10\n1\t4\n", "5", "5", "5"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(run_formula("triplan", r.input), r.solver) << r.input;
        EXPECT_EQ(run_formula("triplan_flawed_b", r.input), r.flawed_b) << r.input;
        EXPECT_EQ(run_formula("triplan_flawed_a", r.input), r.flawed_a) << r.input;
    }
}

// Each program against its formula on seeded random inputs, and the stated
// relations between the three results.
TEST(triplan, random_inputs_match_the_formulas_and_their_relations) {
    std::mt19937_64 rng(915);
    int flawed_b_differs = 0, flawed_a_differs = 0;
    for (int round = 0; round < 80; ++round) {
        const int64_t range = round < 60 ? 60 : 1000000000000000LL;
        const int64_t x = static_cast<int64_t>(rng() % range);
        const int64_t y = static_cast<int64_t>(rng() % range);
        const int64_t z = static_cast<int64_t>(rng() % range);
        const std::string in = std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z);
        const plans p = plans_for(x, y, z);
        const int64_t solver = std::min(p.thirds, p.halves);
        const int64_t flawed_b = std::min(p.thirds_b, p.halves);
        const int64_t flawed_a = p.halves;
        const std::string got_solver = run_formula("triplan", in);
        const std::string got_b = run_formula("triplan_flawed_b", in);
        const std::string got_a = run_formula("triplan_flawed_a", in);
        ASSERT_EQ(got_solver, std::to_string(solver)) << in;
        ASSERT_EQ(got_b, std::to_string(flawed_b)) << in;
        ASSERT_EQ(got_a, std::to_string(flawed_a)) << in;

        const int64_t d = y > z ? y - z : z - y;
        const int64_t e = x - d;
        const int64_t D = std::max<int64_t>(std::max(d, e) - 1, 0) - std::max<int64_t>(std::min(d, e) - 1, 0);
        const bool thirds_wins = p.thirds < p.halves;
        EXPECT_EQ(std::stoll(got_b), std::stoll(got_solver) + (D % 3 == 2 && thirds_wins ? 1 : 0)) << in;
        EXPECT_EQ(std::stoll(got_a) > std::stoll(got_solver), thirds_wins) << in;
        EXPECT_GE(std::stoll(got_a), std::stoll(got_solver)) << in;
        flawed_b_differs += got_b != got_solver;
        flawed_a_differs += got_a != got_solver;
    }
    // The draw must reach the cases the variants get wrong, or the relations
    // above were only checked where all three agree.
    EXPECT_GT(flawed_b_differs, 0);
    EXPECT_GT(flawed_a_differs, 0);
}

// Numbers near or past the 64-bit bounds are outside the problem's limits, so
// any output will do, but the arithmetic must stay defined: under the
// sanitizers a signed overflow ends the program with a report, which
// run_formula fails. The first is the input that showed the overflow; the
// others reached each overflowing expression of the three programs in
// fuzzing (the empty triple as the fuzz target wrote it: all INT64_MIN).
TEST(triplan, numbers_near_the_64_bit_bounds_give_a_number_without_undefined_behaviour) {
    const std::vector<std::string> inputs = {
        "-9223372036854775808 18446744073709551616",
        "-9223372036854775808 -9223372036854775808 -9223372036854775808",
        "1 -6666666666666666666662",
        "3 2 200000000000000000000000000000000000",
        "7777777777777777774 4 22",
        "9223372036854775807 0 0",
        "0 9223372036854775807 -9223372036854775808",
        "-9223372036854775808 9223372036854775807 0",
    };
    for (const std::string& in : inputs) {
        for (const char* program : {"triplan", "triplan_flawed_a", "triplan_flawed_b"}) {
            const std::string out = run_formula(program, in);
            EXPECT_FALSE(out.empty()) << program << " on " << in;
            EXPECT_EQ(out.find_first_not_of("-0123456789"), std::string::npos) << program << " on " << in << ": " << out;
        }
    }
}

} // namespace

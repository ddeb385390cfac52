// The documented examples of the numeric problem, the table of what each
// solver writes outside the contract, and inputs at the 64-bit limits.
#include "run_program.h"
#include "walk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

const std::string no_split = "2000000000001999872";

struct row {
    std::string n, a, b;
    std::string expected;
};

std::string output_of(const std::string& program, const row& r) {
    auto run = test_support::run_program({program}, r.n + " " + r.a + " " + r.b + "\n");
    EXPECT_EQ(run.status, 0) << program;
    EXPECT_EQ(run.err, "") << program;
    return run.out;
}

void expect_rows(const std::string& program, const std::vector<row>& rows) {
    for (const row& r : rows)
        EXPECT_EQ(output_of(program, r), r.expected + "\n") << program << " on " << r.n << " " << r.a << " " << r.b;
}

// Rows small enough for every solver.
const std::vector<row> small_examples = {
    {"1", "1", "1", "0"},   {"2", "2", "2", "1"},  {"2", "1", "2", "0"},   {"3", "1", "3", "1"},
    {"5", "3", "3", "2"},   {"7", "1", "2", "3"},  {"7", "2", "1", "3"},   {"10", "1", "6", "4"},
    {"10", "3", "9", "5"},  {"100", "10", "40", "56"},
    {"1000000000000000000", "7", "7", "500000000000000000"},
    // Positions outside [1, n] with k <= n - 1: F of n and k.
    {"10", "-2", "3", "4"}, {"10", "13", "7", "5"},
};

TEST(rangeseek_examples, every_solver_on_the_small_rows) {
    for (const char* program : {"rangeseek_1", "rangeseek_3", "rangeseek_2"}) expect_rows(program, small_examples);
}

// Rows with n = 10^18: the enumeration would take k * (n - k) steps and the
// scan k * log n, so only the solvers for which they are practical run them.
TEST(rangeseek_examples, large_rows) {
    const row adjacent{"1000000000000000000", "1", "2", "499999999999999999"};
    const row far{"1000000000000000000", "1", "300000000000000000", "566666666666666666"};
    expect_rows("rangeseek_1", {adjacent, far});
    expect_rows("rangeseek_3", {adjacent});
}

// Outside the contract each solver does what its algorithm does: the searches
// do not run for n <= 0 and run with o < 0 for k >= n; the enumeration tries
// no split in both cases. a = b gives n / 2 truncated toward zero everywhere.
TEST(rangeseek_examples, outside_the_contract) {
    struct split_row {
        row input;
        std::string searches; // rangeseek_1 and rangeseek_3
        std::string enumeration;
    };
    const split_row rows[] = {
        {{"5", "1", "9", ""}, "4", no_split},
        {{"0", "1", "2", ""}, "0", no_split},
        {{"-7", "1", "2", ""}, "-7", no_split},
        {{"-7", "4", "4", ""}, "-3", "-3"},
        {{"3", "1", "100", ""}, "3", no_split}, // k - 1 > 2(n - 1): never feasible
        {{"4", "-3", "3", ""}, "3", no_split},  // k = 6 >= n: least T with 2T >= k - 1
    };
    for (const auto& r : rows) {
        for (const char* program : {"rangeseek_1", "rangeseek_3"})
            EXPECT_EQ(output_of(program, r.input), r.searches + "\n") << program << " on " << r.input.n << " "
                                                                      << r.input.a << " " << r.input.b;
        EXPECT_EQ(output_of("rangeseek_2", r.input), r.enumeration + "\n")
            << "rangeseek_2 on " << r.input.n << " " << r.input.a << " " << r.input.b;
    }
}

// Values at the ends of the 64-bit range: no intermediate may overflow
// (the sanitizer build traps on signed overflow), and where the answer is
// known in closed form it must come out.
TEST(rangeseek_examples, extreme_values) {
    const std::string max = "9223372036854775807", min = "-9223372036854775808";
    // Adjacent walkers, either way round the ring: ceil((n - 2) / 2).
    expect_rows("rangeseek_1", {{max, "1", "2", "4611686018427387903"},
                                {max, "2", "1", "4611686018427387903"},
                                {max, "1", max, "4611686018427387903"},
                                {max, min, min, "4611686018427387903"},
                                {min, "5", "5", "-4611686018427387904"},
                                {min, "1", "2", min}});
    expect_rows("rangeseek_3", {{max, "1", "2", "4611686018427387903"}, {min, "1", "2", min}});
    // |a - b| beyond INT64_MAX: k >= n, o < 0; the search would end at the
    // least T with 2T >= k - 1, or at n when that is not below n.
    for (const char* program : {"rangeseek_1", "rangeseek_3"})
        expect_rows(program, {{"5", min, max, "5"},
                              {max, min, max, max},
                              {max, "-4611686018427387904", "4611686018427387906", "4611686018427387905"},
                              {min, min, max, min}});
    // A distance far beyond n tries no split and answers at once.
    expect_rows("rangeseek_2", {{"5", min, max, no_split},
                                {min, min, max, no_split},
                                {min, "1", "2", no_split},
                                {"0", "0", max, no_split},
                                {"5", "1", "9000000000000000000", no_split}});
}

TEST(rangeseek_walk, walk_cost_and_reach) {
    using rangeseek::reach;
    using rangeseek::walk_cost;
    EXPECT_EQ(walk_cost(0, 0), 0);
    EXPECT_EQ(walk_cost(3, 5), 11);
    EXPECT_EQ(walk_cost(5, 3), 11);
    EXPECT_EQ(walk_cost(INT64_MAX, 1), INT64_MAX); // saturates instead of wrapping
    // reach(T, z) is the largest q with walk_cost(z, q) <= T.
    for (std::int64_t T = 0; T <= 40; ++T)
        for (std::int64_t z = 0; z <= T; ++z) {
            std::int64_t q = reach(T, z);
            EXPECT_LE(walk_cost(z, q), T) << T << " " << z;
            EXPECT_GT(walk_cost(z, q + 1), T) << T << " " << z;
        }
    EXPECT_EQ(reach(INT64_MAX, INT64_MAX - 1), 0);
    EXPECT_EQ(reach(INT64_MAX, 0), INT64_MAX);
    EXPECT_TRUE(rangeseek::reaches_cover(INT64_MAX, 0, 0, INT64_MAX));
}

} // namespace

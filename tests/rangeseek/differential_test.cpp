// The three solvers against each other and against the computed function
// written out directly, on every pair of positions for small n and on seeded
// random larger inputs.
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

namespace {

// F(n, a, b) straight from its definition: for a = b, n / 2; otherwise the
// least over all splits of the slower walker's cost.
std::int64_t brute_f(std::int64_t n, std::int64_t a, std::int64_t b) {
    if (a == b) return n / 2;
    std::int64_t k = a > b ? a - b : b - a, o = n - k - 1;
    auto cost = [](std::int64_t p, std::int64_t q) { return p + q + std::min(p, q); };
    std::int64_t best = INT64_MAX;
    for (std::int64_t x = 0; x <= k - 1; ++x)
        for (std::int64_t j = 0; j <= o; ++j)
            best = std::min(best, std::max(cost(k - 1 - x, j), cost(x, o - j)));
    return best;
}

std::string answer(const char* program, std::int64_t n, std::int64_t a, std::int64_t b) {
    auto run = test_support::run_program({program}, std::to_string(n) + " " + std::to_string(a) + " " +
                                                         std::to_string(b) + "\n");
    EXPECT_EQ(run.status, 0) << program;
    return run.out;
}

// Pairs with a <= b only: the answer is symmetric (swaps are checked below),
// and this keeps the sanitizer run of hundreds of processes short.
TEST(rangeseek_differential, all_positions_for_small_n) {
    for (std::int64_t n = 1; n <= 9; ++n)
        for (std::int64_t a = 1; a <= n; ++a)
            for (std::int64_t b = a; b <= n; ++b) {
                std::string expected = std::to_string(brute_f(n, a, b)) + "\n";
                for (const char* program : {"rangeseek_1", "rangeseek_3", "rangeseek_2"})
                    ASSERT_EQ(answer(program, n, a, b), expected) << program << " " << n << " " << a << " " << b;
            }
}

TEST(rangeseek_differential, random_medium_n) {
    std::mt19937_64 rng(424242);
    for (int i = 0; i < 40; ++i) {
        std::int64_t n = std::uniform_int_distribution<std::int64_t>(10, 400)(rng);
        std::uniform_int_distribution<std::int64_t> pos(1, n);
        std::int64_t a = pos(rng), b = pos(rng);
        std::string expected = std::to_string(brute_f(n, a, b)) + "\n";
        for (const char* program : {"rangeseek_1", "rangeseek_3", "rangeseek_2"})
            ASSERT_EQ(answer(program, n, a, b), expected) << program << " " << n << " " << a << " " << b;
    }
}

// Large n with a small gap on one side or the other: the scan solver is
// still quick there and must agree with the eight-candidate search.
TEST(rangeseek_differential, eight_candidates_match_the_full_scan_for_large_n) {
    std::mt19937_64 rng(77);
    for (int i = 0; i < 40; ++i) {
        std::int64_t n = std::uniform_int_distribution<std::int64_t>(1000, 1000000000000LL)(rng);
        std::int64_t k = std::uniform_int_distribution<std::int64_t>(1, 3000)(rng);
        if (i % 2 == 1) k = n - k; // walkers close together the other way round
        if (k < 1) k = 1;
        std::int64_t a = std::uniform_int_distribution<std::int64_t>(1, n - k)(rng), b = a + k;
        if (i % 3 == 0) std::swap(a, b);
        std::string fast = answer("rangeseek_1", n, a, b);
        if (i % 2 == 0) {
            EXPECT_EQ(answer("rangeseek_3", n, a, b), fast) << n << " " << a << " " << b;
        }
        // Swapping the positions never changes the answer.
        EXPECT_EQ(answer("rangeseek_1", n, b, a), fast) << n << " " << a << " " << b;
        if (k == 1) {
            EXPECT_EQ(fast, std::to_string((n - 1) / 2) + "\n") << n; // ceil((n - 2) / 2)
        }
    }
}

} // namespace

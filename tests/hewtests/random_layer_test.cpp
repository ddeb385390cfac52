// The random layer against the draws testlib itself produced: seeding, every
// draw overload, shuffle, println and the failure exit.
#include "in_process.h"
#include "run_program.h"
#include "testlib.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

std::string six_draws(const std::function<long long()>& draw) {
    std::string text;
    for (int i = 0; i < 6; ++i) {
        if (i) text += ' ';
        text += std::to_string(draw());
    }
    return text;
}

std::string joined(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += ' ';
        text += std::to_string(values[i]);
    }
    return text;
}

// Replays every block of the reference file with the same calls, in the same
// format, so one comparison covers the whole stream of each block.
std::string replay_reference_draws() {
    // Each block seeds again and so does not depend on the block before it. Within a block nothing
    // is reset, so one wrong draw can also change the lines after it.
    std::string text = "## command line: int 42 seed-text\n";
    seed_rnd({"int", "42", "seed-text"});
    for (int m : {1, 2, 3, 5, 7, 10, 16, 50, 100, 1000, 1 << 20, 1000000007, INT_MAX})
        text += "next(int " + std::to_string(m) + "): " + six_draws([m] { return rnd.next(m); }) + "\n";

    text += "\n## command line: range 42 seed-text\n";
    seed_rnd({"range", "42", "seed-text"});
    const std::vector<std::pair<int, int>> ranges{{0, 0},    {0, 1},       {1, 6},          {5, 10},   {0, 100},
                                                  {-10, 10}, {0, 1000000000}, {INT_MIN, INT_MAX}, {990, 1000}};
    for (const auto& range : ranges) {
        const int a = range.first, b = range.second;
        text += "next(int " + std::to_string(a) + ", int " + std::to_string(b) +
                "): " + six_draws([a, b] { return rnd.next(a, b); }) + "\n";
    }

    text += "\n## command line: uns 42 seed-text\n";
    seed_rnd({"uns", "42", "seed-text"});
    for (unsigned m : {1u, 3u, 48u, 50u})
        text += "next(unsigned " + std::to_string(m) + "): " + six_draws([m] { return rnd.next(m); }) + "\n";

    text += "\n## command line: shuffle 42 seed-text\n";
    seed_rnd({"shuffle", "42", "seed-text"});
    for (int n : {1, 2, 3, 5, 10}) {
        std::vector<int> values(static_cast<size_t>(n));
        std::iota(values.begin(), values.end(), 1);
        // shuffle with two iterators is testlib's, which draws from rnd; std::shuffle would need a
        // generator argument.
        shuffle(values.begin(), values.end());
        text += "shuffle(1.." + std::to_string(n) + "): " + joined(values) + "\n";
    }

    text += "\n## command line: mixed 42 seed-text\n";
    seed_rnd({"mixed", "42", "seed-text"});
    text += capture_stdout([] {
        // Each draw has its own statement because the order in which function arguments are
        // evaluated is not fixed, and the expected text depends on the order of the draws.
        const int a = rnd.next(10);
        const int b = rnd.next(0, 5);
        const int c = rnd.next(7);
        const int d = rnd.next(-3, 3);
        println(a, b, c, d);
        std::vector<int> values{10, 20, 30, 40};
        shuffle(values.begin(), values.end());
        println(values.begin(), values.end());
        const std::vector<int> none;
        println(none.begin(), none.end());
        println(rnd.next(100));
    });
    return text + "\n";
}

TEST(random_layer, seed_is_computed_from_every_argument_after_the_program_name) {
    seed_rnd({"int", "42", "seed-text"});
    EXPECT_EQ(rnd.seed, 122801948388501ULL);
    // A byte above 127 enters as a negative signed char: it must still seed
    // deterministically and differently from its low seven bits.
    seed_rnd({"\xE9"});
    const auto high_byte = rnd.seed;
    // 'i' is 0x69, which is 0xE9 without its top bit.
    seed_rnd({"i"});
    EXPECT_NE(high_byte, rnd.seed);
}

TEST(random_layer, reproduces_the_reference_draws_exactly) {
    EXPECT_EQ(replay_reference_draws(), test_support::read_file(test_support::fixture_path("hewtests/draws.txt")));
}

// draw is a plain function pointer, which a lambda without captures converts to. The pattern is a
// regular expression, so the parentheses are escaped.
struct failing_draw {
    const char* name;
    void (*draw)();
    const char* stderr_pattern;
};

// The message shows which overload refused: next(5, 4) has 4 - 5 + 1 = 0 values and fails in the
// long long draw, while 0u passes through to the int one.
TEST(random_layer, empty_ranges_end_through_the_failure_exit) {
    const failing_draw cases[] = {
        {"next(0)", [] { rnd.next(0); }, "^FAIL random_t::next\\(int n\\): n must be positive\n$"},
        {"next(-4)", [] { rnd.next(-4); }, "^FAIL random_t::next\\(int n\\): n must be positive\n$"},
        {"next(5, 4)", [] { rnd.next(5, 4); }, "^FAIL random_t::next\\(long long n\\): n must be positive\n$"},
        {"next(0u)", [] { rnd.next(0u); }, "^FAIL random_t::next\\(int n\\): n must be positive\n$"},
        {"next(INT_MAX as unsigned)", [] { rnd.next(static_cast<unsigned>(INT_MAX)); },
         "^FAIL random_t::next\\(unsigned int n\\): n must be less INT_MAX\n$"},
        {"next(0LL)", [] { rnd.next(0LL); }, "^FAIL random_t::next\\(long long n\\): n must be positive\n$"},
    };
    // This style starts the test program again for each death test, and the child runs the test up
    // to the statement under test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const failing_draw& c : cases) {
        SCOPED_TRACE(c.name);
        seed_rnd({"x"});
        EXPECT_EXIT(c.draw(), testing::ExitedWithCode(3), c.stderr_pattern);
    }
}

// testlib's draws written out as its definition states them (limit, then
// rejection, then the remainder), on a separate copy of the generator state.
struct definition_draws {
    std::uint64_t seed;

    // One step returns the top count bits of the new state: 31 bits are seed >> 17. Above 48 bits
    // two steps are joined, the upper part first; left is a separate statement to fix that order.
    std::uint64_t bits(int count) {
        if (count > 48) {
            const std::uint64_t left = bits(31) << 32;
            return left ^ bits(32);
        }
        seed = (seed * 0x5DEECE66DULL + 0xBULL) & ((1ULL << 48) - 1);
        return seed >> (48 - count);
    }
    // n must be positive. A power of two scales the draw and takes its top bits: n = 16 keeps the
    // upper 4 of 31. Otherwise draws at or above the largest multiple of n up to INT_MAX are
    // thrown away to keep the remainders even: for n = 7 the limit is 2147483646.
    long long next_int(int n) {
        if ((n & -n) == n) return (static_cast<long long>(n) * static_cast<long long>(bits(31))) >> 31;
        const long long limit = INT_MAX / n * static_cast<long long>(n);
        long long b;
        do b = static_cast<long long>(bits(31));
        while (b >= limit);
        return b % n;
    }
    // Powers of two have no branch of their own here and take the remainder like other bounds.
    // Each pass costs two steps of the state.
    long long next_long_long(long long n) {
        const long long limit = LLONG_MAX / n * n;
        long long b;
        do b = static_cast<long long>(bits(63));
        while (b >= limit);
        return b % n;
    }
};

// The reference draws rarely reach the rejection loop. These bounds reject
// often (just above a power of two) or at the edges of the range, so every
// draw is compared, with the state after it, against the definition.
TEST(random_layer, draws_follow_the_definition_where_rejections_are_frequent) {
    // 2^30 + 1 fits once into INT_MAX, so nearly half the draws are rejected; 2^30 + 2^29 rejects
    // a quarter.
    const int int_bounds[] = {1, 2, 3, 6, 7, (1 << 30) + 1, (1 << 30) + (1 << 29), 1000000007, INT_MAX - 1, INT_MAX};
    const long long long_bounds[] = {1,           3,  6, (1LL << 32) + 1, 1LL << 32, (1LL << 62) + 1,
                                     (1LL << 62) + (1LL << 61), LLONG_MAX - 1, LLONG_MAX};
    seed_rnd({"rejections"});
    definition_draws reference{rnd.seed};
    for (int n : int_bounds) {
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(rnd.next(n), reference.next_int(n)) << "next(int " << n << "), draw " << i;
            // Equal values could hide a different number of rejections, so the states are compared
            // too.
            ASSERT_EQ(rnd.seed, reference.seed);
            // The unsigned overload is the int draw on the same bound.
            if (n < INT_MAX) {
                // INT_MAX is left out because the unsigned overload ends the process on it.
                ASSERT_EQ(rnd.next(static_cast<unsigned>(n)), reference.next_int(n));
            }
        }
    }
    for (long long n : long_bounds) {
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(rnd.next(n), reference.next_long_long(n)) << "next(long long " << n << "), draw " << i;
            ASSERT_EQ(rnd.seed, reference.seed);
        }
    }
    const std::pair<int, int> ranges[] = {{INT_MIN, INT_MAX}, {INT_MIN, -1}, {-5, 5}, {7, 7}};
    for (auto [from, to] : ranges) {
        for (int i = 0; i < 2000; ++i) {
            // The cast comes before the subtraction: INT_MIN to INT_MAX gives a width of
            // 4294967296. The width-one range {7, 7} still takes a draw.
            ASSERT_EQ(rnd.next(from, to), reference.next_long_long(static_cast<long long>(to) - from + 1) + from)
                << "next(" << from << ", " << to << "), draw " << i;
        }
    }
}

// The state is compared as well as the vector, since a wasted draw would leave the single element
// in place.
TEST(random_layer, shuffle_of_zero_or_one_element_makes_no_draw) {
    seed_rnd({"x"});
    const auto before = rnd.seed;
    std::vector<int> none, one{7};
    shuffle(none.begin(), none.end());
    shuffle(one.begin(), one.end());
    EXPECT_EQ(rnd.seed, before);
    EXPECT_EQ(one, std::vector<int>{7});
}

} // namespace

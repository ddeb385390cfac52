// The shape library in process: the values the builders are known to give,
// the draws they must still make (or must not make), the line shape, and the
// failures outside each builder's domain.
#include "in_process.h"
#include "shapes.h"
#include "testlib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <sstream>
#include <vector>

namespace {

// Reading stops at the end of the line or at the first word that is not a number.
std::vector<long long> numbers_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<long long> values;
    long long v;
    while (in >> v) values.push_back(v);
    return values;
}

// A test-case line: single spaces, no leading or trailing space, one line feed.
void expect_line_shape(const std::string& line, size_t count) {
    // A failed ASSERT leaves this helper and not the calling test; here it keeps back() off an
    // empty string.
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\n');
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
    EXPECT_EQ(line.find("  "), std::string::npos) << line;
    // With no items the line is a lone line feed, which has no character before it to look at.
    if (count > 0) {
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line[line.size() - 2], ' ');
    }
    EXPECT_EQ(numbers_of(line).size(), count) << line;
}

struct fixed_line {
    const char* name;
    void (*build)();
    const char* expected;
};

// The powers fit doubling modulo h + 1: for h = 10 the fifth value is 16 mod 11 = 5, and for h = 7
// the fourth is 8 mod 8 = 0, after which the line stays at 0. The squares fit growing steps summed
// modulo h: gen_square(4, 5) steps by 1, 2 and 3, and 4 + 3 = 7 wraps to 2.
TEST(shapes, deterministic_builders_give_the_known_lines_without_drawing) {
    const fixed_line cases[] = {
        {"gen_power(5, 10)", [] { gen_power(5, 10); }, "1 2 4 8 5\n"},
        {"gen_power(3, 0)", [] { gen_power(3, 0); }, "1 0 0\n"},
        {"gen_power(6, 7)", [] { gen_power(6, 7); }, "1 2 4 0 0 0\n"},
        {"gen_power(3, 2^30 - 1)", [] { gen_power(3, (1 << 30) - 1); }, "1 2 4\n"},
        {"gen_square(4, 100)", [] { gen_square(4, 100); }, "1 24 48 73\n"},
        {"gen_square(4, 5)", [] { gen_square(4, 5); }, "1 2 4 2\n"},
        {"gen_square(3, INT_MAX)", [] { gen_square(3, INT_MAX); }, "1 715827882 1431655764\n"},
        // The step after the only item sums past INT_MAX; it must not overflow.
        {"gen_square(1, INT_MAX)", [] { gen_square(1, INT_MAX); }, "1\n"},
        {"gen_logsteps(1, 0, 9)", [] { gen_logsteps(1, 0, 9); }, "9\n"},
    };
    for (const fixed_line& c : cases) {
        SCOPED_TRACE(c.name);
        seed_rnd({"7"});
        const auto before = rnd.seed;
        EXPECT_EQ(capture_stdout(c.build), c.expected);
        // An unchanged state shows that nothing was drawn, which the text alone cannot.
        EXPECT_EQ(rnd.seed, before);
    }
}

struct sized_builder {
    const char* name;
    void (*build)(int n);
};

// gen_curve and gen_power refuse a negative h once there is an item to build, as the failure test
// below checks, so these rows pin that no items means an empty line even then. gen_square,
// gen_levels and gen_logsteps are not listed because they fail for n = 0.
TEST(shapes, no_items_give_an_empty_line_and_no_draw) {
    const sized_builder cases[] = {
        {"gen_rnd", [](int n) { gen_rnd(n, 50); }},
        {"gen_plateau", [](int n) { gen_plateau(n, 50); }},
        {"gen_2_plateaus", [](int n) { gen_2_plateaus(n, 50); }},
        {"gen_curve", [](int n) { gen_curve(n, 50); }},
        {"gen_curve, negative h", [](int n) { gen_curve(n, -5); }},
        {"gen_power", [](int n) { gen_power(n, 50); }},
        {"gen_power, h = -1", [](int n) { gen_power(n, -1); }},
        {"gen_large", [](int n) { gen_large(n, 50, 3); }},
        {"gen_full", [](int n) { gen_full(n, 50); }},
    };
    for (const sized_builder& c : cases) {
        for (int n : {0, -3}) {
            SCOPED_TRACE(std::string(c.name) + " n=" + std::to_string(n));
            seed_rnd({"7"});
            const auto before = rnd.seed;
            EXPECT_EQ(capture_stdout([&] { c.build(n); }), "\n");
            EXPECT_EQ(rnd.seed, before);
        }
    }
}

// Three runs from one seed must end in the same state. A range of one value still costs a draw, so
// leaving it out would change whatever is drawn later from the shared generator.
TEST(shapes, gen_full_writes_h_but_still_draws_once_per_item_like_gen_large_with_d_0) {
    seed_rnd({"full"});
    EXPECT_EQ(capture_stdout([] { gen_full(4, 9); }), "9 9 9 9\n");
    const auto after_full = rnd.seed;

    seed_rnd({"full"});
    for (int i = 0; i < 4; ++i) rnd.next(9, 9);
    EXPECT_EQ(rnd.seed, after_full);

    seed_rnd({"full"});
    EXPECT_EQ(capture_stdout([] { gen_large(4, 9, 0); }), "9 9 9 9\n");
    EXPECT_EQ(rnd.seed, after_full);
}

// low and high are both allowed. count is what the line holds, which can differ from the n passed
// in.
struct range_case {
    const char* name;
    void (*build)();
    size_t count;
    long long low, high;
};

// The small cases sit at edges: gen_levels(1, 50) writes two values, and gen_curve(1, 5) has its
// lower bound stopped at 0, where 5 - 10 would be negative.
TEST(shapes, random_builders_keep_their_heights_in_range) {
    const range_case cases[] = {
        {"gen_rnd(200, 30)", [] { gen_rnd(200, 30); }, 200, 0, 30},
        {"gen_large(200, 1000, 1)", [] { gen_large(200, 1000, 1); }, 200, 999, 1000},
        {"gen_large(200, 1000, 100)", [] { gen_large(200, 1000, 100); }, 200, 900, 1000},
        {"gen_plateau(300, 1000)", [] { gen_plateau(300, 1000); }, 300, 1, 1000},
        {"gen_2_plateaus(300, 1000)", [] { gen_2_plateaus(300, 1000); }, 300, 0, 1000},
        {"gen_curve(1, 1000)", [] { gen_curve(1, 1000); }, 1, 990, 1000},
        {"gen_curve(1, 5)", [] { gen_curve(1, 5); }, 1, 0, 5},
        {"gen_levels(200, 1000)", [] { gen_levels(200, 1000); }, 200, 0, 1000},
        {"gen_levels(1, 50)", [] { gen_levels(1, 50); }, 2, 0, 50},
        {"gen_levels(2, 50)", [] { gen_levels(2, 50); }, 2, 0, 50},
    };
    for (const char* seed : {"1", "2", "3"}) {
        for (const range_case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " seed " + seed);
            seed_rnd({seed});
            const std::string line = capture_stdout(c.build);
            expect_line_shape(line, c.count);
            for (long long v : numbers_of(line)) {
                EXPECT_GE(v, c.low);
                EXPECT_LE(v, c.high);
            }
        }
    }
}

// The result must equal the whole set, so the 40 seeds have to reach each of the three heights and
// no other. With h = 1000 that is 500 - 1 to 500 + 1.
TEST(shapes, gen_plateau_with_one_item_draws_from_the_plateau_band) {
    // n / 3 = (2 n) / 3 = 0: the single item always falls in h / 2 - 1 .. h / 2 + 1.
    std::set<long long> seen;
    for (int seed = 0; seed < 40; ++seed) {
        seed_rnd({std::to_string(seed)});
        const auto values = numbers_of(capture_stdout([] { gen_plateau(1, 1000); }));
        ASSERT_EQ(values.size(), 1u);
        seen.insert(values[0]);
    }
    EXPECT_EQ(seen, (std::set<long long>{499, 500, 501}));
}

TEST(shapes, gen_2_plateaus_fills_both_plateaus_and_the_middle) {
    seed_rnd({"two"});
    const auto values = numbers_of(capture_stdout([] { gen_2_plateaus(400, 3000); }));
    // w = min(429, 3029) / 30 = 14.
    const auto in = [&](long long lo, long long hi) {
        return std::count_if(values.begin(), values.end(), [&](long long v) { return lo <= v && v <= hi; });
    };
    // The three ranges cover 0..3000 without overlap. The lower limits add up to about 220 of the
    // 400 values, which leaves room for chance while still catching an absent group.
    EXPECT_GT(in(0, 14), 50);
    EXPECT_GT(in(2986, 3000), 50);
    EXPECT_GT(in(15, 2985), 120);
}

TEST(shapes, gen_curve_heights_follow_the_quarter_circle) {
    // Sorted, the k-th tallest height lies between the k-th tallest lower
    // bound and the k-th tallest circle value (both decrease with the position).
    const int h = 100;
    seed_rnd({"curve"});
    const std::string line = capture_stdout([] { gen_curve(101, 100); });
    expect_line_shape(line, 101);
    const auto written = numbers_of(line);
    // Sorting below would hide an unshuffled line, so the order is checked first.
    EXPECT_FALSE(std::is_sorted(written.rbegin(), written.rend())) << "not shuffled";
    auto values = written;
    std::sort(values.rbegin(), values.rend());
    for (int i = 0; i <= h; ++i) {
        // e becomes the whole part of sqrt(h * h - i * i), found in integers to avoid rounding. At
        // i = 60 that is sqrt(6400) = 80, so the height must lie in 70..80; at i = 100 it is 0.
        long long e = 0;
        while ((e + 1) * (e + 1) <= 1LL * h * h - 1LL * i * i) ++e;
        EXPECT_LE(values[static_cast<size_t>(i)], e) << i;
        EXPECT_GE(values[static_cast<size_t>(i)], std::max(e - 10, 0LL)) << i;
    }
}

// For n = 1 the line still holds two values, 0 and h, hence max(n, 2).
TEST(shapes, gen_levels_always_holds_both_extremes) {
    for (int n : {1, 2, 3, 50, 500}) {
        SCOPED_TRACE(n);
        seed_rnd({"levels", std::to_string(n)});
        const auto values = numbers_of(capture_stdout([n] { gen_levels(n, 777); }));
        ASSERT_EQ(values.size(), static_cast<size_t>(std::max(n, 2)));
        EXPECT_NE(std::find(values.begin(), values.end(), 0), values.end());
        EXPECT_NE(std::find(values.begin(), values.end(), 777), values.end());
    }
}

TEST(shapes, gen_logsteps_writes_count_values_ending_with_hi) {
    for (int count : {1, 2, 7, 100, 1001}) {
        SCOPED_TRACE(count);
        seed_rnd({"steps"});
        const std::string line = capture_stdout([count] { gen_logsteps(count, 0, 1000000); });
        expect_line_shape(line, static_cast<size_t>(count));
        const auto values = numbers_of(line);
        EXPECT_EQ(values.back(), 1000000);
        // First level: y < x <= lo + step = 200000.
        const size_t first_level = static_cast<size_t>(count - count / 2);
        // The first level takes the larger half: 7 values give 4, 1001 give 501. A count of 1 has
        // no such level, since its one value is hi, so the loop is skipped.
        for (size_t i = 0; count > 1 && i < first_level; ++i) EXPECT_LT(values[i], 200000) << i;
    }
}

struct failing_builder {
    const char* name;
    void (*build)();
    const char* stderr_pattern;
};

// The patterns for the builders' own checks stop before the end of the message; those for a
// failing draw also fix the end, so nothing else may be printed. Several values sit just past a
// limit: gen_curve(5, 3) needs 4 <= 3, and gen_large would start from INT_MIN - 1.
TEST(shapes, parameters_outside_a_builders_domain_fail_with_a_clear_message) {
    const failing_builder cases[] = {
        {"gen_square n = 0", [] { gen_square(0, 5); }, "^FAIL gen_square: n must be at least 1, got 0"},
        {"gen_square h = 0", [] { gen_square(3, 0); }, "^FAIL gen_square: h must not be 0"},
        {"gen_levels n = 0", [] { gen_levels(0, 5); }, "^FAIL gen_levels: n must be at least 1, got 0"},
        {"gen_levels huge h", [] { gen_levels(1, INT_MAX); }, "^FAIL gen_levels: level bound leaves the 32-bit range"},
        {"gen_curve n - 1 > h", [] { gen_curve(5, 3); }, "^FAIL gen_curve: needs n - 1 <= h, got n = 5, h = 3"},
        {"gen_curve h < 0", [] { gen_curve(1, -4); }, "^FAIL gen_curve: needs n - 1 <= h, got n = 1, h = -4"},
        {"gen_logsteps count = 0", [] { gen_logsteps(0, 0, 10); }, "^FAIL gen_logsteps: count must be at least 1, got 0"},
        {"gen_logsteps count < 0", [] { gen_logsteps(-2, 0, 10); }, "^FAIL gen_logsteps: count must be at least 1, got -2"},
        {"gen_power h = -1", [] { gen_power(1, -1); }, "^FAIL gen_power: h must lie in 0..2\\^30 - 1, got -1"},
        {"gen_power h < -1", [] { gen_power(2, -7); }, "^FAIL gen_power: h must lie in 0..2\\^30 - 1, got -7"},
        {"gen_power h = 2^30", [] { gen_power(2, 1 << 30); }, "^FAIL gen_power: h must lie in 0..2\\^30 - 1, got 1073741824"},
        {"gen_large h - d below int", [] { gen_large(1, INT_MIN, 1); }, "^FAIL gen_large: h - d leaves the 32-bit range"},
        // Inside the domain tables, empty draw ranges fail inside the draw.
        {"gen_rnd h < 0", [] { gen_rnd(1, -1); }, "^FAIL random_t::next\\(long long n\\): n must be positive\n$"},
        {"gen_large d < 0", [] { gen_large(1, 5, -1); }, "^FAIL random_t::next\\(long long n\\): n must be positive\n$"},
        {"gen_plateau h < 2", [] { gen_plateau(300, 1); }, "^FAIL random_t::next\\(long long n\\): n must be positive\n$"},
        {"gen_2_plateaus h < 2w", [] { gen_2_plateaus(10, 1); }, "^FAIL random_t::next\\(long long n\\): n must be positive\n$"},
        {"gen_logsteps hi < lo", [] { gen_logsteps(3, 10, 0); }, "^FAIL random_t::next\\(long long n\\): n must be positive\n$"},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const failing_builder& c : cases) {
        SCOPED_TRACE(c.name);
        // The child process runs the loop up to its own case, so the generator is seeded there too
        // before the builder runs.
        seed_rnd({"x"});
        EXPECT_EXIT(c.build(), testing::ExitedWithCode(3), c.stderr_pattern);
    }
}

} // namespace

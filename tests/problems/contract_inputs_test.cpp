// The generators' contract shape feeds a test-strength measure that looks
// for faults only large values show (a 64-bit value narrowed to 32 bits), so
// each of its inputs must be one the problem's input validator accepts, small
// enough to run quickly, a pure function of the seed; over a run of seeds its
// numbers must reach both small and huge magnitudes where the contract allows
// them, and its sizes must spread. Under it, draw_log_uniform must cover
// every bit length of any range, signs and zero included, and stay inside it.
#include "run_program.h"
#include "seeded_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

using test_support::run_program;

namespace {

constexpr int valid_status = 42;
constexpr size_t file_limit = 64 * 1024;
constexpr int seeds = 60;
constexpr uint64_t two_to_32 = uint64_t{1} << 32;

struct problem {
    const char* slug;
    bool past_32_bits;    // the contract allows numbers beyond 2^32 in magnitude
    size_t largest_reach; // some file of the seeds is at least this long
};

// Rangeseek's n and triplan's x, y, z go to 10^18; tilecheck's step numbers
// stop at 10^9, wheelrank's n at 10^6, and sigilcensus has no numbers. The
// three whose sizes are capped by the file limit must reach a quarter of it.
const problem problems[] = {
    {"rangeseek", true, 0},
    {"sigilcensus", false, 16 * 1024},
    {"tilecheck", false, 16 * 1024},
    {"triplan", true, 0},
    {"wheelrank", false, 16 * 1024},
};

std::string generate(const std::string& slug, int seed) {
    const auto run = run_program({slug + "_gen", "contract", std::to_string(seed)});
    EXPECT_EQ(run.status, 0) << slug << " seed " << seed << ": " << run.start_error << run.err;
    return run.out;
}

// The magnitudes of the whole-number tokens of text (tokens are separated by
// spaces and line feeds; a token that is not a 64-bit integer is skipped).
std::vector<uint64_t> magnitudes(const std::string& text) {
    std::vector<uint64_t> found;
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\n') ++i;
        int64_t value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + i;
        const auto [end, error] = std::from_chars(first, last, value);
        if (i > start && error == std::errc() && end == last) {
            found.push_back(value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
        }
        ++i;
    }
    return found;
}

TEST(ContractInputs, ValidSmallRepeatableAndSpreadOverTheContract) {
    for (const problem& p : problems) {
        std::set<size_t> lengths;
        uint64_t largest = 0, smallest_nonzero = std::numeric_limits<uint64_t>::max();
        for (int seed = 1; seed <= seeds; ++seed) {
            const std::string where = std::string(p.slug) + " seed " + std::to_string(seed);
            const std::string input = generate(p.slug, seed);
            EXPECT_EQ(generate(p.slug, seed), input) << where << " differs between runs";
            EXPECT_LT(input.size(), file_limit) << where;
            const auto check = run_program({std::string(p.slug) + "_input_validator"}, input);
            EXPECT_EQ(check.status, valid_status) << where << ": " << check.err;
            lengths.insert(input.size());
            for (uint64_t v : magnitudes(input)) {
                largest = std::max(largest, v);
                if (v != 0) smallest_nonzero = std::min(smallest_nonzero, v);
            }
        }
        EXPECT_GE(lengths.size(), 10u) << p.slug << ": the sizes hardly vary";
        EXPECT_GE(*lengths.rbegin(), p.largest_reach) << p.slug << ": no file comes near the size limit";
        if (p.past_32_bits) {
            EXPECT_GT(largest, two_to_32) << p.slug << ": no number beyond 32 bits";
            EXPECT_LT(smallest_nonzero, uint64_t{1} << 16) << p.slug << ": no small number (not log-uniform)";
        }
    }
}

int bit_length(uint64_t v) { return static_cast<int>(std::bit_width(v)); }

// A draw's class: its sign (-1, 0, 1) and the bit length of its magnitude.
using draw_class = std::pair<int, int>;

std::set<draw_class> classes_of(int64_t lo, int64_t hi) {
    std::set<draw_class> all;
    auto side = [&](int sign, uint64_t from, uint64_t to) {
        for (int bits = bit_length(from); bits <= bit_length(to); ++bits) all.insert({sign, bits});
    };
    auto magnitude = [](int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); };
    if (lo > 0) side(1, magnitude(lo), magnitude(hi));
    else if (hi < 0) side(-1, magnitude(hi), magnitude(lo));
    else {
        all.insert({0, 0});
        if (lo < 0) side(-1, 1, magnitude(lo));
        if (hi > 0) side(1, 1, magnitude(hi));
    }
    return all;
}

TEST(DrawLogUniform, StaysInRangeAndReachesEverySignAndBitLength) {
    constexpr int64_t e18 = 1'000'000'000'000'000'000;
    constexpr int64_t min64 = std::numeric_limits<int64_t>::min(), max64 = std::numeric_limits<int64_t>::max();
    const std::pair<int64_t, int64_t> ranges[] = {
        {1, e18}, {-e18, e18}, {min64, max64}, {min64, min64 + 3}, {max64 - 3, max64}, {-5, -1},
        {0, 0},   {7, 7},      {0, 9361},      {-1, 0},            {1000, 1'000'000}, {-300, 5},
    };
    seeded::engine rng(12345);
    for (const auto& [lo, hi] : ranges) {
        std::set<draw_class> seen;
        for (int i = 0; i < 5000; ++i) {
            const int64_t v = seeded::draw_log_uniform(rng, lo, hi);
            ASSERT_TRUE(v >= lo && v <= hi) << v << " outside " << lo << ".." << hi;
            const uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            seen.insert({v < 0 ? -1 : v > 0 ? 1 : 0, bit_length(m)});
        }
        EXPECT_EQ(seen, classes_of(lo, hi)) << lo << ".." << hi;
    }
}

} // namespace

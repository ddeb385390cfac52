// The formula problem's generator: deterministic in its arguments, inside
// the input contract at the largest magnitude, and each constructed shape
// really has the property its cases are named for (the wrong solutions are
// caught only through those properties).
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

using test_support::run_program;

namespace {

constexpr int valid_status = 42;
const std::string largest = "1000000000000000000";

std::string generate(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"triplan_gen"};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto run = run_program(argv);
    EXPECT_EQ(run.status, 0) << run.start_error << run.err;
    return run.out;
}

// The cost of two ways to cover the same pair of lengths, with the values they are derived from.
// The tests work these out themselves from the generated line instead of relying on the
// generator's word.
struct plans {
    int64_t thirds = 0;
    int64_t halves = 0;
    int64_t D = 0;
    int64_t excess = 0; // inner_long - 2 inner_short
    int64_t d = 0;
    int64_t e = 0;
};

plans plans_of(const std::string& line) {
    std::istringstream in(line);
    int64_t x = 0, y = 0, z = 0;
    in >> x >> y >> z;
    plans p;
    p.d = y > z ? y - z : z - y;
    // Negative when x is smaller than the gap between y and z. With all three numbers within 10^18
    // of zero, d is at most 2 * 10^18 and e at least -3 * 10^18, so neither overflows.
    p.e = x - p.d;
    // The clamp turns a length of 1, 0 or less into 0, so a negative e adds nothing to either
    // count.
    const int64_t a = std::max<int64_t>(std::min(p.d, p.e) - 1, 0);
    const int64_t b = std::max<int64_t>(std::max(p.d, p.e) - 1, 0);
    p.D = b - a;
    p.excess = b - 2 * a;
    p.thirds = a + 2 * (p.D / 3) + p.D % 3;
    // The excess is halved and rounded up: an excess of 7 adds 4. Up to b = 2a there is no excess
    // and the count is b itself.
    p.halves = b <= 2 * a ? b : 2 * a + (b - 2 * a + 1) / 2;
    return p;
}

// The thirds shape takes the wanted remainder of D before the magnitude. The seed is left out here
// and appended by the test to its own copy of each row.
const std::vector<std::vector<std::string>> shapes_at_largest = {
    {"random", largest}, {"natural", largest}, {"thirds", "0", largest}, {"thirds", "1", largest},
    {"thirds", "2", largest}, {"halves", largest}, {"tie", largest}, {"negative", largest},
};

TEST(TriplanGenerator, EveryShapeIsDeterministicAndValidAtTheLargestMagnitude) {
    for (auto args : shapes_at_largest) {
        args.push_back("1");
        const std::string first = generate(args);
        EXPECT_EQ(generate(args), first) << args[0];
        const auto check = run_program({"triplan_input_validator"}, first);
        EXPECT_EQ(check.status, valid_status) << args[0] << ": " << check.err;
    }
}

TEST(TriplanGenerator, SeedsGiveDifferentCases) {
    EXPECT_NE(generate({"random", largest, "1"}), generate({"random", largest, "2"}));
}

TEST(TriplanGenerator, ConstructedShapesHoldTheirProperty) {
    // The smallest magnitude the constructed shapes take leaves the least room.
    for (const std::string& mag : {std::string("64"), largest}) {
        for (int seed = 0; seed < 4; ++seed) {
            const std::string s = std::to_string(seed);
            for (int residue = 0; residue < 3; ++residue) {
                const plans p = plans_of(generate({"thirds", std::to_string(residue), mag, s}));
                // Strictly less, since equal counts would not tell the two plans apart.
                EXPECT_LT(p.thirds, p.halves) << "thirds " << residue << " " << mag << " " << s;
                EXPECT_EQ(p.D % 3, residue) << "thirds " << residue << " " << mag << " " << s;
            }
            const plans h = plans_of(generate({"halves", mag, s}));
            EXPECT_LT(h.halves, h.thirds) << "halves " << mag << " " << s;
            // An odd excess is where rounding up matters. The remainder of a negative odd number
            // is -1 in C++, so this also demands a positive excess.
            EXPECT_EQ(h.excess % 2, 1) << "halves " << mag << " " << s;
            const plans t = plans_of(generate({"tie", mag, s}));
            EXPECT_EQ(t.d, t.e) << "tie " << mag << " " << s;
            const plans n = plans_of(generate({"negative", mag, s}));
            EXPECT_LT(n.e, 0) << "negative " << mag << " " << s;
        }
    }
}

TEST(TriplanGenerator, RefusesArgumentsOutsideItsRanges) {
    // In order: a magnitude one past the largest, a magnitude of 0, a remainder of 3, 63 as one
    // below the smallest the constructed shapes take, an unknown shape and a missing seed.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"random", "1000000000000000001", "1"}, {"random", "0", "1"}, {"thirds", "3", "100", "1"},
             {"halves", "63", "1"}, {"spiral", "100", "1"}, {"random", "100"}}) {
        std::vector<std::string> argv{"triplan_gen"};
        argv.insert(argv.end(), args.begin(), args.end());
        const auto run = run_program(argv);
        EXPECT_NE(run.status, 0) << args[0] << " " << args[1];
        EXPECT_EQ(run.out, "");
    }
}

} // namespace

// The ring problem's generator: deterministic in its arguments, inside the
// input contract at the largest ring, and each placement shape really puts
// the walkers where its cases' names say.
#include "run_program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

using test_support::run_program;

namespace {

// The status expected from rangeseek_input_validator when it accepts a ring; the generator itself
// must exit with 0.
constexpr int valid_status = 42;
// 10^18 still fits in the int64_t fields of ring, whose limit is about 9.2 * 10^18. One more than
// this is refused in the last test.
const std::string largest = "1000000000000000000";

struct ring {
    std::int64_t n = 0, a = 0, b = 0;
    // The plain difference of the two numbers, not the shorter way round: the way across the seam
    // is n - distance(). With n = 40, a = 1 and b = 40 it gives 39, though the two are neighbours
    // on the ring.
    std::int64_t distance() const { return a > b ? a - b : b - a; }
};

std::string generate(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"rangeseek_gen"};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto run = run_program(argv);
    EXPECT_EQ(run.status, 0) << run.start_error << run.err;
    return run.out;
}

// Text that is empty or cut short leaves the unread fields at 0, which the range check on the
// random shape refuses.
ring parse(const std::string& text) {
    ring r;
    std::istringstream in(text);
    in >> r.n >> r.a >> r.b;
    return r;
}

const char* const shapes[] = {"random", "same", "adjacent", "ends", "third", "near_other"};

TEST(RangeseekGenerator, EveryShapeIsDeterministicAndValidOnTheLargestRing) {
    for (const char* shape : shapes) {
        for (const char* seed : {"1", "2"}) {
            // The smallest and the largest n allowed are the same number here, so the ring must
            // have exactly 10^18 places.
            const std::vector<std::string> args{shape, largest, largest, seed};
            const std::string first = generate(args);
            EXPECT_EQ(generate(args), first) << shape << " seed " << seed;
            const auto check = run_program({"rangeseek_input_validator"}, first);
            EXPECT_EQ(check.status, valid_status) << shape << " seed " << seed << ": " << first << check.err;
        }
    }
}

TEST(RangeseekGenerator, SeedsGiveDifferentCases) {
    EXPECT_NE(generate({"random", "1", largest, "1"}), generate({"random", "1", largest, "2"}));
}

TEST(RangeseekGenerator, ShapesPlaceTheWalkersAsNamed) {
    for (const std::string& high : std::vector<std::string>{"3", "40", "3000", largest}) {
        for (int seed = 0; seed < 6; ++seed) {
            const std::string s = std::to_string(seed), where = "n up to " + high + ", seed " + s;
            ring r = parse(generate({"random", "2", high, s}));
            EXPECT_TRUE(r.n >= 2 && r.a >= 1 && r.a <= r.n && r.b >= 1 && r.b <= r.n) << where;
            r = parse(generate({"same", "2", high, s}));
            EXPECT_EQ(r.a, r.b) << where;
            r = parse(generate({"adjacent", "2", high, s}));
            EXPECT_EQ(r.distance(), 1) << where;
            r = parse(generate({"ends", "2", high, s}));
            // A distance of n - 1 together with a walker at 1 puts the other one at n.
            EXPECT_EQ(r.distance(), r.n - 1) << where;
            EXPECT_TRUE(r.a == 1 || r.b == 1) << where;
            r = parse(generate({"third", "3", high, s}));
            // The division rounds down, so a slack of 2 is left on both sides: n = 40 gives 13 and
            // allows 11 to 15. At n = 3 that range reaches below 1, so the separate check that the
            // walkers stand apart is needed.
            EXPECT_LE(r.distance() - r.n / 3, 2) << where;
            EXPECT_GE(r.distance() - r.n / 3, -2) << where;
            EXPECT_GE(r.distance(), 1) << where;
            r = parse(generate({"near_other", "2", high, s}));
            // Bounds the way across the seam at 4 steps: n = 40 needs a distance of at least 36.
            // On a ring of 2 or 3 this holds even for walkers on the same place, which the next
            // check rules out.
            EXPECT_LE(r.n - r.distance() - 1, 3) << where;
            EXPECT_GE(r.distance(), 1) << where;
        }
    }
}

TEST(RangeseekGenerator, RefusesRingsOutsideTheContract) {
    // In order: a smallest n of 0, a largest n one past 10^18, bounds the wrong way round,
    // neighbours on a ring of one place, an unknown shape and a missing seed.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"random", "0", "5", "1"}, {"random", "1", "1000000000000000001", "1"}, {"random", "9", "5", "1"},
             {"adjacent", "1", "1", "1"}, {"spiral", "1", "5", "1"}, {"random", "1", "5"}}) {
        std::vector<std::string> argv{"rangeseek_gen"};
        argv.insert(argv.end(), args.begin(), args.end());
        const auto run = run_program(argv);
        EXPECT_NE(run.status, 0) << args[0] << " " << args[1];
        EXPECT_EQ(run.out, "");
    }
}

} // namespace

// Which fresh inputs give a narrowed 64-bit type its chance: a number of the
// input outside the signed 32-bit range, or for the cutting problem, whose
// numbers all stay below 2^31, a test case whose heights sum past it (its
// answer). A narrowing no such input reached is not presumed equivalent, so
// an input wrongly counted large would hide it and one wrongly counted small
// would set it apart for nothing.
#include "mutants/mutants.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using problemset::reaches_large_values;

struct large_case {
    const char* slug;
    std::string input;
    bool large;
};

// The cutting problem's file: its header lines (T; n h L; param_b), then one
// line of heights per test case.
std::string cutting_file(const std::string& cases) { return "2\n3 1000000000 1000000000\n1000000000\n" + cases; }

const large_case cases[] = {
    // Numbers of the input, either side of the signed 32-bit range.
    {"rangeseek", "5 2147483647 1\n", false},
    {"rangeseek", "5 2147483648 1\n", true},
    {"rangeseek", "5 0002147483648 1\n", true},
    {"triplan", "-2147483648 0 0\n", false},
    {"triplan", "-2147483649 0 0\n", true},
    {"triplan", "1 2 99999999999999999999999\n", true},
    // A sum counts for the cutting problem alone.
    {"triplan", "2000000000 2000000000 0\n", false},
    // The first test case's sum, at the bound and one past it.
    {"hew", cutting_file("1073741823 1073741824 0\n0 0 0\n"), false},
    {"hew", cutting_file("1073741823 1073741824 1\n0 0 0\n"), true},
    // Each test case apart: two of 1.5 * 10^9 in all, neither past it alone.
    {"hew", cutting_file("1000000000 500000000 0\n1000000000 500000000 0\n"), false},
    {"hew", cutting_file("0 0 0\n1000000000 1000000000 1000000000\n"), true},
};

TEST(LargeValues, NumbersOutside32BitsAndTheCuttingProblemsSums) {
    for (const large_case& c : cases)
        EXPECT_EQ(reaches_large_values(c.slug, c.input), c.large) << c.slug << ": " << c.input;
}

} // namespace

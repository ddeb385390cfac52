// The rotation problem's generator: deterministic in its arguments and, for
// every shape at the largest n, inside the input contract.
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using test_support::run_program;

namespace {

constexpr int valid_status = 42;
// Kept as text because it is a command-line word, and because its length counts in the size check
// below.
const std::string most_words = "1000000";

std::string generate(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"wheelrank_gen"};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto run = run_program(argv, "", 60.0);
    EXPECT_EQ(run.status, 0) << run.start_error << run.err;
    return run.out;
}

// Each shape with its size and its own number (K, where it takes one).
std::vector<std::vector<std::string>> every_shape(const std::string& n, const std::string& last_rotation) {
    // The last word of each row is the seed. Only few and rotated take a number of their own
    // before it.
    return {{"random", n, "1"},     {"few", n, "2", "2"},               {"ascending", n, "3"},
            {"descending", n, "4"}, {"rotated", n, last_rotation, "5"}, {"equal", n, "6"}};
}

TEST(WheelrankGenerator, EveryShapeIsValidAtTheLargestSize) {
    // 999999 is n - 1, the largest rotation; a rotation equal to n is refused in the last test.
    for (const auto& args : every_shape(most_words, "999999")) {
        const std::string text = generate(args);
        // The first line takes 7 digits and a line feed, and each word takes 7 bytes with its
        // separator: 7 + 1 + 7000000 = 7000008. This shows that all the words are there.
        EXPECT_EQ(text.size(), most_words.size() + 1 + 7 * 1'000'000u) << args[0];
        const auto check = run_program({"wheelrank_input_validator"}, text, 60.0);
        EXPECT_EQ(check.status, valid_status) << args[0] << ": " << check.err;
    }
}

TEST(WheelrankGenerator, EveryShapeIsDeterministic) {
    // The generator runs twice as a separate process, so only its arguments can carry over. The
    // rotation is again n - 1.
    for (const auto& args : every_shape("1000", "999")) EXPECT_EQ(generate(args), generate(args)) << args[0];
}

TEST(WheelrankGenerator, SmallestSizesAreValid) {
    // A list of no words is valid too. Rotating needs two words, because a list of one leaves no
    // rotation from 1 to n - 1.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"random", "0", "1"}, {"equal", "1", "1"}, {"rotated", "2", "1", "1"}, {"few", "1", "1", "1"}}) {
        const auto check = run_program({"wheelrank_input_validator"}, generate(args));
        EXPECT_EQ(check.status, valid_status) << args[0] << " " << args[1] << ": " << check.err;
    }
}

TEST(WheelrankGenerator, RefusesArgumentsOutsideItsRanges) {
    // In order: one word past the largest size, K above n, K = 0, a rotation equal to n, a
    // rotation of a single word, and an unknown shape.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"random", "1000001", "1"}, {"few", "10", "11", "1"}, {"few", "10", "0", "1"},
             {"rotated", "10", "10", "1"}, {"rotated", "1", "1", "1"}, {"spiral", "10", "1"}}) {
        std::vector<std::string> argv{"wheelrank_gen"};
        argv.insert(argv.end(), args.begin(), args.end());
        const auto run = run_program(argv);
        EXPECT_NE(run.status, 0) << args[0] << " " << args[1];
        EXPECT_EQ(run.out, "");
    }
}

} // namespace

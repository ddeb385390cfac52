// The rotation inversion solver, run on stdin, against the examples and a
// direct count of every rotation.
#include "run_program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using test_support::run_program;

namespace {

std::string run_wheelrank(const std::string& input) {
    const auto run = run_program({"wheelrank"}, input);
    EXPECT_EQ(run.status, 0) << run.start_error << " input: " << input;
    EXPECT_EQ(run.err, "");
    return run.out;
}

std::string list_input(const std::vector<std::string>& words) {
    std::string in = std::to_string(words.size()) + "\n";
    for (const auto& w : words) in += w + "\n";
    return in;
}

// Least disorder over all rotations, counted pair by pair.
int64_t brute_force(const std::vector<std::string>& words) {
    const size_t n = words.size();
    int64_t best = 0;
    for (size_t shift = 0; shift < n; ++shift) {
        int64_t disorder = 0;
        for (size_t a = 0; a < n; ++a)
            for (size_t b = a + 1; b < n; ++b)
                for (size_t j = 0; j < 6; ++j)
                    if (words[(a + shift) % n][j] > words[(b + shift) % n][j]) ++disorder;
        if (shift == 0 || disorder < best) best = disorder;
    }
    return best;
}

TEST(wheelrank, examples) {
    struct example {
        std::string input;
        std::string output;
    };
    const std::vector<example> examples = {
        {"0", "0\n"},
        {"", "0\n"},
        {"1 987654", "0\n"},
        {"4 123456 123456 123456 123456", "0\n"},
        {"3\n300000\n100000\n200000\n", "0\n"},
        {"2 000001 000000", "0\n"},
        // Already the best as read: 1 2 3 has 0, its rotations more.
        {"3 000001 000002 000003", "0\n"},
        // Disorder 1 as read (the 2 before the 1); the other rotations have
        // 2, 5 and 4, so best stays 0 and 1 is printed.
        {"4 000002 000001 000003 000004", "1\n"},
        // Only the first six characters count; "0000019" sorts as 000001.
        {"2 0000019 0000000", "0\n"},
        {"3 30000099 100000 20000011", "0\n"},
    };
    for (const auto& e : examples) EXPECT_EQ(run_wheelrank(e.input), e.output) << e.input;
}

TEST(wheelrank, random_lists_match_every_rotation_counted) {
    std::mt19937 rng(8101);
    for (int round = 0; round < 80; ++round) {
        const size_t n = rng() % 13;
        const unsigned digit_range = 1 + rng() % 10; // small ranges give many ties
        std::vector<std::string> words(n);
        for (auto& w : words)
            for (int j = 0; j < 6; ++j) w += static_cast<char>('0' + rng() % digit_range);
        std::string in = std::to_string(n);
        for (const auto& w : words) in += (rng() % 2 ? "\n" : " ") + w + (rng() % 4 ? "" : "77");
        EXPECT_EQ(run_wheelrank(in), std::to_string(brute_force(words)) + "\n") << in;
    }
}

// Contract breaks are read safely: a missing position or a byte that is not
// a decimal digit counts as 0, and missing words are empty ones.
TEST(wheelrank, broken_words_read_as_zero_digits) {
    struct broken {
        std::string input;
        std::vector<std::string> as_read;
    };
    const std::vector<broken> cases = {
        {"3 9 123456 99", {"900000", "123456", "990000"}},
        {"3 9x9x9x 5a5a5a 1?1?1?", {"909090", "505050", "101010"}},
        {"2 \xff\xfe\xfd\xfc\xfb\xfa 555555", {"000000", "555555"}},
        {"4 999999 888888", {"999999", "888888", "000000", "000000"}},
        {"3 ------ 9 +1", {"000000", "900000", "010000"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run_wheelrank(c.input), std::to_string(brute_force(c.as_read)) + "\n") << c.input;
}

// A longer list with every digit at every position, so that each count of
// the table is used at many rows; the brute force is cubic, so it stays short.
TEST(wheelrank, long_list_matches_brute_force) {
    std::mt19937 rng(42);
    std::vector<std::string> words(250);
    for (auto& w : words)
        for (int j = 0; j < 6; ++j) w += static_cast<char>('0' + rng() % 10);
    EXPECT_EQ(run_wheelrank(list_input(words)), std::to_string(brute_force(words)) + "\n");
}

} // namespace

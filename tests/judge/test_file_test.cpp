// Reading test files: a good file in every detail, and every kind of bad file
// refused with the line it is on.
#include "judge.h"
#include "run_program.h"

#include <gtest/gtest.h>

namespace {

TEST(test_file, reads_header_and_heights) {
    std::string error;
    auto f = judge::parse_test_file("2\n3 7 150\n-4\n7 0 3\n1 1 1\n", error);
    // A fatal assertion, because the lines below dereference f and a refused file leaves nothing
    // to dereference.
    ASSERT_TRUE(f) << error;
    EXPECT_EQ(f->T, 2u);
    EXPECT_EQ(f->n, 3u);
    EXPECT_EQ(f->h, 7u);
    EXPECT_EQ(f->param_a, 150);
    EXPECT_EQ(f->param_b, -4);
    EXPECT_EQ(f->cases, (std::vector<std::vector<uint32_t>>{{7, 0, 3}, {1, 1, 1}}));
}

TEST(test_file, accepts_empty_case_lines_for_no_items_and_trailing_blank_lines) {
    std::string error;
    // After param_b come three blank lines. With T = 2 and n = 0, the first two are the cases,
    // each an empty vector, and the third is the spare one that this reading tolerates. The strict
    // reading refuses such a line.
    auto f = judge::parse_test_file("2\n0 5 10\n0\n\n\n\n", error);
    ASSERT_TRUE(f) << error;
    EXPECT_EQ(f->cases, (std::vector<std::vector<uint32_t>>{{}, {}}));
}

TEST(test_file, heights_up_to_the_largest_bound) {
    std::string error;
    // 4294967295 is 2^32 - 1, the largest uint32_t. A parser that went through a signed 32-bit
    // type, or compared against h + 1 in 32 bits (which wraps to 0), would refuse this height.
    auto f = judge::parse_test_file("1\n2 4294967295 1\n0\n4294967295 0\n", error);
    ASSERT_TRUE(f) << error;
    EXPECT_EQ(f->cases[0][0], 4294967295u);
}

// One row of the tables for both the lenient and the strict reading. The message is matched as a
// substring, so a row may stop before the part of the wording it does not pin down.
struct bad_file {
    const char* text;
    const char* message; // the error must contain this
};

TEST(test_file, refuses_bad_files_naming_the_line) {
    const bad_file cases[] = {
        {"", "line 1: expected \"T\""},
        {"x\n", "line 1: T is not an integer"},
        {"-1\n2 3 4\n0\n", "line 1: T must be in 0..4294967295"},
        {"1\n2 3\n0\n1 1\n", "line 2: expected \"n h param_a\""},
        {"1\n2 -3 4\n0\n1 1\n", "line 2: h must be in"},
        {"1\n2 3 4\n", "line 3: expected \"param_b\", found the end of the file"},
        {"1\n2 3 4\n0\n1 2 3\n", "line 4: expected 2 heights, found 3"},
        {"1\n2 3 4\n0\n1\n", "line 4: expected 2 heights, found 1"},
        {"1\n2 3 4\n0\n1 4\n", "line 4: height 2 is 4, outside 0..3"},
        {"1\n2 3 4\n0\n-1 0\n", "line 4: height 1 is -1, outside 0..3"},
        {"1\n2 3 4\n0\n1 z\n", "line 4: height 2 is not an integer: \"z\""},
        {"2\n2 3 4\n0\n1 1\n", "line 5: expected test case 2 of 2, found the end of the file"},
        {"1\n2 3 4\n0\n1 1\n1 1\n", "line 5: text after the last of the 1 test cases"},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so a message left by the previous row cannot satisfy the search
        // below.
        std::string error;
        EXPECT_FALSE(judge::parse_test_file(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << "file:\n" << c.text << "error: " << error;
    }
}

TEST(test_file, load_names_the_file) {
    std::string error;
    EXPECT_FALSE(judge::load_test_file("/nonexistent/x.txt", error));
    EXPECT_NE(error.find("/nonexistent/x.txt: cannot open"), std::string::npos) << error;

    // error still holds the first message here. The search below asks for another file name, so
    // that old text cannot make it pass.
    auto f = judge::load_test_file(test_support::fixture_path("judge/bad_height.txt"), error);
    EXPECT_FALSE(f);
    EXPECT_NE(error.find("bad_height.txt: line 5: height 3 is 9, outside 0..8"), std::string::npos) << error;
}

} // namespace

namespace {

// The strict reading: every layout fault a mutated valid file can show is
// refused on its own line; what the lenient reading already refuses is
// refused here with the same message.
TEST(test_file_strict, refuses_every_byte_out_of_place_naming_the_line) {
    // Columns count from 1 too, and a doubled space is reported at the first of the pair: in "2  3
    // 4" that is column 2.
    const bad_file cases[] = {
        {"1\n2 3 4\n0\n1\t1\n", "line 4: a tab at column 2"},
        {"1\n2  3 4\n0\n1 1\n", "line 2: two spaces in a row at column 2"},
        {"1\n2 3 4 \n0\n1 1\n", "line 2: a space at the end of the line"},
        {"1\n2 3 4\n 0\n1 1\n", "line 3: a space at the start of the line"},
        {"1\r\n2 3 4\n0\n1 1\n", "line 1: a carriage return at column 2"},
        {"1\n2 3 4\n0\n1 1", "line 4: no line feed at the end of the file"},
        {"1\n2 3 4\n0\n1 1\n\n", "line 5: a blank line after the last of the 1 test cases"},
        {"1\n2 3 4\n0\n1 1\n1 1\n", "line 5: text after the last of the 1 test cases"},
        {"1\n2 3 4\n0\n1 01\n", "line 4: height 2 has a leading zero: \"01\""},
        {"01\n2 3 4\n0\n1 1\n", "line 1: T has a leading zero"},
        {"1\n2 3 +4\n0\n1 1\n", "line 2: param_a has a plus sign"},
        {"1\n2 3 4\n-0\n1 1\n", "line 3: param_b is minus zero"},
        {"1\n2 3 4\n0\n+1 1\n", "line 4: height 1 has a plus sign"},
        {"1\n-2 3 4\n0\n1 1\n", "line 2: n has a minus sign"},
        {"1\n2 3 4\n0\n1 4\n", "line 4: height 2 is 4, outside 0..3"},
        {"1\n2 3 4\n0\n1 \xc3\xa9\n", "line 4: height 2 is not an integer"},
        {"2\n2 3 4\n0\n1 1\n", "line 5: expected test case 2 of 2, found the end of the file"},
        {"", "line 1: expected \"T\", found the end of the file"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(judge::parse_test_file_strict(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << "file:\n" << c.text << "error: " << error;
    }
}

// Guards against strictness going too far: a negative param_b, empty case lines when n = 0, and a
// file that ends after its header when T = 0 must all still be read.
TEST(test_file_strict, accepts_exact_files) {
    struct good_file {
        const char* text;
        std::vector<std::vector<uint32_t>> cases;
    };
    const good_file files[] = {
        {"2\n3 7 150\n-4\n7 0 3\n1 1 0\n", {{7, 0, 3}, {1, 1, 0}}},
        {"2\n0 5 10\n0\n\n\n", {{}, {}}}, // n = 0: the case lines are empty
        {"0\n3 7 1\n0\n", {}},
    };
    for (const auto& g : files) {
        std::string error;
        auto f = judge::parse_test_file_strict(g.text, error);
        // Fatal, since f is dereferenced next; the first refused file therefore ends the test and
        // later rows are not tried.
        ASSERT_TRUE(f) << g.text << error;
        EXPECT_EQ(f->cases, g.cases) << g.text;
    }
}

} // namespace

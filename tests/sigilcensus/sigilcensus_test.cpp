// The tag counter, run on stdin. Tag lines come in hash-map order, so they
// are compared as a sorted list; the count line and the shape of every line
// are checked exactly.
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

using test_support::run_program;

namespace {

struct census {
    std::string first_line;
    std::vector<std::string> tag_lines; // sorted
};

// Splits the output into lines, checking that it ends with a line feed and
// that every tag line is "#<bytes> <decimal count>" with exactly one space.
census parse_census(const std::string& out) {
    census c;
    EXPECT_FALSE(out.empty());
    if (out.empty()) return c;
    EXPECT_EQ(out.back(), '\n') << "output must end with a line feed";
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        lines.push_back(out.substr(start, end - start));
        start = end + 1;
    }
    c.first_line = lines.front();
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_EQ(line.rfind('#', 0), 0u) << "tag line must start with '#': " << line;
        const size_t space = line.rfind(' ');
        EXPECT_NE(space, std::string::npos) << line;
        if (space == std::string::npos) continue;
        EXPECT_EQ(line.find(' '), space) << "one space only: " << line;
        const std::string count = line.substr(space + 1);
        EXPECT_FALSE(count.empty());
        EXPECT_TRUE(std::all_of(count.begin(), count.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            << line;
        EXPECT_NE(count[0], '0') << "counts are positive, without leading zeros: " << line;
        c.tag_lines.push_back(line);
    }
    std::sort(c.tag_lines.begin(), c.tag_lines.end());
    return c;
}

void expect_census(const std::string& input, const std::string& first_line,
                   std::vector<std::string> tag_lines) {
    const auto run = run_program({"sigilcensus"}, input);
    ASSERT_EQ(run.status, 0) << run.start_error;
    EXPECT_EQ(run.err, "");
    const census got = parse_census(run.out);
    std::sort(tag_lines.begin(), tag_lines.end());
    EXPECT_EQ(got.first_line, first_line) << "input: " << input;
    EXPECT_EQ(got.tag_lines, tag_lines) << "input: " << input;
}

struct census_case {
    std::string input;
    std::string first_line;
    std::vector<std::string> tag_lines;
};

TEST(sigilcensus, examples_and_tag_character_set) {
    const std::vector<census_case> cases = {
        {"abc", "0", {}},
        {"#", "1", {"# 1"}},
        {"#ab-#ab", "1", {"#ab 2"}},
        {"#ab-#cd", "2", {"#ab 1", "#cd 1"}},
        {"#a-b", "1", {"#a 1"}},
        {"#x_y[z", "1", {"#x_y[z 1"}},
        {"#Tag-#tag", "2", {"#Tag 1", "#tag 1"}},
        {"x#", "1", {"# 1"}},
        // The range 'A'..'z' holds [ \ ] ^ _ ` ; its neighbours @ and { do not
        // belong, nor do ':' and '/' next to the digits.
        {"#Az09[\\]^_`@", "1", {"#Az09[\\]^_` 1"}},
        {"#a{b", "1", {"#a 1"}},
        {"#7:x/#0/", "2", {"#7 1", "#0 1"}},
        // Bytes of 0x80 and above end a tag.
        {"#ab\xC3\xA9z-#ab", "1", {"#ab 2"}},
        {"#\xFF", "1", {"# 1"}},
    };
    for (const auto& c : cases) expect_census(c.input, c.first_line, c.tag_lines);
}

// Our reading: the scan resumes on the byte that ended a tag, so a '#' right
// after a tag starts a tag of its own.
TEST(sigilcensus, adjacent_tags_are_counted_separately) {
    const std::vector<census_case> cases = {
        {"##", "1", {"# 2"}},
        {"#ab#cd", "2", {"#ab 1", "#cd 1"}},
        {"#a#b", "2", {"#a 1", "#b 1"}},
        {"###a#a", "2", {"# 2", "#a 2"}},
        {"a#b##", "2", {"#b 1", "# 2"}},
    };
    for (const auto& c : cases) expect_census(c.input, c.first_line, c.tag_lines);
}

TEST(sigilcensus, reads_only_the_first_token) {
    const std::vector<census_case> cases = {
        {"", "0", {}},
        {" \n\t ", "0", {}},
        {"  \n#a-#b #a #c\n", "2", {"#a 1", "#b 1"}},
        {"#q\n#q", "1", {"#q 1"}},
    };
    for (const auto& c : cases) expect_census(c.input, c.first_line, c.tag_lines);
}

// Random words over an alphabet dense in '#', tag characters, their range
// neighbours and high bytes, against a plain count written here.
TEST(sigilcensus, random_words_match_a_plain_count) {
    const std::string alphabet = std::string("##ab_`0{@-") + "\x80";
    std::mt19937 rng(20261215);
    for (int round = 0; round < 80; ++round) {
        const size_t length = rng() % 40;
        std::string word;
        for (size_t i = 0; i < length; ++i) word += alphabet[rng() % alphabet.size()];

        std::map<std::string, int> counts;
        for (size_t i = 0; i < word.size(); ++i) {
            if (word[i] != '#') continue;
            size_t j = i + 1;
            while (j < word.size() && ((word[j] >= '0' && word[j] <= '9') || (word[j] >= 'A' && word[j] <= 'z')))
                ++j;
            ++counts[word.substr(i, j - i)];
        }
        std::vector<std::string> lines;
        for (const auto& [tag, count] : counts) lines.push_back(tag + " " + std::to_string(count));
        expect_census(word, std::to_string(counts.size()), lines);
    }
}

// A long word with many distinct tags and a few repeated ones: the table
// grows many times and every count must survive it.
TEST(sigilcensus, many_distinct_tags) {
    std::string word;
    std::vector<std::string> lines;
    for (int i = 0; i < 20000; ++i) {
        word += "#t" + std::to_string(i) + "-";
        lines.push_back("#t" + std::to_string(i) + " " + (i < 3 ? "2" : "1"));
    }
    word += "#t0#t1#t2";
    expect_census(word, "20000", lines);
}

} // namespace

// Queries at and beyond the 1000005 characters the power table covers.
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One pattern of length 1000005 with the step 1: the scan meets a stretch
// spanning the whole pattern only at d = 0, which needs the last power.
const std::string pattern = "b" + std::string(1000004, 'a');

struct long_case {
    const char* what;
    std::string query;
    const char* expected;
};

TEST(tilecheck_long_query, at_and_beyond_the_power_table) {
    const long_case cases[] = {
        {"exactly 1000005 characters, the pattern itself", pattern, "Yes\n"},
        {"exactly 1000005 characters, one letter changed", std::string(1000005, 'a'), "No\n"},
        // Longer queries: the hash solver extends its powers and stays exact.
        {"1000006 characters: pattern then b", pattern + "b", "Yes\n"},
        {"2000010 characters: the pattern twice", pattern + pattern, "Yes\n"},
        {"1000006 characters that are no split", pattern + "a", "No\n"},
    };
    for (const auto& c : cases) {
        std::string input = "1 1\n" + pattern + "\n1\n1\n" + c.query + "\n";
        for (const char* program : {"tilecheck_hash", "tilecheck_trie"}) {
            auto run = test_support::run_program({program}, input, 120.0);
            EXPECT_EQ(run.status, 0) << program << ": " << c.what;
            EXPECT_EQ(run.out, c.expected) << program << ": " << c.what;
        }
    }
}

} // namespace

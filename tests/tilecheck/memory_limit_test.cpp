// Judges often cap a solver's address space. A small input must run under
// such a cap: neither solver may ask for a large block up front that the
// input does not need (beyond the hash solver's prescribed power table).
#include "run_program.h"
#include "sanitized.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(tilecheck_memory_limit, small_input_runs_under_a_64_mib_address_space_cap) {
#if defined(HEW_UNDER_ASAN)
    GTEST_SKIP() << "the address sanitizer reserves far more address space than any cap";
#else
    for (const char* program : {"tilecheck_trie", "tilecheck_hash"}) {
        const std::string command = "ulimit -v 65536 && exec " + test_support::bin_path(program);
        auto run = test_support::run_program({"/bin/sh", "-c", command}, "1 0 ab 2 ab ba\n");
        EXPECT_EQ(run.status, 0) << program << ": " << run.err;
        EXPECT_EQ(run.out, "Yes\nNo\n") << program;
    }
#endif
}

// The largest trie the problem's bounds allow: 10^5 pattern letters in 2,000
// patterns of 50 random letters, about 10^5 nodes, more than the first block
// of the node array holds. It must fit the problem's 64 MiB limit while the
// array grows, and no node may be lost when the array moves: patterns met
// before and after the move must all be found. Each pattern is asked as it
// is ("Yes") and with its last letter changed, which is "Yes" only when the
// changed word is itself a pattern (all patterns are 50 letters, so g = 50
// and a query of 50 letters is one piece or none).
TEST(tilecheck_memory_limit, largest_trie_of_the_bounds_runs_under_the_cap) {
#if defined(HEW_UNDER_ASAN)
    GTEST_SKIP() << "the address sanitizer reserves far more address space than any cap";
#else
    std::uint64_t state = 20261215;
    auto draw = [&state](std::uint64_t bound) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state >> 33) % bound;
    };
    std::set<std::string> patterns;
    std::string input = "2000 0\n", queries, expected;
    std::vector<std::string> in_order;
    for (int i = 0; i < 2000; ++i) {
        std::string p;
        for (int k = 0; k < 50; ++k) p += static_cast<char>('a' + draw(26));
        patterns.insert(p);
        in_order.push_back(p);
        input += p + "\n";
    }
    for (const std::string& p : in_order) {
        std::string changed = p;
        changed.back() = static_cast<char>('a' + (changed.back() - 'a' + 1) % 26);
        queries += p + "\n" + changed + "\n";
        expected += std::string("Yes\n") + (patterns.count(changed) ? "Yes\n" : "No\n");
    }
    input += "4000\n" + queries;
    const std::string command = "ulimit -v 65536 && exec " + test_support::bin_path("tilecheck_trie");
    auto run = test_support::run_program({"/bin/sh", "-c", command}, input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
#endif
}

} // namespace

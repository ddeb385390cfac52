// Judges often cap a solver's address space. A small input must run under
// such a cap: neither solver may ask for a large block up front that the
// input does not need (beyond the hash solver's prescribed power table).
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(tilecheck_memory_limit, small_input_runs_under_a_64_mib_address_space_cap) {
#if defined(__SANITIZE_ADDRESS__)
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

} // namespace

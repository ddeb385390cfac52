// Floor of the trie solver's prescribed memory work: reads the input as
// floor_tile_input does and also writes a node array as large as the trie
// this input builds (NODES nodes of 26 32-bit child indices, every slot set
// to -1 as a fresh node is), in one block allocated as the solver allocates
// its blocks (2 MiB aligned, huge pages asked for). NODES comes from
// bench_trie_size, run once beforehand: the floor does not build the trie.
// The gap between the solver and this floor is the trie's building and
// walking; the gap between the two floors is the node array's memory.
//
//   floor_trie_nodes NODES < INPUT
#include "read_tile_input.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <sys/mman.h>

namespace {

struct node {
    int32_t next[26];
};

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const size_t nodes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const size_t huge_page = size_t(1) << 21;
    const size_t bytes = (nodes * sizeof(node) + huge_page - 1) / huge_page * huge_page;
    node* trie = static_cast<node*>(std::aligned_alloc(huge_page, bytes));
    if (trie == nullptr) return 1;
#ifdef MADV_HUGEPAGE
    madvise(trie, bytes, MADV_HUGEPAGE);
#endif
    std::string s;
    const int32_t m = read_tile_patterns(s);
    for (size_t k = 0; k < nodes; ++k)
        for (int32_t& child : trie[k].next) child = -1;
    read_tile_steps_and_queries(m, s);
    std::cout << trie[nodes / 2].next[s.size() % 26] << '\n'; // keeps the writes
    std::free(trie);
    return 0;
}

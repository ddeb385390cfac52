// tilecheck_trie: decides every query of the string query problem exactly,
// walking a trie of the pattern strings for each candidate piece.
#include "read_input.h"
#include "scan.h"
#include "step.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

// Huge pages for the trie (see trie_array) are a Linux matter; elsewhere, a
// judge on another platform included, the blocks are plain malloc memory and
// the answers are the same.
#if defined(__linux__) && __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {

struct node {
    std::int32_t next[26]; // child index per letter, -1 when absent
};

// The trie: one growable array of nodes, index 0 the root, a new node's
// index the array's length when it is appended.
//
// The array lives in blocks aligned to 2 MiB and marked for huge pages. A
// large trie is written once node by node and then walked at random; with
// 4 KiB pages every fresh page costs a fault and almost every step of a walk
// misses the TLB, and both dominate the run. With 2 MiB pages (where the
// kernel grants them) the faults are 512 times fewer and the whole array is
// in reach of the TLB (bench/README.md has the figures). Growing copies the
// nodes into a new block, since a block moved by realloc would lose its
// 2 MiB alignment; the copies add up to less than the final array.
struct trie_array {
    node* nodes = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;
};

constexpr std::size_t huge_page = std::size_t(1) << 21;

// Appends a node with no child and returns its index. Running out of memory
// ends the program with status 1 and no further output.
std::int32_t append_node(trie_array& trie) {
    if (trie.size == trie.capacity) {
        // Room for 65,536 nodes (6.5 MiB, rounded up to 8 MiB) at first: a
        // trie of short patterns never moves. Not more, so that a judge
        // limiting address space still runs a tiny input.
        std::size_t wanted = trie.capacity == 0 ? std::size_t(1) << 16 : 2 * trie.capacity;
        if (wanted > (SIZE_MAX - huge_page) / sizeof(node)) std::exit(1);
#ifdef MADV_HUGEPAGE
        std::size_t bytes = (wanted * sizeof(node) + huge_page - 1) / huge_page * huge_page;
        node* grown = static_cast<node*>(std::aligned_alloc(huge_page, bytes));
        if (grown == nullptr) std::exit(1);
        madvise(grown, bytes, MADV_HUGEPAGE);
#else
        std::size_t bytes = wanted * sizeof(node);
        node* grown = static_cast<node*>(std::malloc(bytes));
        if (grown == nullptr) std::exit(1);
#endif
        if (trie.size != 0) std::memcpy(grown, trie.nodes, trie.size * sizeof(node));
        std::free(trie.nodes);
        trie.nodes = grown;
        trie.capacity = bytes / sizeof(node);
    }
    for (std::int32_t& child : trie.nodes[trie.size].next) child = -1;
    return static_cast<std::int32_t>(trie.size++);
}

// Slot of a letter; any byte outside 'a'..'z' maps to 26 or more, which has
// no slot, so such a byte can never lie on a path of the trie.
unsigned letter_slot(char ch) {
    return static_cast<unsigned>(static_cast<unsigned char>(ch)) - static_cast<unsigned>('a');
}

void insert_pattern(trie_array& trie, std::string_view s) {
    std::int32_t cur = 0;
    for (char ch : s) {
        unsigned slot = letter_slot(ch);
        // Past a byte that has no slot the pattern spells no path; only its
        // prefix before that byte adds nodes.
        if (slot >= 26) return;
        std::int32_t child = trie.nodes[cur].next[slot];
        if (child == -1) {
            child = append_node(trie); // may move the array: index it afresh
            trie.nodes[cur].next[slot] = child;
        }
        cur = child;
    }
}

// Whether t[d..c) spells a path from the root, that is, is a prefix of some
// pattern. The walk stops at the first missing child.
bool walk_from_root(const trie_array& trie, std::string_view t, std::size_t d, std::size_t c) {
    const node* nodes = trie.nodes;
    std::int32_t cur = 0;
    for (std::size_t i = d; i < c; ++i) {
        unsigned slot = letter_slot(t[i]);
        if (slot >= 26) return false;
        cur = nodes[cur].next[slot];
        if (cur < 0) return false;
    }
    return true;
}

void solve() {
    std::int32_t n = tilecheck::read_count(std::cin);
    std::int32_t m = tilecheck::read_count(std::cin);
    trie_array trie;
    append_node(trie); // the root
    std::int64_t g = 0;
    std::string buf;
    for (std::int32_t i = 0; i < n && std::cin; ++i) {
        tilecheck::read_token(std::cin, buf);
        tilecheck::fold_step(g, static_cast<std::int64_t>(buf.size()));
        insert_pattern(trie, buf);
    }
    for (std::int32_t i = 0; i < m && std::cin; ++i) tilecheck::fold_step(g, tilecheck::read_count(std::cin));
    std::uint64_t step = tilecheck::step_length(g);

    std::int32_t q = tilecheck::read_count(std::cin);
    for (std::int32_t i = 0; i < q; ++i) {
        tilecheck::read_token(std::cin, buf);
        std::string_view t = buf;
        bool yes = tilecheck::is_multiple(t.size(), step) &&
                   tilecheck::scan_covers(t.size(), step, [&](std::size_t d, std::size_t c) {
                       return walk_from_root(trie, t, d, c);
                   });
        std::cout << (yes ? "Yes\n" : "No\n");
    }
    std::free(trie.nodes);
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    solve();
    return 0;
}

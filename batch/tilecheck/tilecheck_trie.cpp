// tilecheck_trie: decides every query of the string query problem exactly,
// walking a trie of the pattern strings for each candidate piece.
#include "read_input.h"
#include "scan.h"
#include "step.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct node {
    std::int32_t next[26]; // child index per letter, -1 when absent
};

node fresh_node() {
    node n;
    for (std::int32_t& child : n.next) child = -1;
    return n;
}

// Slot of a letter; any byte outside 'a'..'z' maps to 26 or more, which has
// no slot, so such a byte can never lie on a path of the trie.
unsigned letter_slot(char ch) {
    return static_cast<unsigned>(static_cast<unsigned char>(ch)) - static_cast<unsigned>('a');
}

void insert_pattern(std::vector<node>& trie, std::string_view s) {
    std::int32_t cur = 0;
    for (char ch : s) {
        unsigned slot = letter_slot(ch);
        // Past a byte that has no slot the pattern spells no path; only its
        // prefix before that byte adds nodes.
        if (slot >= 26) return;
        std::int32_t child = trie[cur].next[slot];
        if (child == -1) {
            child = static_cast<std::int32_t>(trie.size());
            trie[cur].next[slot] = child;
            trie.push_back(fresh_node());
        }
        cur = child;
    }
}

// Whether t[d..c) spells a path from the root, that is, is a prefix of some
// pattern. The walk stops at the first missing child.
bool walk_from_root(const std::vector<node>& trie, std::string_view t, std::size_t d, std::size_t c) {
    const node* nodes = trie.data();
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
    // Room for 65,536 nodes (6.5 MiB) up front, so that a trie of short
    // patterns is never moved while it grows; larger tries grow as usual.
    // Not more: a judge that limits address space would then refuse even a
    // tiny input.
    std::vector<node> trie;
    trie.reserve(std::size_t(1) << 16);
    trie.push_back(fresh_node());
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
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    solve();
    return 0;
}

// What every wrong solution of the prefix tiles problem shares: the patterns
// in a trie, and the reading of the input with one answer per query. Each
// wrong solution is its decide() alone, so the fault it stands for is all
// that differs between them.
#pragma once

#include <array>
#include <cstddef>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

namespace tilecheck_wrong {

struct node {
    std::array<int, 26> next;
    bool word_end = false;
};

inline std::vector<node> trie;

inline int add_node() {
    node fresh;
    fresh.next.fill(-1);
    trie.push_back(fresh);
    return static_cast<int>(trie.size()) - 1;
}

inline void insert(const std::string& s) {
    int cur = 0;
    for (char ch : s) {
        int c = ch - 'a';
        if (trie[static_cast<std::size_t>(cur)].next[static_cast<std::size_t>(c)] == -1) {
            int child = add_node();
            trie[static_cast<std::size_t>(cur)].next[static_cast<std::size_t>(c)] = child;
        }
        cur = trie[static_cast<std::size_t>(cur)].next[static_cast<std::size_t>(c)];
    }
    trie[static_cast<std::size_t>(cur)].word_end = true;
}

// Whether t[d..c) is a prefix of some pattern.
inline bool prefix_of_pattern(const std::string& t, std::size_t d, std::size_t c) {
    int cur = 0;
    for (std::size_t i = d; i < c && cur != -1; ++i)
        cur = trie[static_cast<std::size_t>(cur)].next[static_cast<std::size_t>(t[i] - 'a')];
    return cur != -1;
}

enum class steps { folded, ignored };

// Reads the patterns and the step numbers, g being the common divisor of the
// pattern lengths and (unless ignored) the steps, then answers every query
// with decide(query, g).
template <class Decide>
int answer_queries(Decide decide, steps step_numbers = steps::folded) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int n = 0, m = 0;
    std::cin >> n >> m;
    add_node();
    long long g = 0;
    std::string s;
    for (int i = 0; i < n; ++i) {
        std::cin >> s;
        insert(s);
        g = std::gcd(g, static_cast<long long>(s.size()));
    }
    for (int i = 0; i < m; ++i) {
        long long x = 0;
        std::cin >> x;
        if (step_numbers == steps::folded) g = std::gcd(g, x);
    }
    int q = 0;
    std::cin >> q;
    for (int i = 0; i < q; ++i) {
        std::cin >> s;
        std::cout << (decide(s, g) ? "Yes\n" : "No\n");
    }
    return 0;
}

} // namespace tilecheck_wrong

// Wrong: only the query's length is checked against g; inside it any prefix
// of a pattern is used as a tile, whatever its length.
#include <array>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

namespace {

struct node {
    std::array<int, 26> next;
    bool word_end = false;
};

std::vector<node> trie;

int add_node() {
    node fresh;
    fresh.next.fill(-1);
    trie.push_back(fresh);
    return static_cast<int>(trie.size()) - 1;
}

void insert(const std::string& s) {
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
bool prefix_of_pattern(const std::string& t, std::size_t d, std::size_t c) {
    int cur = 0;
    for (std::size_t i = d; i < c && cur != -1; ++i) cur = trie[static_cast<std::size_t>(cur)].next[static_cast<std::size_t>(t[i] - 'a')];
    return cur != -1;
}

// Right to left, shortest next tile first: t[cover..) is already cut into
// tiles; t[d..cover) is tried for every d.
bool decide(const std::string& t, long long g) {
    std::size_t step = static_cast<std::size_t>(g);
    if (step == 0 || t.size() % step != 0) return false;
    // From here on every prefix counts, whatever its length.
    std::size_t cover = t.size();
    for (std::size_t d = t.size(); d > 0;) {
        d -= 1;
        if (prefix_of_pattern(t, d, cover)) cover = d;
    }
    return cover == 0;
}

} // namespace

int main() {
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
        g = std::gcd(g, x);
    }
    int q = 0;
    std::cin >> q;
    for (int i = 0; i < q; ++i) {
        std::cin >> s;
        std::cout << (decide(s, g) ? "Yes\n" : "No\n");
    }
    return 0;
}

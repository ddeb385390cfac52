// Wrong greedy: cuts from the left, always taking the longest tile that
// starts there. abcd with the patterns abc and cd takes abc and is stuck on d,
// although ab + cd works.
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

bool decide(const std::string& t, long long g) {
    std::size_t step = static_cast<std::size_t>(g);
    if (step == 0 || t.size() % step != 0) return false;
    std::size_t pos = 0;
    while (pos < t.size()) {
        std::size_t longest = 0;
        int cur = 0;
        for (std::size_t i = pos; i < t.size(); ++i) {
            cur = trie[static_cast<std::size_t>(cur)].next[static_cast<std::size_t>(t[i] - 'a')];
            if (cur == -1) break;
            if ((i + 1 - pos) % step == 0) longest = i + 1 - pos;
        }
        if (longest == 0) return false;
        pos += longest;
    }
    return true;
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

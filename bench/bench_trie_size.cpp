// Prints the number of nodes the string query solver's trie has for one
// input, without building a trie: the root plus one node per distinct
// non-empty prefix of the patterns. With the patterns sorted, the prefixes a
// pattern adds beyond those of all patterns before it are exactly those
// longer than its longest common prefix with its predecessor, so the count
// is 1 + the sum over sorted patterns of (length - that common prefix).
// A pattern counts only up to its first byte outside 'a'..'z', as in the
// trie. The benchmark runs this once, untimed, to size the trie floor.
//
//   bench_trie_size < INPUT
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int32_t n = 0, m = 0;
    std::cin >> n >> m;
    std::vector<std::string> patterns;
    std::string s;
    for (int32_t i = 0; i < n && std::cin >> s; ++i) {
        const size_t letters = std::find_if(s.begin(), s.end(), [](char c) { return c < 'a' || c > 'z'; }) - s.begin();
        patterns.push_back(s.substr(0, letters));
    }
    std::sort(patterns.begin(), patterns.end());
    uint64_t nodes = 1;
    const std::string none;
    for (size_t i = 0; i < patterns.size(); ++i) {
        const std::string& before = i > 0 ? patterns[i - 1] : none;
        const std::string& p = patterns[i];
        size_t common = 0;
        while (common < before.size() && common < p.size() && before[common] == p[common]) ++common;
        nodes += p.size() - common;
    }
    std::cout << nodes << '\n';
    return 0;
}

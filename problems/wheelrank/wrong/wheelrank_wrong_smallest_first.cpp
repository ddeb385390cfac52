// Wrong: a greedy shortcut that starts the list at its smallest word and
// counts only that rotation's inversions.
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    size_t n = 0;
    std::cin >> n;
    std::vector<std::string> words(n);
    for (auto& w : words) std::cin >> w;

    size_t start = 0;
    for (size_t i = 1; i < n; ++i)
        if (words[i] < words[start]) start = i;
    int64_t count[6][10] = {};
    int64_t inversions = 0;
    for (size_t k = 0; k < n; ++k) {
        const std::string& w = words[(start + k) % n];
        for (int j = 0; j < 6; ++j) {
            const int d = w[j] - '0';
            for (int v = d + 1; v < 10; ++v) inversions += count[j][v];
            ++count[j][d];
        }
    }
    std::cout << inversions << '\n';
}

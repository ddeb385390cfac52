// Wrong: an off-by-one in the rotation loop never tries moving all but the
// last word to the back.
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int64_t n = 0;
    std::cin >> n;
    std::vector<std::string> words(static_cast<size_t>(n));
    for (auto& w : words) std::cin >> w;

    int64_t count[6][10] = {};
    int64_t current = 0;
    for (const auto& w : words)
        for (int j = 0; j < 6; ++j) {
            const int d = w[j] - '0';
            for (int v = d + 1; v < 10; ++v) current += count[j][v];
            ++count[j][d];
        }
    int64_t best = current;
    for (int64_t t = 1; t + 1 < n; ++t) {
        for (int j = 0; j < 6; ++j) {
            const int d = words[static_cast<size_t>(t - 1)][j] - '0';
            for (int v = 0; v < 10; ++v) {
                if (v < d) current -= count[j][v];
                if (v > d) current += count[j][v];
            }
        }
        if (current < best) best = current;
    }
    std::cout << best << '\n';
}

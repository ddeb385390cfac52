// Reference answer of the rotation inversion problem, computed another way
// than wheelrank computes it, for the benchmark's answer check: the disorder
// of the list as read from running digit counts, then one rotation at a
// time, moving the first word behind the others, which changes the disorder
// at each position by (other words with a greater digit) - (other words
// with a smaller digit). Prints the least disorder seen.
//
//   bench_wheel_reference < INPUT
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    uint32_t n = 0;
    std::cin >> n;
    std::vector<uint8_t> digits(static_cast<size_t>(n) * 6, 0);
    std::string word;
    for (size_t i = 0; i < n; ++i) {
        if (!(std::cin >> word)) word.clear();
        for (size_t j = 0; j < 6 && j < word.size(); ++j)
            if (word[j] >= '0' && word[j] <= '9') digits[i * 6 + j] = static_cast<uint8_t>(word[j] - '0');
    }
    int64_t seen[6][10] = {};
    int64_t disorder = 0;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < 6; ++j) {
            const int d = digits[i * 6 + j];
            for (int v = d + 1; v < 10; ++v) disorder += seen[j][v];
            ++seen[j][d];
        }
    // seen now holds the counts of the whole list; smaller[j][d] and
    // greater[j][d] count the words with a smaller or greater digit at j.
    int64_t smaller[6][10] = {}, greater[6][10] = {};
    for (size_t j = 0; j < 6; ++j)
        for (int d = 0; d < 10; ++d) {
            for (int v = 0; v < d; ++v) smaller[j][d] += seen[j][v];
            for (int v = d + 1; v < 10; ++v) greater[j][d] += seen[j][v];
        }
    int64_t least = disorder;
    for (size_t i = 0; i + 1 < n; ++i) {
        for (size_t j = 0; j < 6; ++j) {
            const int d = digits[i * 6 + j];
            disorder += greater[j][d] - smaller[j][d];
        }
        least = std::min(least, disorder);
    }
    std::cout << least << '\n';
    return 0;
}

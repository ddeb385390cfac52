// What the wrong solutions of the rotation problem share: reading the list,
// and the inversion count kept as words are appended and as the first word
// moves behind the rest. Each wrong solution keeps in its own file only the
// step it gets wrong.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace wheelrank_wrong {

// The n words of the input.
inline std::vector<std::string> read_words() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    size_t n = 0;
    std::cin >> n;
    std::vector<std::string> words(n);
    for (auto& w : words) std::cin >> w;
    return words;
}

// Per position, how many words seen so far hold each digit; and the number
// of (earlier, later) pairs with the earlier digit larger, over all six
// positions.
struct inversions {
    int64_t count[6][10] = {};
    int64_t total = 0;

    void append(const std::string& w) {
        for (int j = 0; j < 6; ++j) {
            const int d = w[j] - '0';
            for (int v = d + 1; v < 10; ++v) total += count[j][v];
            ++count[j][d];
        }
    }
    // The first word w moved behind the rest: it loses the inversions with
    // smaller digits and gains one with every larger digit.
    void move_to_back(const std::string& w) {
        for (int j = 0; j < 6; ++j) {
            const int d = w[j] - '0';
            for (int v = 0; v < 10; ++v) {
                if (v < d) total -= count[j][v];
                if (v > d) total += count[j][v];
            }
        }
    }
};

} // namespace wheelrank_wrong

// What every wrong solution of the tag-count problem shares: reading the
// word, the tag alphabet and printing the tags with their counts. Each wrong
// solution keeps in its own file only the scan it gets wrong.
#pragma once

#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace sigilcensus_wrong {

// The one word of the input.
inline std::string read_word() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::string w;
    std::cin >> w;
    return w;
}

// Digits and the bytes from 'A' to 'z': what may follow '#' in a tag.
inline bool is_tag_char(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'z'); }

// Tags in the order they first appear, each with its count.
struct tally {
    std::unordered_map<std::string, int> counts;
    std::vector<std::string> order;

    void add(const std::string& tag) {
        if (counts[tag]++ == 0) order.push_back(tag);
    }
    void print() {
        std::cout << order.size() << '\n';
        for (const auto& tag : order) std::cout << tag << ' ' << counts[tag] << '\n';
    }
};

} // namespace sigilcensus_wrong

// Wrong: an off-by-one in the scan stops before the last byte, so a '#' that
// ends the word is not counted as a tag.
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

bool is_tag_char(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'z'); }

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::string w;
    std::cin >> w;
    std::unordered_map<std::string, int> counts;
    std::vector<std::string> order;
    size_t i = 0;
    while (i + 1 < w.size()) {
        if (w[i] != '#') {
            ++i;
            continue;
        }
        const size_t start = i++;
        while (i < w.size() && is_tag_char(w[i])) ++i;
        const std::string tag = w.substr(start, i - start);
        if (counts[tag]++ == 0) order.push_back(tag);
    }
    std::cout << order.size() << '\n';
    for (const auto& tag : order) std::cout << tag << ' ' << counts[tag] << '\n';
}

// Wrong: after a tag the scan steps past the byte that ended it, so a '#'
// directly after a tag never starts one of its own ("##" counts one tag).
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
    while (i < w.size()) {
        if (w[i] != '#') {
            ++i;
            continue;
        }
        const size_t start = i++;
        while (i < w.size() && is_tag_char(w[i])) ++i;
        const std::string tag = w.substr(start, i - start);
        if (counts[tag]++ == 0) order.push_back(tag);
        ++i;
    }
    std::cout << order.size() << '\n';
    for (const auto& tag : order) std::cout << tag << ' ' << counts[tag] << '\n';
}

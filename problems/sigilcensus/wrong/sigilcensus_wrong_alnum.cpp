// Wrong: takes only letters and digits as tag characters, so '_', '[', '\',
// ']', '^' and '`' end a tag instead of continuing it. Prints the tags
// sorted.
#include <cctype>
#include <iostream>
#include <map>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::string w;
    std::cin >> w;
    std::map<std::string, int> counts;
    size_t i = 0;
    while (i < w.size()) {
        if (w[i] != '#') {
            ++i;
            continue;
        }
        const size_t start = i++;
        while (i < w.size() && std::isalnum(static_cast<unsigned char>(w[i]))) ++i;
        ++counts[w.substr(start, i - start)];
    }
    std::cout << counts.size() << '\n';
    for (const auto& [tag, count] : counts) std::cout << tag << ' ' << count << '\n';
}

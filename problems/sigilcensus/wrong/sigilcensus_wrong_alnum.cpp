// Wrong: takes only letters and digits as tag characters, so '_', '[', '\',
// ']', '^' and '`' end a tag instead of continuing it. Prints the tags
// sorted.
#include "sigilcensus_wrong_common.h"

#include <cctype>
#include <map>

using namespace sigilcensus_wrong;

int main() {
    const std::string w = read_word();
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

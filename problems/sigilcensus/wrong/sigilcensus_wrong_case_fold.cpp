// Wrong: counts tags without regard to case, so '#Tag' and '#tag' are merged
// into one.
#include "sigilcensus_wrong_common.h"

#include <cctype>

using namespace sigilcensus_wrong;

int main() {
    const std::string w = read_word();
    tally tags;
    size_t i = 0;
    while (i < w.size()) {
        if (w[i] != '#') {
            ++i;
            continue;
        }
        std::string tag = "#";
        ++i;
        while (i < w.size() && is_tag_char(w[i])) tag += static_cast<char>(std::tolower(static_cast<unsigned char>(w[i++])));
        tags.add(tag);
    }
    tags.print();
}

// Wrong: after a tag the scan steps past the byte that ended it, so a '#'
// directly after a tag never starts one of its own ("##" counts one tag).
#include "sigilcensus_wrong_common.h"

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
        const size_t start = i++;
        while (i < w.size() && is_tag_char(w[i])) ++i;
        tags.add(w.substr(start, i - start));
        ++i;
    }
    tags.print();
}

// Wrong: an off-by-one in the scan stops before the last byte, so a '#' that
// ends the word is not counted as a tag.
#include "sigilcensus_wrong_common.h"

using namespace sigilcensus_wrong;

int main() {
    const std::string w = read_word();
    tally tags;
    size_t i = 0;
    while (i + 1 < w.size()) {
        if (w[i] != '#') {
            ++i;
            continue;
        }
        const size_t start = i++;
        while (i < w.size() && is_tag_char(w[i])) ++i;
        tags.add(w.substr(start, i - start));
    }
    tags.print();
}

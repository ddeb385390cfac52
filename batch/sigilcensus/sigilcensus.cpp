// Counts the tags of one word: a tag is a '#' and the longest run of tag
// characters right after it (possibly none). Prints the number of distinct
// tags, then one line "<tag> <count>" per tag in the hash map's own order.
//
// Where the scan resumes after a tag: on the byte that ended it. So every
// '#' in the word starts a tag of its own, also one that directly follows
// another tag: "#ab#cd" holds the two tags "#ab" and "#cd", and "##" holds
// "#" twice. Stepping one byte further would silently swallow such a '#',
// which no reader of the word would expect; when the ending byte is not a
// '#' both readings agree.
#include "tag_table.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Digits and the contiguous byte range 'A'..'z' (which holds '[', '\\', ']',
// '^', '_' and '`' besides the letters). Bytes of 0x80 and above count as
// negative and are never tag characters.
bool is_tag_char(char c) {
    const signed char s = static_cast<signed char>(c);
    return (s >= '0' && s <= '9') || (s >= 'A' && s <= 'z');
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    std::string word;
    std::cin >> word; // no token leaves the word empty

    // Keys are views into the word, which outlives the map: no tag is copied.
    const std::string_view w(word);
    // A word holds at most as many distinct tags as '#' bytes; reserving that
    // many entries once spares moving them as the table grows. The bound is
    // capped (24 MiB of address space) so that a huge word of '#' bytes, which
    // holds few distinct tags, does not ask for many times its own size.
    const size_t most_tags = static_cast<size_t>(std::count(w.begin(), w.end(), '#'));
    tag_table tag_counts;
    reserve_tags(tag_counts, std::min<size_t>(most_tags, size_t(1) << 20));
    const size_t n = w.size();
    size_t i = w.find('#');
    while (i < n) {
        const size_t start = i;
        ++i;
        while (i < n && is_tag_char(w[i])) ++i;
        ++tag_count(tag_counts, w.substr(start, i - start));
        i = w.find('#', i); // npos ends the scan
    }

    std::cout << tag_counts.entries.size() << '\n';
    for (const tag_entry& entry : tag_counts.entries) std::cout << entry.tag << ' ' << entry.count << '\n';
    return 0;
}

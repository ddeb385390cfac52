// The tag counter's hash map from tag to count, laid out for few first
// touches of fresh memory (by far the largest cost of a table with many
// tags): a flat array of 32-bit slots, probed linearly, each naming an entry
// of a dense array of (tag, count) records. A new tag costs no allocation of
// its own. Keys are views into the word, which must outlive the table.
// Iteration is over the entries, in the order the tags first appeared.
//
// Entry numbers are 32-bit: within the problem's limits (lengths and counts
// are signed 32-bit) a word holds fewer than 2^31 tags.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct tag_entry {
    std::string_view tag;
    int32_t count = 0;
};

struct tag_table {
    std::vector<uint32_t> slots;     // entry number + 1, 0 = empty; a power of two in size
    std::vector<tag_entry> entries;  // at most half as many as slots
};

// Reserves room for up to `most` entries, so that the entries are never
// moved. Room that is never used is never touched either, so a generous
// bound costs nothing. The slots still grow with the number of distinct
// tags: sized for the bound up front, a word with many repeats of few tags
// would probe a table far larger than its caches.
void reserve_tags(tag_table& table, size_t most);

// The count of a tag, inserted with count 0 when it is not yet present.
int32_t& tag_count(tag_table& table, std::string_view tag);

/*
 * Finds or adds a tag's count by probing the slots from its hash to a match or a free slot; growth
 * rebuilds the slots from the entries, whose numbers stay the same.
 */
#include "tag_table.h"

#include <functional>

namespace {

size_t home_slot(const tag_table& table, std::string_view tag) {
    return std::hash<std::string_view>{}(tag) & (table.slots.size() - 1);
}

// Gives the table at least `wanted` slots (a power of two) and re-enters
// every entry.
void resize_slots(tag_table& table, size_t wanted) {
    size_t size = 16;
    while (size < wanted) size *= 2;
    if (size <= table.slots.size()) return;
    table.slots.assign(size, 0);
    const size_t mask = size - 1;
    for (size_t e = 0; e < table.entries.size(); ++e) {
        // Entries hold distinct tags, so re-entry needs only a free slot, no comparison.
        size_t at = home_slot(table, table.entries[e].tag);
        while (table.slots[at] != 0) at = (at + 1) & mask;
        table.slots[at] = static_cast<uint32_t>(e + 1);
    }
}

} // namespace

void reserve_tags(tag_table& table, size_t most) { table.entries.reserve(most); }

int32_t& tag_count(tag_table& table, std::string_view tag) {
    // Checked before the lookup so that a free slot always ends the probe: an empty table gets 16
    // slots, and a call with 8 entries present doubles them to 32.
    if (2 * (table.entries.size() + 1) > table.slots.size()) resize_slots(table, 2 * table.slots.size());
    const size_t mask = table.slots.size() - 1;
    size_t at = home_slot(table, tag);
    while (table.slots[at] != 0) {
        tag_entry& entry = table.entries[table.slots[at] - 1];
        if (entry.tag == tag) return entry.count;
        at = (at + 1) & mask;
    }
    table.entries.push_back({tag, 0});
    table.slots[at] = static_cast<uint32_t>(table.entries.size());
    return table.entries.back().count;
}

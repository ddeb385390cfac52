#include "key_set.h"

namespace tilecheck {

namespace {

std::size_t home_slot(const key_set& set, std::int64_t key) {
    return static_cast<std::size_t>(static_cast<std::uint64_t>(key)) & (set.slots.size() - 1);
}

// Index of key's slot, or of the free slot where it would go.
std::size_t find_slot(const key_set& set, std::int64_t key) {
    std::size_t mask = set.slots.size() - 1;
    std::size_t i = home_slot(set, key);
    while (set.slots[i] != empty_slot && set.slots[i] != key) i = (i + 1) & mask;
    return i;
}

void grow(key_set& set) {
    std::vector<std::int64_t> old;
    old.swap(set.slots);
    set.slots.assign(old.size() * 2, empty_slot);
    for (std::int64_t key : old)
        if (key != empty_slot) set.slots[find_slot(set, key)] = key;
}

} // namespace

key_set make_key_set() {
    key_set set;
    set.slots.assign(8, empty_slot);
    return set;
}

void insert_key(key_set& set, std::int64_t key) {
    if (key == empty_slot) {
        // Hash values never take this value, but the set holds any key.
        set.holds_marker = true;
        return;
    }
    if (set.slots[find_slot(set, key)] == key) return;
    // Grow first when this key would fill half the slots, so probing always
    // meets a free slot and stays short.
    if ((set.count + 1) * 2 >= set.slots.size()) grow(set);
    set.slots[find_slot(set, key)] = key;
    ++set.count;
}

bool contains_key(const key_set& set, std::int64_t key) {
    if (key == empty_slot) return set.holds_marker;
    return set.slots[find_slot(set, key)] == key;
}

} // namespace tilecheck

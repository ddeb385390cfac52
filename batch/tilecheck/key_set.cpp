#include "key_set.h"

namespace tilecheck {

namespace {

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

} // namespace tilecheck

// Set of 64-bit hash keys: open addressing with linear probing over a power
// of two of slots (8 at first), doubled before it becomes half full. The home
// slot is the key's low bits, which suits keys that are already spread
// uniformly (hash values).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tilecheck {

struct key_set {
    std::vector<std::int64_t> slots; // empty_slot marks a free slot
    std::size_t count = 0;           // distinct keys held in slots
    bool holds_marker = false;       // the key equal to empty_slot is held aside
};

inline constexpr std::int64_t empty_slot = INT64_MIN;

key_set make_key_set();
void insert_key(key_set& set, std::int64_t key);

// Index of key's slot, or of the free slot where it would go.
inline std::size_t find_slot(const key_set& set, std::int64_t key) {
    const std::size_t mask = set.slots.size() - 1;
    const std::int64_t* slots = set.slots.data();
    std::size_t i = static_cast<std::size_t>(static_cast<std::uint64_t>(key)) & mask; // home slot: low bits
    while (slots[i] != empty_slot && slots[i] != key) i = (i + 1) & mask;
    return i;
}

// Inline: it is the lookup of every piece test.
inline bool contains_key(const key_set& set, std::int64_t key) {
    if (key == empty_slot) return set.holds_marker;
    return set.slots[find_slot(set, key)] == key;
}

} // namespace tilecheck

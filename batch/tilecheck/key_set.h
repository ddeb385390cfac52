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
bool contains_key(const key_set& set, std::int64_t key);

} // namespace tilecheck

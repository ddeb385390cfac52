/*
 * Keeps the heights of one test case twice: by item in height, and as sorted keys cut into blocks.
 * store_reset builds both; try_cut then changes them together, while count_at_least reads them.
 * Each change also keeps block_first in step with the blocks, since block_of relies on it to find
 * a key.
 */
#include "height_store.h"

#include <algorithm>

namespace judge {

namespace {

// The height fills the upper 32 bits, so keys sort by height and then by item: height 3, item 7
// gives 12,884,901,895.
uint64_t key_of(uint32_t height, uint32_t item) { return static_cast<uint64_t>(height) << 32 | item; }

// The block a key belongs in: the last whose first key is not above it.
size_t block_of(const height_store& store, uint64_t key) {
    // The search skips entry 0, so block 0 takes whatever lies below the later first keys. With
    // first keys 50 and 90 for blocks 1 and 2, key 70 goes to block 1 and key 10 to block 0.
    auto after = std::upper_bound(store.block_first.begin() + 1, store.block_first.end(), key);
    return static_cast<size_t>(after - store.block_first.begin()) - 1;
}

void erase_key(height_store& store, uint64_t key) {
    size_t b = block_of(store, key);
    auto& block = store.blocks[b];
    // The key must be present, as lower_bound would otherwise point at another key or the end.
    block.erase(std::lower_bound(block.begin(), block.end(), key));
    // The last block stays even when empty, so that insert_key has one to fill.
    if (block.empty() && store.blocks.size() > 1) {
        store.blocks.erase(store.blocks.begin() + static_cast<std::ptrdiff_t>(b));
        store.block_first.erase(store.block_first.begin() + static_cast<std::ptrdiff_t>(b));
    } else if (!block.empty()) {
        store.block_first[b] = block.front();
    }
    --store.size;
}

void insert_key(height_store& store, uint64_t key) {
    size_t b = block_of(store, key);
    auto& block = store.blocks[b];
    block.insert(std::lower_bound(block.begin(), block.end(), key), key);
    store.block_first[b] = block.front();
    ++store.size;
    // The 513th key splits a block into 256 and 257 keys.
    if (block.size() > 2 * store_block) {
        std::vector<uint64_t> upper(block.begin() + store_block, block.end());
        block.resize(store_block);
        store.block_first.insert(store.block_first.begin() + static_cast<std::ptrdiff_t>(b) + 1, upper.front());
        store.blocks.insert(store.blocks.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::move(upper));
    }
}

} // namespace

void store_reset(height_store& store, const std::vector<uint32_t>& initial) {
    store.height = initial;
    std::vector<uint64_t> keys(initial.size());
    for (uint32_t i = 0; i < initial.size(); ++i) keys[i] = key_of(initial[i], i + 1);
    std::sort(keys.begin(), keys.end());
    store.blocks.clear();
    store.block_first.clear();
    for (size_t start = 0; start < keys.size(); start += store_block) {
        size_t end = std::min(keys.size(), start + store_block);
        store.blocks.emplace_back(keys.begin() + static_cast<std::ptrdiff_t>(start), keys.begin() + static_cast<std::ptrdiff_t>(end));
        store.block_first.push_back(keys[start]);
    }
    if (store.blocks.empty()) {
        store.blocks.emplace_back();
        store.block_first.push_back(0);
    }
    store.size = static_cast<uint32_t>(keys.size());
}

// Subtracts the keys below the item's height from the total. For heights 5, 3, 5 and item 1, one
// key is smaller, so the count is 3 - 1 = 2, the item itself included.
uint32_t count_at_least(const height_store& store, uint32_t item) {
    // Items are numbered from 1, so (h, 0) sorts before every item of height h.
    uint64_t below = key_of(store.height[item - 1], 0);
    size_t b = block_of(store, below);
    size_t smaller = 0;
    for (size_t k = 0; k < b; ++k) smaller += store.blocks[k].size();
    const auto& block = store.blocks[b];
    smaller += static_cast<size_t>(std::lower_bound(block.begin(), block.end(), below) - block.begin());
    return store.size - static_cast<uint32_t>(smaller);
}

bool try_cut(height_store& store, uint32_t item, uint64_t amount) {
    uint32_t& h = store.height[item - 1];
    // Compared in 64 bits before the narrowing below, so an amount of 2^32 is refused rather than
    // cut to 0.
    if (amount > h) return false;
    // h still holds the old height here, which is what the stored key was made from.
    erase_key(store, key_of(h, item));
    h -= static_cast<uint32_t>(amount);
    insert_key(store, key_of(h, item));
    return true;
}

} // namespace judge

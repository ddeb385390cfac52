// The judge's view of one test case: the current height of every item, and
// the same heights in order, so that both a count query and a cut are cheap
// even on runs of a million messages over tens of thousands of items.
//
// The ordered keys (height, item) live in sorted blocks of a few hundred
// keys: a count finds its block among the blocks' first keys, adds up the
// sizes of the blocks before it and searches inside it; a cut moves one key
// from one block to another. Everything touched lies in a few contiguous
// arrays, where a balanced tree would take a cache miss at every one of its
// levels (at n = 65,000 the tree took 9% of the run's samples, judge and solver together).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace judge {

struct height_store {
    std::vector<uint32_t> height; // current height of item i at position i - 1
    // Every key height << 32 | item in ascending order, cut into blocks. Each
    // block is sorted and holds at most 2 * store_block keys; only the first
    // block may be empty (when there are no keys at all).
    std::vector<std::vector<uint64_t>> blocks;
    std::vector<uint64_t> block_first; // blocks[k].front() for k >= 1 (entry 0 unused)
    uint32_t size = 0;                 // number of keys
};

// Keys a block gets at a reset and after it splits.
inline constexpr std::size_t store_block = 256;

// Starts a test case: the current heights become the initial ones.
void store_reset(height_store& store, const std::vector<uint32_t>& initial);

// Number of items whose current height is at least that of item (1..n).
uint32_t count_at_least(const height_store& store, uint32_t item);

// Lowers item (1..n) by amount when it is at least that high; false, and
// nothing changes, otherwise.
bool try_cut(height_store& store, uint32_t item, uint64_t amount);

} // namespace judge

// Per-item measurements that need no count query: an item is cut with known
// amounts and the accepted amounts add up to what it held.
#pragma once

#include <cstdint>

namespace hew {

// The largest power of two not above bound, 1 when bound <= 1. Found in 64
// bits, so bounds at or above 2^31 give 2^31 instead of doubling forever.
uint32_t top_power(uint32_t bound);

// Cuts item (1-based) by start, start / 2, ..., 1 (start a power of two) and
// returns the sum of the accepted amounts: exactly the item's height when it
// is below 2 * start. A stop signal ends the run with status 0.
uint64_t halve_from(uint32_t item, uint32_t start);

// Cuts item (1-based) by 1 until a cut is refused or limit cuts have been
// accepted, and returns the accepted count. The limit is tested only after an
// accepted cut, so a limit of 0 never stops the descent. A stop signal ends
// the run with status 0.
uint64_t unit_descent(uint32_t item, uint64_t limit);

// The doubling probe of one item (1-based): amounts 1, 2, 4, ... while they
// are accepted and the next one stays below h, then halving back down to 1.
// Returns the sum of the accepted amounts, the item's height when h >= 1.
// Callers decide for which h an item is probed at all. A stop signal ends the
// run with status 0.
uint64_t probe_item(uint32_t item, uint32_t h);

} // namespace hew

// The unit sweep of one item: it is lowered one unit at a time and its count
// asked after every unit. Each rise of the count means a group of other items
// stands exactly at the item's current height, which the tally turns into
// their heights once the item is down to 0.
#pragma once

#include <cstdint>
#include <vector>

namespace hew {

// A rise of the swept item's count: after `step` units it grew by `growth`.
struct growth_entry {
    uint32_t step = 0;
    uint32_t growth = 0;
};

using growth_log = std::vector<growth_entry>;

struct sweep_outcome {
    growth_log log; // starts with (0, first count)
    uint64_t k = 0; // units cut from the item
};

// Sweeps the item at 0-based position top, whose count before any cut was
// first_count, with at most limit accepted unit cuts. No count query follows
// the cut that reaches the limit. A stop signal ends the run with status 0.
sweep_outcome sweep_top(uint32_t top, uint32_t first_count, uint64_t limit);

// The sum over the log of (k - step) * growth, modulo 2^64: the sum of the
// heights the swept item's count took in, when the item was swept down to 0
// and k is its height.
uint64_t sweep_tally(const growth_log& log, uint64_t k);

} // namespace hew

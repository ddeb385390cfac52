// Settling one item: lowering it a unit at a time, with a count query before
// each unit, until its count is back to the count it had before any cut.
//
// Used by the sweeps that cut the tallest item in coarse steps and bring each
// newly reached item down level with it. While the item stands above the
// tallest item, the tallest item is not among the items counted for it, so
// its count stays below its first count; once it has come down level, the
// count is back.
#pragma once

#include <cstdint>

namespace hew {

struct settle_outcome {
    uint32_t units = 0; // unit cuts the item accepted
    uint32_t count = 0; // the count reply that ended the settling
};

// Ends the run with status 0 on the stop signal, and with status 1 when a
// unit cut is refused: the item was known to stand above the tallest item,
// so it had at least one unit to give.
settle_outcome settle_item(uint32_t position, uint32_t first_count);

} // namespace hew

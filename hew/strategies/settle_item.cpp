/*
 * Queries before each cut, so an item whose first reply already reaches first_count returns with
 * units 0, uncut.
 */
#include "strategies/settle_item.h"

#include "protocol/protocol.h"

namespace hew {

settle_outcome settle_item(uint32_t position, uint32_t first_count) {
    settle_outcome out;
    for (;;) {
        out.count = count_or_stop(position + 1);
        if (out.count >= first_count) return out;
        if (!cut_or_stop(position + 1, 1)) end_run(1);
        ++out.units;
    }
}

} // namespace hew

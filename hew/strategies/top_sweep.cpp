#include "strategies/top_sweep.h"

#include "protocol/protocol.h"

namespace hew {

sweep_outcome sweep_top(uint32_t top, uint32_t first_count, uint64_t limit) {
    sweep_outcome out;
    uint32_t prev = first_count;
    out.log.push_back({0, prev});
    while (out.k < limit) {
        if (!cut_or_stop(top + 1, 1)) break;
        ++out.k;
        // At the limit the item is known to be at 0: no need to ask.
        if (out.k == limit) break;
        uint32_t y = count_or_stop(top + 1);
        if (y > prev) out.log.push_back({static_cast<uint32_t>(out.k), y - prev});
        prev = y;
    }
    return out;
}

uint64_t sweep_tally(const growth_log& log, uint64_t k) {
    uint64_t sum = 0;
    for (const growth_entry& e : log) sum += (k - e.step) * e.growth;
    return sum;
}

} // namespace hew

// The strategies that measure every item on its own, without count queries.
#include "strategies/descents.h"
#include "strategies/strategies.h"

namespace hew {

uint64_t halving_cuts(uint32_t n, uint32_t top) {
    uint64_t total = 0;
    for (uint32_t i = 1; i <= n && i != 0; ++i) total += halve_from(i, top);
    return total;
}

uint64_t doubling_probe(uint32_t n, uint32_t h) {
    uint64_t total = 0;
    if (h == 0) return total; // every item is 0 high: nothing to cut
    for (uint32_t i = 1; i <= n && i != 0; ++i) total += probe_item(i, h);
    return total;
}

uint64_t unit_cuts(uint32_t n, uint32_t h) {
    uint64_t total = 0;
    for (uint32_t i = 1; i <= n && i != 0; ++i) total += unit_descent(i, h);
    return total;
}

} // namespace hew

#include "strategies/band_sweep.h"
#include "strategies/count_pass.h"
#include "strategies/strategies.h"
#include "strategies/top_sweep.h"

#include <cmath>

namespace hew {

uint32_t root_step(uint32_t h) {
    return static_cast<uint32_t>(static_cast<uint64_t>(std::sqrt(static_cast<double>(h))));
}

uint64_t root_bands(uint32_t n, uint32_t h, uint32_t s) {
    if (n == 0) return 0;
    tall_order order = collect_counts(n);
    const uint32_t top = order.front().position;
    uint64_t total = band_sweep(order, n, h, s).total;

    // Every item but the top one (now at 0) stands below s: sweep the tallest.
    order = collect_counts(n, top);
    if (order.empty()) return total;
    // With h = 0 the step is 0 too; every height is 0 and the sweep is empty.
    uint64_t limit = s == 0 ? 0 : h / s;
    sweep_outcome swept = sweep_top(order.front().position, order.front().count, limit);
    return total + sweep_tally(swept.log, swept.k);
}

} // namespace hew

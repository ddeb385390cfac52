#include "strategies/half_root_bands.h"

#include "strategies/band_sweep.h"
#include "strategies/count_pass.h"
#include "strategies/strategies.h"
#include "strategies/top_sweep.h"

namespace hew {

uint32_t half_root_step(uint32_t h) { return root_step(h >> 1); }

uint64_t half_root_bands(uint32_t n, uint32_t h, uint32_t s) {
    if (n == 0) return 0;
    tall_order order = collect_counts(n);
    const band_outcome bands = band_sweep(order, n, h, s, {.bound_by_amount = false, .measure_remainder = false});

    // Every item, the top one included, now stands below twice the step.
    order = collect_counts(n);
    // h accepted coarse cuts (only with a step of 1) took the top item, and
    // with it every item, down to 0: nothing is left to sweep.
    if (bands.j >= h) return bands.total;
    sweep_outcome swept = sweep_top(order.front().position, order.front().count, h);
    return bands.total + sweep_tally(swept.log, swept.k);
}

} // namespace hew

/*
 * Sweeps the items into bands, then measures each remainder by halving; the two totals add up
 * because both count only accepted cuts.
 */
#include "strategies/band_sweep.h"
#include "strategies/count_pass.h"
#include "strategies/descents.h"
#include "strategies/strategies.h"

#include <cstdint>

namespace hew {

uint32_t proportional_step(uint32_t n, uint32_t h) {
    uint64_t q = n == 0 ? 0 : 2 * static_cast<uint64_t>(h) / n;
    if (q == 0) return 1;
    return q > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(q);
}

uint64_t step_bands(uint32_t n, uint32_t h, uint32_t step) {
    if (n == 0) return 0;
    tall_order order = collect_counts(n);
    uint64_t total = band_sweep(order, n, h, step).total;
    // Every item now stands below step < 2 * start: halving reads it exactly.
    const uint32_t start = top_power(step);
    // i wraps to 0 after the largest 32-bit n, which ends the loop.
    for (uint32_t i = 1; i <= n && i != 0; ++i) total += halve_from(i, start);
    return total;
}

} // namespace hew

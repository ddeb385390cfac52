#include "strategies/count_pass.h"
#include "strategies/strategies.h"
#include "strategies/top_sweep.h"

namespace hew {

uint64_t unit_sweep(uint32_t n, uint32_t h) {
    if (n == 0) return 0; // no item to sweep, nothing to add
    tall_order order = collect_counts(n);
    sweep_outcome swept = sweep_top(order.front().position, order.front().count, h);
    return sweep_tally(swept.log, swept.k);
}

} // namespace hew

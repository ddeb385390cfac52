// Wrong: the square-root band strategy without its second count pass. After
// the alignment cuts every item stands below the step, but their order is no
// longer that of the first count pass; this solver still sweeps the item that
// was second tallest, starting from the count it had before any cut, so the
// growth it sees is measured against a stale count and items standing above
// it are never taken in. It saves n - 1 count queries.
#include "protocol/protocol.h"
#include "strategies/band_sweep.h"
#include "strategies/count_pass.h"
#include "strategies/strategies.h"
#include "strategies/top_sweep.h"

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    const uint32_t s = hew::root_step(hd.h);
    hew::run_cases(hd.T, [&hd, s]() -> uint64_t {
        if (hd.n == 0) return 0;
        const hew::tall_order order = hew::collect_counts(hd.n);
        uint64_t total = hew::band_sweep(order, hd.n, hd.h, s).total;
        if (hd.n == 1 || s == 0) return total;
        // The fault: the second entry of the old order and its old count.
        const hew::count_pair& next = order[1];
        hew::sweep_outcome swept = hew::sweep_top(next.position, next.count, hd.h / s);
        return total + hew::sweep_tally(swept.log, swept.k);
    }, 0);
}

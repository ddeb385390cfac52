// Wrong: a unit sweep that takes the tallest item to be alone at the top. The
// count pass tells how many items share the greatest height, but this solver
// credits the top height once, so every other item of that height is lost.
// Right whenever the greatest height is unique.
#include "protocol/protocol.h"
#include "strategies/count_pass.h"
#include "strategies/top_sweep.h"

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    hew::run_cases(hd.T, [&hd]() -> uint64_t {
        if (hd.n == 0) return 0;
        hew::tall_order order = hew::collect_counts(hd.n);
        hew::sweep_outcome swept = hew::sweep_top(order.front().position, order.front().count, hd.h);
        swept.log.front().growth = 1; // the fault: the first count is the size of the top group
        return hew::sweep_tally(swept.log, swept.k);
    }, 0);
}

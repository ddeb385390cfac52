// A rejected cutting solver: it lowers the tallest item five units per cut and
// settles every item its count newly takes in, then answers from the marks.
// The part of the tallest item below the last count query (what is left when
// a five-unit cut is refused, or the last five units when it is exactly h
// high) is cut without looking, so items lower than that are never reached:
// each of them is credited the tallest item's full height. The test set is
// built to catch exactly that; the fault is kept on purpose.
//
// The sweep is the settling band sweep with a fixed step of 5, settling the
// items of each step from the lowest up. A refused settling cut ends the run
// with status 1; a rejected verdict ends it with status 0.
#include "protocol/protocol.h"
#include "strategies/settle_bands.h"

namespace {

uint64_t five_step_sweep(const hew::header& hd) {
    // With no items there is nothing to sweep and the sum is 0.
    if (hd.n == 0) return 0;
    return hew::settle_bands(hd.n, hd.h, 5, hew::settle_order::lowest_first);
}

} // namespace

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    hew::run_cases(hd.T, [&hd] { return five_step_sweep(hd); }, 0);
}

// Half-root band solver: the tallest item is cut in steps of the square root
// of h / 2, every item is cut down into the two lowest bands, and a unit sweep
// of the tallest remaining item measures the rest. The smaller step balances
// the coarse cuts against the longer fine sweep.
//
// A refused alignment cut or a rejected verdict ends the run with status 1.
#include "protocol/protocol.h"
#include "strategies/half_root_bands.h"

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    // With h <= 1 the step would be 0 and no coarse cut could make progress.
    // A step of 1 is exact there: the coarse loop then takes the tallest items
    // down to 0 in at most one cut each, and the alignment does the rest.
    uint32_t s = hew::half_root_step(hd.h);
    if (s == 0) s = 1;
    hew::run_cases(hd.T, [&hd, s] { return hew::half_root_bands(hd.n, hd.h, s); }, 1);
}

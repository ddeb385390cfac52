/*
 * Maps the chosen strategy to a per-case lambda and hands it to run_cases, which ends the process
 * itself.
 */
#include "strategies/run_strategy.h"

#include "strategies/descents.h"
#include "strategies/strategies.h"

namespace hew {

void run_strategy(strategy which, const header& hd) {
    const uint32_t n = hd.n, h = hd.h;
    switch (which) {
    case strategy::unit_sweep:
        // No break is needed, because run_cases does not return. For the same reason the lambdas
        // here can safely capture locals by reference.
        run_cases(hd.T, [&] { return unit_sweep(n, h); }, 0);
    case strategy::halving_cuts: {
        const uint32_t top = top_power(h);
        run_cases(hd.T, [&] { return halving_cuts(n, top); }, 0);
    }
    case strategy::root_bands: {
        const uint32_t s = root_step(h);
        run_cases(hd.T, [&] { return root_bands(n, h, s); }, 1);
    }
    case strategy::step_bands: {
        const uint32_t step = proportional_step(n, h);
        run_cases(hd.T, [&] { return step_bands(n, h, step); }, 0);
    }
    case strategy::doubling_probe:
        break;
    }
    run_cases(hd.T, [&] { return doubling_probe(n, h); }, 0);
}

} // namespace hew

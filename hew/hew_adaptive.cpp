// The adaptive solver: prices its strategies from the header once, then runs
// the chosen one for every test case.
#include "protocol/protocol.h"
#include "strategies/descents.h"
#include "strategies/pricing.h"
#include "strategies/strategies.h"

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    const uint32_t n = hd.n, h = hd.h;
    switch (hew::select_strategy(n, h, hd.L)) {
    case hew::strategy::unit_sweep:
        hew::run_cases(hd.T, [&] { return hew::unit_sweep(n, h); }, 0);
    case hew::strategy::halving_cuts: {
        const uint32_t top = hew::top_power(h);
        hew::run_cases(hd.T, [&] { return hew::halving_cuts(n, top); }, 0);
    }
    case hew::strategy::root_bands: {
        const uint32_t s = hew::root_step(h);
        hew::run_cases(hd.T, [&] { return hew::root_bands(n, h, s); }, 1);
    }
    case hew::strategy::step_bands: {
        const uint32_t step = hew::proportional_step(n, h);
        hew::run_cases(hd.T, [&] { return hew::step_bands(n, h, step); }, 0);
    }
    case hew::strategy::doubling_probe:
        hew::run_cases(hd.T, [&] { return hew::doubling_probe(n, h); }, 0);
    }
    return 0;
}

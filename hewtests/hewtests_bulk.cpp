// Test file aimed at large heights: noise, three bands just under h, and
// quadratic growth.
#include "contract.h"
#include "gen_frame.h"
#include "shapes.h"
#include "testlib.h"

namespace {

// The quadratic growth takes its running sum modulo h: h >= 1. Every
// strategy, and three test cases near h make the sums of the large kinds
// pass 2^32; under the probe, the frame's few items near h do (the last
// kind, which seeds 1 to 8 take in place of the first).
long long least_valid_bound(long long) { return 1; }

const contract_reach file_kinds{{{hew::strategy::unit_sweep},
                                {hew::strategy::halving_cuts},
                                {hew::strategy::root_bands},
                                {hew::strategy::step_bands},
                                {hew::strategy::doubling_probe},
                                {hew::strategy::halving_cuts, true},
                                {hew::strategy::root_bands, true},
                                {hew::strategy::step_bands, true},
                               {hew::strategy::doubling_probe, true}},
                               least_valid_bound};

} // namespace

int main(int argc, char* argv[]) {
    const gen_params p = start_generator(argc, argv, file_kinds);
    write_header(p);
    gen_rnd(p.n, p.h);
    gen_large(p.n, p.h, 0);
    gen_large(p.n, p.h, 1);
    gen_large(p.n, p.h, p.h / 10);
    gen_square(p.n, p.h);
    return 0;
}

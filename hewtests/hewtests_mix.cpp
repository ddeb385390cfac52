// Test file of five shape-library profiles: noise, plateaus, a quarter
// circle, geometric levels and powers of two.
#include "contract.h"
#include "gen_frame.h"
#include "shapes.h"
#include "testlib.h"

namespace {

// The quarter circle needs h >= n - 1 and the plateau h >= 2; the geometric
// levels draw (n + 1) / 2 values, each of which fails when the bound it drew
// under h / 5 is 0: from h = 2000 n on that is under one file in 800. So
// only the strategies of a high bound: halving cuts and proportional bands.
long long least_valid_bound(long long n) { return 2000 * n; }

const contract_reach file_kinds{{{hew::strategy::halving_cuts},
                                {hew::strategy::step_bands},
                                {hew::strategy::halving_cuts, true},
                                {hew::strategy::step_bands, true}},
                               least_valid_bound};

} // namespace

int main(int argc, char* argv[]) {
    const gen_params p = start_generator(argc, argv, file_kinds);
    write_header(p);
    gen_rnd(p.n, p.h);
    gen_plateau(p.n, p.h);
    gen_curve(p.n, p.h);
    gen_logsteps(p.n, 0, p.h);
    gen_power(p.n, p.h);
    return 0;
}

// Test file of five shape-library profiles: noise, plateaus, a quarter
// circle, geometric levels and powers of two.
#include "gen_frame.h"
#include "shapes.h"
#include "testlib.h"

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    const gen_params p = read_params(argc, argv);
    write_header(p);
    gen_rnd(p.n, p.h);
    gen_plateau(p.n, p.h);
    gen_curve(p.n, p.h);
    gen_logsteps(p.n, 0, p.h);
    gen_power(p.n, p.h);
    return 0;
}

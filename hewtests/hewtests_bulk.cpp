// Test file aimed at large heights: noise, three bands just under h, and
// quadratic growth.
#include "gen_frame.h"
#include "shapes.h"
#include "testlib.h"

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    const gen_params p = read_params(argc, argv);
    write_header(p);
    gen_rnd(p.n, p.h);
    gen_large(p.n, p.h, 0);
    gen_large(p.n, p.h, 1);
    gen_large(p.n, p.h, p.h / 10);
    gen_square(p.n, p.h);
    return 0;
}

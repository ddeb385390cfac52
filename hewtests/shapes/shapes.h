// Height-profile shapes: each builder draws from testlib's rnd in a fixed
// order and writes exactly one test-case line of n heights. The draw order is
// part of the output: the same command line must give the same file.
//
// Parameters outside a builder's domain (a division by zero, a negative
// square-root argument, an endless recursion or a value that leaves 32 bits)
// end the program through testlib's failure exit with a message naming the
// builder; an empty draw range fails inside the draw, as testlib does.
#pragma once

// n uniform heights in 0..h.
void gen_rnd(int n, int h);
// A low third in 1..h/2, a high third in h/2..h and a narrow plateau around h/2,
// chosen per item by a class draw.
void gen_plateau(int n, int h);
// A quarter of the items near 0, a quarter near h, half in the wide middle.
void gen_2_plateaus(int n, int h);
// A shuffled quarter circle of radius h, each height lowered by 0..10.
void gen_curve(int n, int h);
// count values in levels that crowd geometrically towards hi; writes each
// value as soon as it is drawn and ends the line with hi.
void gen_logsteps(int count, int lo, int hi);
// 1, 2, 4, ... reduced modulo h + 1 after each doubling; no draws.
void gen_power(int n, int h);
// Quadratic growth capped just under h, or a running sum modulo h; no draws.
void gen_square(int n, int h);
// n heights in h - d..h.
void gen_large(int n, int h, int d);
// n copies of h, one (trivial) draw per item: exactly gen_large(n, h, 0).
void gen_full(int n, int h);
// Heights clustered around at least ten random levels, always holding 0 and h.
void gen_levels(int n, int h);

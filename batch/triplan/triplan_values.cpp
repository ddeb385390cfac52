/*
 * Turns the three input numbers into the ordered, clamped distances the solvers combine, and holds
 * the halving cost they share.
 */
#include "triplan_values.h"

#include <iostream>

triplan_values read_triplan_values() {
    int64_t x = 0, y = 0, z = 0;
    std::cin >> x >> y >> z;

    triplan_values v;
    if (y < z) {
        const int64_t swap = y;
        y = z;
        z = swap;
    }
    v.d = wrap_sub(y, z);
    v.e = wrap_sub(x, v.d);
    if (v.d > v.e) {
        v.shorter = v.e;
        v.longer = v.d;
    } else {
        v.shorter = v.d;
        v.longer = v.e;
    }
    // e is negative when d exceeds x; without the clamp inner_short would be too.
    v.inner_long = wrap_sub(v.longer, 1) > 0 ? wrap_sub(v.longer, 1) : 0;
    v.inner_short = wrap_sub(v.shorter, 1) > 0 ? wrap_sub(v.shorter, 1) : 0;
    v.D = v.inner_long - v.inner_short;
    return v;
}

int64_t halves_plan(int64_t inner_long, int64_t twice_short) {
    if (inner_long <= twice_short) return inner_long;
    const int64_t excess = wrap_sub(inner_long, twice_short);
    // The low bit rounds the half up: 9 against 4 leaves 5, giving 4 + 2 + 1 = 7.
    return wrap_add(twice_short, wrap_add(excess >> 1, excess & 1));
}

void print_result(int64_t result) { std::cout << result; }

// The values every formula program derives from its three input numbers
// x, y, z, and the halving plan that all of them share.
#pragma once

#include <cstdint>

struct triplan_values {
    int64_t d = 0;           // |y - z|
    int64_t e = 0;           // x - d
    int64_t shorter = 0;     // smaller of d and e
    int64_t longer = 0;      // larger of d and e
    int64_t inner_short = 0; // shorter - 1, at least 0
    int64_t inner_long = 0;  // longer - 1, at least 0
    int64_t D = 0;           // inner_long - inner_short, never negative
};

// Sum, difference and double in 64-bit two's complement. Inside the
// problem's limits (|x|, |y|, |z| <= 10^18) no value the programs form comes
// near 2^63 and these are the plain operations; outside them, inputs near the
// 64-bit bounds (or past them, which the stream clamps to the bounds) would
// overflow, and the result wraps instead of being undefined.
inline int64_t wrap_add(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
inline int64_t wrap_sub(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
inline int64_t wrap_twice(int64_t a) { return wrap_add(a, a); }

// Reads x, y, z from standard input (a missing number reads as 0) and
// derives the values above. The streams are left in their default mode.
triplan_values read_triplan_values();

// The halving plan: inner_long when it is at most twice the short side,
// otherwise twice the short side plus half the excess, rounded up.
// twice_short is 2 * inner_short, passed in so that each program can form it
// its own way.
int64_t halves_plan(int64_t inner_long, int64_t twice_short);

// Prints a result as the programs do: the number alone, no line feed.
void print_result(int64_t result);

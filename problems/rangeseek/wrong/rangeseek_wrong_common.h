// What every wrong solution of the ring problem shares: the reach of one
// walker, the test of one split, the right search over splits and the binary
// search over the answer. Each wrong solution keeps in its own file only the
// step it gets wrong.
#pragma once

#include <algorithm>

namespace rangeseek_wrong {

// Largest q with q + z + min(q, z) <= T, for 0 <= z <= T.
inline long long reach(long long T, long long z) {
    long long rest = T - z;
    return std::max(rest / 2, rest - z);
}

// Whether splitting the k - 1 cells between the walkers into x and k - 1 - x
// lets both walkers finish within T steps, the far side's o cells included.
inline bool split_fits(long long T, long long k, long long x, long long o) {
    long long y = k - 1 - x;
    if (x < 0 || y < 0 || x > T || y > T) return false;
    return reach(T, x) + reach(T, y) >= o;
}

// Whether some split lets both walkers finish within T steps: the best split
// is among these few candidates.
inline bool some_split_fits(long long T, long long k, long long o) {
    long long t = T / 3;
    const long long candidates[8] = {0, k - 1, t, t + 1, k - 1 - t, k - 2 - t, T, k - 1 - T};
    for (long long x : candidates) {
        if (split_fits(T, k, x, o)) return true;
    }
    return false;
}

// The smallest T in [0, n] that feasible(T, k, o) accepts (n when none does).
template <class Feasible>
long long solve(long long n, long long k, long long o, Feasible feasible) {
    long long lo = -1, hi = n;
    while (hi - lo > 1) {
        long long mid = (lo + hi) / 2;
        if (feasible(mid, k, o))
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

} // namespace rangeseek_wrong

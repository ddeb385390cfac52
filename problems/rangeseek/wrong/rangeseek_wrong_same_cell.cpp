// Wrong: no special case for two walkers on one cell. With distance 0 no
// split of the cells between them exists, so the search never succeeds and
// prints n.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

// Largest q with q + z + min(q, z) <= T, for 0 <= z <= T.
long long reach(long long T, long long z) {
    long long rest = T - z;
    return std::max(rest / 2, rest - z);
}

// Whether splitting the k - 1 cells between the walkers into x and k - 1 - x
// lets both walkers finish within T steps, the far side's o cells included.
bool split_fits(long long T, long long k, long long x, long long o) {
    long long y = k - 1 - x;
    if (x < 0 || y < 0 || x > T || y > T) return false;
    return reach(T, x) + reach(T, y) >= o;
}

bool feasible(long long T, long long k, long long o) {
    long long t = T / 3;
    const long long candidates[8] = {0, k - 1, t, t + 1, k - 1 - t, k - 2 - t, T, k - 1 - T};
    for (long long x : candidates) {
        if (split_fits(T, k, x, o)) return true;
    }
    return false;
}

long long solve(long long n, long long k, long long o) {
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

} // namespace

int main() {
    long long n = 0, a = 0, b = 0;
    std::cin >> n >> a >> b;
    long long k = std::llabs(a - b);
    std::cout << solve(n, k, n - k - 1) << "\n";
    return 0;
}

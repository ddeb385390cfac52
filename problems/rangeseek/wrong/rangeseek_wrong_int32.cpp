// Wrong: the distance between the walkers is kept in a 32-bit int. Right for
// every ring below 2^31 cells, wrong once the distance no longer fits.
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
    if (a == b) {
        std::cout << n / 2 << "\n";
        return 0;
    }
    // The conversion keeps the distance's low 32 bits as a two's complement
    // number (C++20 defines it so), the value a contestant's int holds.
    const int32_t k = static_cast<int32_t>(std::llabs(a - b));
    std::cout << solve(n, k, n - k - 1) << "\n";
    return 0;
}

// Wrong shortcut: the cells between the walkers are always split evenly, and
// only the far side's split is searched. Often right, but an uneven split is
// sometimes strictly better.
#include "rangeseek_wrong_common.h"

#include <cstdlib>
#include <iostream>

namespace {

using namespace rangeseek_wrong;

bool even_split_fits(long long T, long long k, long long o) { return split_fits(T, k, (k - 1) / 2, o); }

} // namespace

int main() {
    long long n = 0, a = 0, b = 0;
    std::cin >> n >> a >> b;
    if (a == b) {
        std::cout << n / 2 << "\n";
        return 0;
    }
    long long k = std::llabs(a - b);
    std::cout << solve(n, k, n - k - 1, even_split_fits) << "\n";
    return 0;
}

// Wrong: no special case for two walkers on one cell. With distance 0 no
// split of the cells between them exists, so the search never succeeds and
// prints n.
#include "rangeseek_wrong_common.h"

#include <cstdlib>
#include <iostream>

using namespace rangeseek_wrong;

int main() {
    long long n = 0, a = 0, b = 0;
    std::cin >> n >> a >> b;
    long long k = std::llabs(a - b);
    std::cout << solve(n, k, n - k - 1, some_split_fits) << "\n";
    return 0;
}

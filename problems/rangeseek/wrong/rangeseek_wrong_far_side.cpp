// Wrong by one: the far side of the ring is taken to hold n - k cells, the
// second walker's own cell counted among them.
#include "rangeseek_wrong_common.h"

#include <cstdlib>
#include <iostream>

using namespace rangeseek_wrong;

int main() {
    long long n = 0, a = 0, b = 0;
    std::cin >> n >> a >> b;
    if (a == b) {
        std::cout << n / 2 << "\n";
        return 0;
    }
    long long k = std::llabs(a - b);
    std::cout << solve(n, k, n - k, some_split_fits) << "\n";
    return 0;
}

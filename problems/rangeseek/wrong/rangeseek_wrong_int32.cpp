// Wrong: the distance between the walkers is kept in a 32-bit int. Right for
// every ring below 2^31 cells, wrong once the distance no longer fits.
#include "rangeseek_wrong_common.h"

#include <cstdint>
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
    // The conversion keeps the distance's low 32 bits as a two's complement
    // number (C++20 defines it so), the value a contestant's int holds.
    const int32_t k = static_cast<int32_t>(std::llabs(a - b));
    std::cout << solve(n, k, n - k - 1, some_split_fits) << "\n";
    return 0;
}

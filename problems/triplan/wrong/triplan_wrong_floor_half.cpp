// Wrong: halves the excess of the long side rounding down instead of up, one
// too small whenever that excess is odd and the halves plan wins.
#include <algorithm>
#include <cstdint>
#include <iostream>

int main() {
    int64_t x = 0, y = 0, z = 0;
    std::cin >> x >> y >> z;
    const int64_t d = std::max(y, z) - std::min(y, z);
    const int64_t e = x - d;
    const int64_t a = std::max<int64_t>(std::min(d, e) - 1, 0);
    const int64_t b = std::max<int64_t>(std::max(d, e) - 1, 0);
    const int64_t D = b - a;
    const int64_t thirds = a + 2 * (D / 3) + D % 3;
    const int64_t halves = b <= 2 * a ? b : 2 * a + (b - 2 * a) / 2;
    std::cout << std::min(thirds, halves);
}

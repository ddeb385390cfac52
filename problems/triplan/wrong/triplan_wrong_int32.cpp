// Wrong: the whole formula in 32-bit int, which overflows once the numbers
// go past about 2 * 10^9.
#include <algorithm>
#include <iostream>

int main() {
    int x = 0, y = 0, z = 0;
    std::cin >> x >> y >> z;
    const int d = std::max(y, z) - std::min(y, z);
    const int e = x - d;
    const int a = std::max(std::min(d, e) - 1, 0);
    const int b = std::max(std::max(d, e) - 1, 0);
    const int D = b - a;
    const int thirds = a + 2 * (D / 3) + D % 3;
    const int halves = b <= 2 * a ? b : 2 * a + (b - 2 * a + 1) / 2;
    std::cout << std::min(thirds, halves);
}

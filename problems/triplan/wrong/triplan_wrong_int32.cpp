// Wrong: the whole formula in 32-bit int, which overflows once the numbers
// go past about 2 * 10^9.
//
// The overflow is the fault, so it has to come out the same under every
// compiler and flag set: each sum, difference and product is taken in 64
// bits, where it cannot overflow, and brought back to 32 bits by conversion,
// which C++20 defines as keeping the value modulo 2^32. That is exactly what
// a plain int formula gives on a machine that wraps, without undefined
// behaviour.
#include <algorithm>
#include <cstdint>
#include <iostream>

namespace {

int32_t wrap32(int64_t value) { return static_cast<int32_t>(value); }

} // namespace

int main() {
    int32_t x = 0, y = 0, z = 0;
    std::cin >> x >> y >> z;
    const int32_t d = wrap32(int64_t{std::max(y, z)} - std::min(y, z));
    const int32_t e = wrap32(int64_t{x} - d);
    const int32_t a = std::max(wrap32(int64_t{std::min(d, e)} - 1), int32_t{0});
    const int32_t b = std::max(wrap32(int64_t{std::max(d, e)} - 1), int32_t{0});
    const int32_t D = wrap32(int64_t{b} - a);
    // D / 3 lies within 2^31 / 3 either way, so its double needs no wrapping.
    const int32_t thirds = wrap32(int64_t{a} + 2 * (D / 3) + D % 3);
    const int32_t twice_a = wrap32(2 * int64_t{a});
    const int32_t halves = b <= twice_a ? b : wrap32(int64_t{twice_a} + wrap32(int64_t{b} - twice_a + 1) / 2);
    std::cout << std::min(thirds, halves);
}

// The power-of-two baseline: every item is measured on its own by cutting it
// with descending powers of two; the accepted amounts add up to its height.
// It sends no count query.
//
// Unlike the other solvers it reads the header as signed numbers, compares
// replies as whole words, and carries on after any verdict but "-1".
#include "protocol/protocol.h"

#include <cstdint>
#include <iostream>

namespace {

int32_t T = 0, n = 0, h = 0, L = 0;

// The largest power of two not above h (1 when h <= 1). The doubling test is
// made in 64 bits so that h at or above 2^30 cannot overflow it; below 2^30
// the result is the same as in 32 bits.
int32_t top_power(int32_t bound) {
    int32_t c = 1;
    while (2 * static_cast<int64_t>(c) <= bound) c *= 2;
    return c;
}

void solve() {
    int64_t sum = 0;
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t c = top_power(h); c > 0; c /= 2) {
            std::cout << "- " << i << " " << c << std::endl;
            std::string reply = hew::read_word();
            if (reply == "OK") sum += c;
            else if (reply == "-1") hew::end_run(0);
        }
    }
    std::cout << "! " << sum << std::endl;
    if (hew::read_word() == "-1") hew::end_run(0);
}

} // namespace

int main() {
    hew::setup_streams();
    std::cin >> T >> n >> h >> L;
    for (int32_t t = 0; t < T; ++t) solve();
    return 0;
}

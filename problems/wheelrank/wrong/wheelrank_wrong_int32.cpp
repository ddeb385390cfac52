// Wrong: counts inversions in 32-bit int. Six positions of up to 10^6 words
// hold trillions of inversions, far past 2^31.
//
// The running total wraps as a contestant's int does on every machine that
// wraps: each step is taken in 64 bits and brought back to 32 by
// conversion, which C++20 defines as modulo 2^32, so the wrong total is the
// same under every compiler and never undefined behaviour.
#include "wheelrank_wrong_common.h"

using namespace wheelrank_wrong;

namespace {

int32_t wrap32(int64_t value) { return static_cast<int32_t>(value); }

} // namespace

int main() {
    const std::vector<std::string> words = read_words();
    const size_t n = words.size();
    int count[6][10] = {};
    int32_t current = 0;
    for (size_t i = 0; i < n; ++i)
        for (int j = 0; j < 6; ++j) {
            const int d = words[i][j] - '0';
            for (int v = d + 1; v < 10; ++v) current = wrap32(int64_t{current} + count[j][v]);
            ++count[j][d];
        }
    // Moving the first word behind the rest: it loses the inversions with
    // smaller digits and gains one with every larger digit.
    int32_t best = current;
    for (size_t t = 1; t < n; ++t) {
        for (int j = 0; j < 6; ++j) {
            const int d = words[t - 1][j] - '0';
            for (int v = 0; v < 10; ++v) {
                if (v < d) current = wrap32(int64_t{current} - count[j][v]);
                if (v > d) current = wrap32(int64_t{current} + count[j][v]);
            }
        }
        if (current < best) best = current;
    }
    std::cout << best << '\n';
}

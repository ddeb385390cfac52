// rangeseek_2: reference solver without any search. Takes the minimum of
// the slower walker's cost over every split of both sides; the cost grows
// with k times (n - k).
#include "numeric_case.h"
#include "walk.h"

#include <algorithm>
#include <cstdint>
#include <iostream>

namespace {

std::int64_t enumerate_splits(const rangeseek::numeric_case& c) {
    std::int64_t best = rangeseek::no_split_tried;
    // n - k < 1 (o < 0; always so for a wide distance): no split is tried for
    // any x. Decided once rather than per x, so that a distance far beyond n
    // does not spin through k empty rounds.
    if (c.wide || c.o < 0) return best;
    const std::int64_t k = c.k, o = c.o;
    for (std::int64_t x = 0; x < k; ++x) {
        std::int64_t y = k - 1 - x;
        for (std::int64_t j = o; j >= 0; --j) {
            std::int64_t w = o - j;
            std::int64_t s1 = rangeseek::walk_cost(y, j);
            std::int64_t s2 = rangeseek::walk_cost(x, w);
            best = std::min(best, std::max(s1, s2));
        }
    }
    return best;
}

void solve() { rangeseek::answer_case(std::cin, std::cout, enumerate_splits); }

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    solve();
    return 0;
}

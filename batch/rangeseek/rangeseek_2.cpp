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
    // A wide distance means k >= n, so no split is tried for any x.
    if (c.wide) return best;
    const std::int64_t k = c.k, o = c.o;
    for (std::int64_t x = 0; x < k; ++x) {
        std::int64_t y = k - 1 - x;
        if (o < 0) continue; // n - k < 1: no cells on the other side to split
        for (std::int64_t j = o; j >= 0; --j) {
            std::int64_t w = o - j;
            std::int64_t s1 = rangeseek::walk_cost(y, j);
            std::int64_t s2 = rangeseek::walk_cost(x, w);
            best = std::min(best, std::max(s1, s2));
        }
    }
    return best;
}

void solve() {
    rangeseek::numeric_case c = rangeseek::read_case(std::cin);
    if (c.same) {
        std::cout << c.n / 2 << '\n';
        return;
    }
    std::cout << enumerate_splits(c) << '\n';
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    solve();
    return 0;
}

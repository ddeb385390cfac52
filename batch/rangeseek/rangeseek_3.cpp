// rangeseek_3: reference solver. The same binary search as rangeseek_1, but
// each trial value is tested on every split of the k - 1 cells between the
// walkers; the cost grows with k times log n.
#include "numeric_case.h"
#include "search.h"
#include "walk.h"

#include <cstdint>
#include <iostream>

namespace {

bool feasible(const rangeseek::numeric_case& c, const rangeseek::search_step& s) {
    const std::int64_t k = c.k, T = s.T;
    for (std::int64_t x = 0; x < k; ++x) {
        if (rangeseek::split_finishes(T, k, x, c.o)) return true;
    }
    return false;
}

std::int64_t search_by_scan(const rangeseek::numeric_case& c) {
    return rangeseek::search_least(c, feasible);
}

void solve() { rangeseek::answer_case(std::cin, std::cout, search_by_scan); }

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    solve();
    return 0;
}

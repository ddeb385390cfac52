// rangeseek_1: binary search over the number of steps; each trial value is
// tested on eight candidate splits only, so the running time depends on n
// only through the number of search steps.
#include "numeric_case.h"
#include "search.h"
#include "walk.h"

#include <cstdint>
#include <iostream>

namespace {

// The best split is at an end of the admissible range of x (0 or k - 1 - T
// at the low end, k - 1 or T at the high end) or next to a point where
// reach(T, .) changes slope, for x (t, t + 1) or for y (k - 1 - t, k - 2 - t).
bool feasible(const rangeseek::numeric_case& c, const rangeseek::search_step& s) {
    const std::int64_t k = c.k, T = s.T;
    const std::int64_t t = rangeseek::sum_over(s, 6); // floor(T / 3)
    const std::int64_t candidates[8] = {0, k - 1, t, t + 1, k - 1 - t, k - 2 - t, T, k - 1 - T};
    for (std::int64_t x : candidates) {
        // 0 <= x <= k - 1 in one unsigned comparison.
        if (static_cast<std::uint64_t>(x) >= static_cast<std::uint64_t>(k)) continue;
        if (rangeseek::split_finishes(T, k, x, c.o)) return true;
    }
    return false;
}

std::int64_t search_by_candidates(const rangeseek::numeric_case& c) {
    return rangeseek::search_least(c, feasible);
}

void solve() { rangeseek::answer_case(std::cin, std::cout, search_by_candidates); }

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    solve();
    return 0;
}

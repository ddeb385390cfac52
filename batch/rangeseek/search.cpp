#include "search.h"

namespace rangeseek {

std::int64_t sum_over(const search_step& s, std::uint64_t divisor) {
    std::uint64_t total = static_cast<std::uint64_t>(s.lo) + static_cast<std::uint64_t>(s.hi);
    return static_cast<std::int64_t>(total / divisor);
}

std::int64_t search_least(const numeric_case& c, feasible_fn feasible) {
    if (c.wide) {
        if (c.n <= 0) return c.n;
        std::uint64_t least = c.distance / 2; // least T with 2T >= k - 1
        return least < static_cast<std::uint64_t>(c.n) ? static_cast<std::int64_t>(least) : c.n;
    }
    std::int64_t lo = -1, hi = c.n;
    // hi - lo > 1, without forming hi - lo (it overflows for hi = INT64_MAX).
    while (hi > lo && static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) > 1) {
        search_step s{lo, hi, 0};
        s.T = sum_over(s, 2);
        if (feasible(c, s))
            hi = s.T;
        else
            lo = s.T;
    }
    return hi;
}

} // namespace rangeseek

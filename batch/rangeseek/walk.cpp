#include "walk.h"

#include <algorithm>

namespace rangeseek {

namespace {

std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
    std::int64_t s = 0;
    if (__builtin_add_overflow(a, b, &s)) return INT64_MAX; // both operands are non-negative here
    return s;
}

} // namespace

std::int64_t walk_cost(std::int64_t p, std::int64_t q) {
    return saturating_add(saturating_add(p, q), std::min(p, q));
}

std::int64_t reach(std::int64_t T, std::int64_t z) {
    std::int64_t rest = T - z;
    // rest - z rather than T - 2 * z: 2 * z may not fit, the difference does.
    return std::max(rest / 2, rest - z);
}

bool reaches_cover(std::int64_t T, std::int64_t x, std::int64_t y, std::int64_t o) {
    // Each reach is non-negative, so a saturated sum still compares with o
    // exactly as the true sum would.
    return saturating_add(reach(T, y), reach(T, x)) >= o;
}

bool split_finishes(std::int64_t T, std::int64_t k, std::int64_t x, std::int64_t o) {
    const std::int64_t y = k - 1 - x;
    if (x > T || y > T) return false;
    return reaches_cover(T, x, y, o);
}

} // namespace rangeseek

// The binary search for the least feasible number of steps, shared by the
// solvers that test one trial value per search step.
#pragma once

#include "numeric_case.h"

#include <cstdint>

namespace rangeseek {

// One search step: the bounds and the trial value T = (lo + hi) / 2.
struct search_step {
    std::int64_t lo;
    std::int64_t hi;
    std::int64_t T;
};

// (lo + hi) / divisor, truncated. Inside the search lo + hi >= 0, so the sum
// is formed exactly in unsigned arithmetic (it may exceed INT64_MAX for n
// beyond 4.6 * 10^18).
std::int64_t sum_over(const search_step& s, std::uint64_t divisor);

using feasible_fn = bool (*)(const numeric_case& c, const search_step& s);

// lo <- -1, hi <- n; while hi - lo > 1: T <- (lo + hi) / 2, hi <- T when
// feasible, else lo <- T. Returns hi. Needs c.same false. For a wide
// distance (k beyond INT64_MAX) the result is the one the search would reach:
// there k >= n, so o < 0 and T is feasible exactly when k - 1 <= 2T.
std::int64_t search_least(const numeric_case& c, feasible_fn feasible);

} // namespace rangeseek

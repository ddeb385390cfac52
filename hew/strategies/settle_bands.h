// The settling band sweep: the tallest item is cut in coarse steps and its
// count asked after each step; every item its count newly takes in is settled
// at once (brought down level with it by unit cuts), and the units this took
// give the item's mark. The sum is formed from the marks alone, with no second
// count pass and no fine sweep.
#pragma once

#include "protocol/protocol.h"

#include <cstdint>

namespace hew {

// In which order the items taken in by one coarse step are settled.
enum class settle_order {
    // From the lowest of them up to the highest; every one is settled.
    lowest_first,
    // From the highest down, going on to the next only while it lies below
    // the count that ended the last settling.
    highest_first,
};

// One test case with the given coarse step (at least 1 when h > 0). Needs
// n >= 1. Returns the sum to answer.
uint64_t settle_bands(uint32_t n, uint32_t h, uint32_t step, settle_order order);

// The step of the settling band solvers: the square root of h / n, truncated.
// 0 when h < n; n must be at least 1.
uint32_t settle_step_size(uint32_t n, uint32_t h);

// The whole per-test-case procedure of a settling band solver for this header.
// Where the step would be 0 (h < n) a coarse cut could never make progress,
// so the plain unit sweep measures the items instead; with no items the sum
// is 0 and nothing is sent.
case_solver settle_bands_solver(const header& hd, settle_order order);

} // namespace hew

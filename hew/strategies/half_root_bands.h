// The half-root band strategy: a band sweep with a step of the square root of
// h / 2 that leaves the top item's remainder in place, so every item ends in
// one of the two lowest bands; a second count pass and a unit sweep of the
// tallest item then measure what is left.
#pragma once

#include <cstdint>

namespace hew {

// floor(sqrt(floor(h / 2))), 0 when h <= 1.
uint32_t half_root_step(uint32_t h);

// One test case with the given step (at least 1). A refused alignment cut ends
// the run with status 1. With n = 0 it sends nothing and returns 0.
uint64_t half_root_bands(uint32_t n, uint32_t h, uint32_t s);

} // namespace hew

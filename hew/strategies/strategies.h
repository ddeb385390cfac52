// The complete strategies of the cutting problem. Each one solves one test
// case: it sends its count queries and cuts and returns the sum to answer
// (the caller answers it). A stop signal ends the run with status 0.
#pragma once

#include <cstdint>

namespace hew {

// Orders the items by one count query each, then sweeps the tallest one unit
// at a time. With n = 0 it sends nothing and returns 0.
uint64_t unit_sweep(uint32_t n, uint32_t h);

// Every item cut by top, top / 2, ..., 1, with top = top_power(h) found once
// per run.
uint64_t halving_cuts(uint32_t n, uint32_t top);

// Every item measured by the doubling probe; no cut at all when h = 0.
uint64_t doubling_probe(uint32_t n, uint32_t h);

// The square-root band step: floor(sqrt(h)) in double precision.
uint32_t root_step(uint32_t h);

// A band sweep with step s = root_step(h), then a unit sweep of what is left.
// A refused alignment cut ends the run with status 1. With n = 0 it sends
// nothing and returns 0.
uint64_t root_bands(uint32_t n, uint32_t h, uint32_t s);

// The proportional band step floor(2h / n). 2h is formed in 64 bits (it
// cannot wrap), the quotient is capped at 2^32 - 1, and a quotient of 0
// (2h < n, or n = 0) gives 1, so that every cut makes progress.
uint32_t proportional_step(uint32_t n, uint32_t h);

// A band sweep with the given step, then every item measured by halving cuts
// from the largest power of two not above step. A refused alignment cut ends
// the run with status 1. With n = 0 it sends nothing and returns 0.
uint64_t step_bands(uint32_t n, uint32_t h, uint32_t step);

// Every item cut by 1 until refused or until h units were accepted.
uint64_t unit_cuts(uint32_t n, uint32_t h);

} // namespace hew

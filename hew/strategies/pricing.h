// The adaptive solver's cost model: each strategy priced from n and h by the
// number of messages it sends per test case, the cheapest chosen once per run,
// and two tuned (n, L) regions where the doubling probe runs instead.
#pragma once

#include <array>
#include <cstdint>

namespace hew {

// Indices 0..3 are the priced strategies in table order (lower wins a tie).
enum class strategy { unit_sweep = 0, halving_cuts = 1, root_bands = 2, step_bands = 3, doubling_probe = 4 };

using cost_table = std::array<int32_t, 4>;

// A cost in floating point taken to a signed 32-bit value: truncated toward
// zero; minus infinity, NaN and anything below the range give INT32_MIN,
// anything above gives INT32_MAX.
int32_t to_cost(double value);

// The four costs. c0 = n + 2h is formed in 64 bits and capped at INT32_MAX
// rather than wrapping negative. n = 0 prices c3 with q = 1.
cost_table price_strategies(uint32_t n, uint32_t h);

// The cheapest strategy (ties to the lower index), or doubling_probe when
// n = 350 and L <= 6000, or n = 300 and L <= 5000.
strategy select_strategy(uint32_t n, uint32_t h, uint32_t L);

} // namespace hew

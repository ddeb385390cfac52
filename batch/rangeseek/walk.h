// Costs of covering cells on both sides of a walker's start.
#pragma once

#include <cstdint>

namespace rangeseek {

// Steps a walker needs to cover p cells on one side of its start and q on
// the other: p + q + min(p, q). p, q >= 0. Saturates at INT64_MAX, which
// only inputs far beyond 10^18 could reach; every comparison the solvers make
// against it then comes out as it would with the exact value.
std::int64_t walk_cost(std::int64_t p, std::int64_t q);

// The largest q with walk_cost(z, q) <= T, for 0 <= z <= T:
// max((T - z) / 2, T - 2z).
std::int64_t reach(std::int64_t T, std::int64_t z);

// reach(T, y) + reach(T, x) >= o, for 0 <= x, y <= T, decided exactly even
// where the sum would not fit in 64 bits.
bool reaches_cover(std::int64_t T, std::int64_t x, std::int64_t y, std::int64_t o);

// Whether the split of the k - 1 cells between the walkers into x and
// y = k - 1 - x (0 <= x <= k - 1) finishes within T steps: neither share is
// beyond T, and what the two walkers reach on the other side covers o.
bool split_finishes(std::int64_t T, std::int64_t k, std::int64_t x, std::int64_t o);

} // namespace rangeseek

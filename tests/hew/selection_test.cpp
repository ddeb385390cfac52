// The cost model and the choice it makes, on the worked rows, the tie, the
// h = 0 and h = 1 ends, the tuned override boundaries, and the inputs
// outside the model's range that must neither crash nor wrap.
#include "strategies/pricing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using hew::strategy;
constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
constexpr int32_t highest = std::numeric_limits<int32_t>::max();

struct selection_row {
    uint32_t n, h, L;
    std::optional<hew::cost_table> costs; // checked when given
    strategy chosen;
};

const char* name_of(strategy s) {
    switch (s) {
    case strategy::unit_sweep: return "unit_sweep";
    case strategy::halving_cuts: return "halving_cuts";
    case strategy::root_bands: return "root_bands";
    case strategy::step_bands: return "step_bands";
    case strategy::doubling_probe: return "doubling_probe";
    }
    return "?";
}

TEST(selection, table_of_cases) {
    const uint32_t L = 100000; // outside both tuned regions
    const selection_row rows[] = {
        {1, 1, L, hew::cost_table{3, 0, 7, 5}, strategy::halving_cuts},
        {10, 4, L, hew::cost_table{18, 20, 40, 30}, strategy::unit_sweep},
        {8, 4, L, hew::cost_table{16, 16, 34, 24}, strategy::unit_sweep}, // tie: lower index
        {1000, 100, L, hew::cost_table{1200, 6643, 3046, 3000}, strategy::unit_sweep},
        {2, 1000000000, L, hew::cost_table{2000000002, 59, 126527, 95}, strategy::halving_cuts},
        {1000, 10000, L, hew::cost_table{21000, 13287, 3413, 7326}, strategy::root_bands},
        {100, 1000000, L, hew::cost_table{2000100, 1993, 4319, 1743}, strategy::step_bands},
        // h = 0: log2 gives minus infinity, taken as the lowest cost; index 1 wins the tie.
        {5, 0, L, hew::cost_table{5, lowest, lowest, 15}, strategy::halving_cuts},
        {1, 0, L, hew::cost_table{1, lowest, lowest, 3}, strategy::halving_cuts},
        // h = 1: c1 = 0 wins for any n.
        {1000, 1, L, std::nullopt, strategy::halving_cuts},
        // 2h < n: the quotient 0 is priced as 1, so c3 = 3n and the sweep wins.
        {10, 3, L, hew::cost_table{16, 15, 38, 30}, strategy::halving_cuts},
        {100, 40, L, hew::cost_table{180, 532, 330, 300}, strategy::unit_sweep},
        // The tuned regions are keyed on n first, then on L.
        {300, 1000000000, 5000, std::nullopt, strategy::doubling_probe},
        {300, 1000000000, 5001, hew::cost_table{2000000300, 8969, 127421, 7723}, strategy::step_bands},
        {300, 1000000000, 6000, std::nullopt, strategy::step_bands},
        {350, 1000000000, 6000, std::nullopt, strategy::doubling_probe},
        {350, 1000000000, 6001, std::nullopt, strategy::step_bands},
        {350, 1000000000, 5000, std::nullopt, strategy::doubling_probe},
        {301, 1000000000, 1, std::nullopt, strategy::step_bands},
        {349, 1000000000, 1, std::nullopt, strategy::step_bands},
        {300, 4, 0, std::nullopt, strategy::doubling_probe}, // overrides even the sweep
        // Outside the model's range: n = 0 prices without dividing by zero
        // (0 * log2(0) is NaN, taken as the lowest cost) ...
        {0, 0, L, hew::cost_table{0, lowest, lowest, 0}, strategy::halving_cuts},
        {0, 7, L, std::nullopt, strategy::halving_cuts},
        // ... and n + 2h beyond 2^31 is capped instead of wrapping to a cheap sweep.
        {2, 2147483647, L, std::nullopt, strategy::halving_cuts},
        {1, 4294967295u, L, std::nullopt, strategy::halving_cuts},
    };
    for (const selection_row& row : rows) {
        SCOPED_TRACE(testing::Message() << "n=" << row.n << " h=" << row.h << " L=" << row.L);
        if (row.costs) {
            EXPECT_EQ(hew::price_strategies(row.n, row.h), *row.costs);
        }
        EXPECT_STREQ(name_of(hew::select_strategy(row.n, row.h, row.L)), name_of(row.chosen));
    }
    EXPECT_EQ(hew::price_strategies(2, 2147483647)[0], highest);
    EXPECT_EQ(hew::price_strategies(1, 4294967295u)[0], highest);
}

TEST(selection, cost_conversion_truncates_and_maps_the_ends) {
    const struct { double in; int32_t out; } rows[] = {
        {7.99, 7}, {-2.7, -2}, {0.0, 0}, {2147483647.5, highest},
        {-INFINITY, lowest}, {INFINITY, highest}, {NAN, lowest}, {-3e10, lowest}, {3e10, highest},
    };
    for (const auto& row : rows) EXPECT_EQ(hew::to_cost(row.in), row.out) << row.in;
}

} // namespace

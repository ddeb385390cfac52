// Seeded random runs of every strategy through the judge: every answer must
// be the sum of the initial heights, and every test case must stay within the
// strategy's message bound. Also the big run the adaptive solver is built
// for, and inputs at the edges of what the header may hold.
#include "play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace {

using namespace hew_tests;

uint64_t floor_log2(uint64_t v) {
    uint64_t k = 0;
    while (v > 1) v /= 2, ++k;
    return k;
}

uint64_t top_power_of(uint64_t bound) { return uint64_t{1} << floor_log2(std::max<uint64_t>(bound, 1)); }

// The most messages a strategy may send for one test case of these heights.
using message_bound = std::function<uint64_t(uint32_t n, uint32_t h, const std::vector<uint32_t>& heights)>;

uint64_t unit_sweep_bound(uint32_t n, uint32_t h, const std::vector<uint32_t>&) { return n + 2ull * h; }

uint64_t halving_bound(uint32_t n, uint32_t h, const std::vector<uint32_t>&) {
    return n * (floor_log2(std::max<uint32_t>(h, 1)) + 1);
}

uint64_t probe_bound(uint32_t, uint32_t h, const std::vector<uint32_t>& heights) {
    if (h == 0) return 0;
    uint64_t total = 0;
    for (uint32_t x : heights) total += 2 * (floor_log2(std::max<uint32_t>(x, 1)) + 1) + 1;
    return total;
}

uint64_t unit_cuts_bound(uint32_t, uint32_t h, const std::vector<uint32_t>& heights) {
    uint64_t total = 0;
    for (uint32_t x : heights) total += x == h ? h : x + 1;
    return total;
}

// Count pass, coarse cuts and queries, remainder descent, alignment, second
// pass and fine sweep; the fine sweep's limit is h / s.
uint64_t root_bands_bound(uint32_t n, uint32_t h, const std::vector<uint32_t>&) {
    uint64_t s = std::max<uint64_t>(static_cast<uint64_t>(std::sqrt(static_cast<double>(h))), 1);
    return n + 2 * (h / s + 1) + floor_log2(s) + 1 + n + n + 2 * (s + 1);
}

uint64_t step_bands_bound(uint32_t n, uint32_t h, const std::vector<uint32_t>&) {
    uint64_t step = std::max<uint64_t>(2ull * h / n, 1);
    uint64_t descent = floor_log2(top_power_of(step)) + 1;
    return n + 2 * (h / step + 1) + descent + n + n * descent;
}

struct strategy_runs {
    const char* label;
    std::vector<std::string> solver;
    message_bound bound;
};

std::vector<uint32_t> random_heights(std::mt19937& rng, uint32_t n, uint32_t h) {
    std::vector<uint32_t> heights(n);
    std::uniform_int_distribution<uint32_t> any(0, h);
    int shape = std::uniform_int_distribution<int>(0, 3)(rng);
    // Few distinct values (many ties) and heights at h are where the
    // bookkeeping of the sweeps is most fragile.
    std::vector<uint32_t> few = {0, h, any(rng), any(rng)};
    for (uint32_t& x : heights) {
        if (shape == 0) x = any(rng);
        else if (shape == 1) x = few[std::uniform_int_distribution<size_t>(0, few.size() - 1)(rng)];
        else if (shape == 2) x = h - std::min(h, std::uniform_int_distribution<uint32_t>(0, 3)(rng));
        else x = std::min(h, std::uniform_int_distribution<uint32_t>(0, 3)(rng));
    }
    return heights;
}

TEST(scenarios, random_runs_of_every_strategy) {
    const strategy_runs strategies[] = {
        {"unit_sweep", deliverable("hew_fixed_b"), unit_sweep_bound},
        {"halving_cuts", deliverable("hew_fixed_d"), halving_bound},
        {"doubling_probe", strategy_alone("doubling_probe"), probe_bound},
        {"root_bands", strategy_alone("root_bands"), root_bands_bound},
        {"step_bands", deliverable("hew_fixed_a"), step_bands_bound},
        {"unit_cuts", deliverable("hew_fixed_c"), unit_cuts_bound},
    };
    const uint32_t bounds[] = {0, 1, 2, 3, 4, 9, 16, 31, 100, 1000};
    std::mt19937 rng(20261215);
    for (const strategy_runs& s : strategies) {
        for (int run = 0; run < 8; ++run) {
            uint32_t n = std::uniform_int_distribution<uint32_t>(1, 9)(rng);
            uint32_t h = bounds[std::uniform_int_distribution<size_t>(0, std::size(bounds) - 1)(rng)];
            heights_list cases;
            for (int t = 0; t < 3; ++t) cases.push_back(random_heights(rng, n, h));
            SCOPED_TRACE(testing::Message() << s.label << " n=" << n << " h=" << h);
            judge::run_report report = play(s.solver, n, h, 1000000, cases);
            ASSERT_TRUE(report.passed()) << describe(report);
            for (size_t t = 0; t < cases.size(); ++t) {
                EXPECT_LE(report.cases[t].messages, s.bound(n, h, cases[t])) << "case " << t + 1;
            }
        }
    }
}

TEST(scenarios, exact_message_counts) {
    // halving cuts: n * (floor(log2 h) + 1) whatever the heights.
    for (uint32_t h : {0u, 1u, 2u, 7u, 8u, 1000u, 1024u}) {
        judge::run_report report = play(deliverable("hew_fixed_d"), 3, h, 1000, {{0, h, h / 2}});
        ASSERT_TRUE(report.passed()) << describe(report);
        EXPECT_EQ(report.cases[0].messages, halving_bound(3, h, {})) << "h=" << h;
    }
    // unit sweep: n queries, then H + 1 cuts and H queries for a top item of
    // height H < h, or h cuts and h - 1 queries when it is h high.
    const struct { uint32_t h; std::vector<uint32_t> heights; uint64_t messages; } sweeps[] = {
        {10, {4, 2, 4, 0}, 4 + 5 + 4},
        {10, {10, 2, 3}, 3 + 10 + 9},
        {5, {0, 0}, 2 + 1},
        {0, {0, 0, 0}, 3},
        {6, {6, 6, 6}, 3 + 6 + 5}, // all equal: no growth, sum n * H
    };
    for (const auto& c : sweeps) {
        uint32_t n = static_cast<uint32_t>(c.heights.size());
        judge::run_report report = play(deliverable("hew_fixed_b"), n, c.h, 1000, {c.heights});
        ASSERT_TRUE(report.passed()) << describe(report);
        EXPECT_EQ(report.cases[0].messages, c.messages) << "h=" << c.h;
    }
}

TEST(scenarios, adaptive_solver_on_a_thousand_items_up_to_a_billion) {
    const uint32_t n = 1000, h = 1000000000;
    std::mt19937 rng(7);
    heights_list cases(2);
    for (auto& heights : cases) {
        heights.resize(n);
        for (uint32_t& x : heights) x = std::uniform_int_distribution<uint32_t>(0, h)(rng);
    }
    cases[1][17] = h; // a top item at h ends the coarse loop without a refusal
    // The cost model picks step_bands here, pricing it at c3 = 23953 messages;
    // with step 2000000 it sends n count queries, about 1000 coarse messages,
    // up to n alignment cuts and 21 halving cuts per item: about 24000. The
    // limit is the worst case of that count (24023); halving_cuts alone
    // would need 30000, unit_sweep two billion.
    judge::judge_options options;
    options.message_limit = step_bands_bound(n, h, {});
    options.wall_seconds = 60;
    judge::run_report report = play(deliverable("hew_adaptive"), n, h, 100000, cases, options);
    ASSERT_TRUE(report.passed()) << describe(report);
    for (const auto& c : report.cases) EXPECT_GE(c.messages, n * 21u + n); // count pass and final descent
}

TEST(scenarios, adaptive_solver_in_each_region_of_the_cost_model) {
    // One run per choice the cost model can make, the tuned regions included.
    const struct { const char* label; uint32_t n, h; int64_t L; } runs[] = {
        {"unit_sweep", 10, 4, 100000},
        {"halving_cuts", 2, 1000000000, 100000},
        {"halving_cuts with h = 0", 5, 0, 100000},
        {"root_bands", 40, 900, 100000},
        {"step_bands", 100, 1000000, 100000},
        {"doubling_probe, n = 300", 300, 1000000000, 5000},
        {"doubling_probe, n = 350", 350, 1000, 6000},
    };
    std::mt19937 rng(99);
    for (const auto& r : runs) {
        SCOPED_TRACE(r.label);
        heights_list cases;
        for (int t = 0; t < 2; ++t) cases.push_back(random_heights(rng, r.n, r.h));
        judge::judge_options options;
        options.message_limit = 10000000;
        options.wall_seconds = 60;
        judge::run_report report = play(deliverable("hew_adaptive"), r.n, r.h, r.L, cases, options);
        EXPECT_TRUE(report.passed()) << describe(report);
    }
}

TEST(scenarios, header_values_that_would_break_a_naive_build) {
    // Items of heights 2^31 and up: powers of two are found in 64 bits, so no
    // endless doubling and no cut of 0.
    const uint32_t big = 4000000000u;
    const heights_list tall = {{big, 2147483648u, 0, 4294967295u}, {1, 2147483647u, big, 3}};
    const struct { const char* label; std::vector<std::string> solver; uint32_t h; } runs[] = {
        {"halving_cuts", deliverable("hew_fixed_d"), 4294967295u},
        {"doubling_probe", strategy_alone("doubling_probe"), 4294967295u},
        {"step_bands", deliverable("hew_fixed_a"), 4294967295u}, // 2h wraps in 32 bits
        {"adaptive (n + 2h past 2^31 must not make the sweep look cheap)", deliverable("hew_adaptive"), 4294967295u},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.label);
        judge::run_report report = play(r.solver, 4, r.h, 100000, tall);
        EXPECT_TRUE(report.passed()) << describe(report);
        for (const auto& c : report.cases) EXPECT_LE(c.messages, 4u * 2 * 33);
    }
    // hew_fixed_a with 0 < 2h < n: the step would be 0; it is taken as 1.
    judge::run_report report = play(deliverable("hew_fixed_a"), 9, 3, 100000, {{3, 0, 1, 2, 3, 0, 0, 1, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 1}});
    EXPECT_TRUE(report.passed()) << describe(report);
}

} // namespace

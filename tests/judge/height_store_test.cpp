// The block store against a plain scan, over random cuts with
// many ties (heights drawn from a small range).
#include "height_store.h"

#include <gtest/gtest.h>
#include <random>

namespace {

uint32_t scan_count(const std::vector<uint32_t>& heights, uint32_t item) {
    uint32_t count = 0;
    for (uint32_t h : heights) count += h >= heights[item - 1];
    return count;
}

TEST(height_store, agrees_with_a_scan_through_random_cuts) {
    std::mt19937 rng(12345);
    for (uint32_t n : {1u, 2u, 7u, 60u}) {
        std::vector<uint32_t> heights(n);
        for (auto& h : heights) h = rng() % 6;
        judge::height_store store;
        judge::store_reset(store, heights);
        for (int step = 0; step < 2000; ++step) {
            uint32_t item = 1 + rng() % n;
            if (rng() % 2) {
                ASSERT_EQ(judge::count_at_least(store, item), scan_count(heights, item)) << "n " << n;
            } else {
                uint64_t amount = 1 + rng() % 4;
                bool fits = amount <= heights[item - 1];
                ASSERT_EQ(judge::try_cut(store, item, amount), fits) << "n " << n;
                if (fits) heights[item - 1] -= static_cast<uint32_t>(amount);
            }
        }
        // A reset starts from the given heights, whatever came before.
        judge::store_reset(store, std::vector<uint32_t>(n, 3));
        EXPECT_EQ(judge::count_at_least(store, 1), n);
    }
}

// Thousands of items, so that keys cross many blocks: cuts pile them up at
// low heights (blocks there split) and empty the blocks of the high ones.
TEST(height_store, agrees_with_a_scan_when_cuts_move_keys_across_blocks) {
    std::mt19937 rng(777);
    for (uint32_t range : {6u, 1000000u}) {
        const uint32_t n = 3000;
        std::vector<uint32_t> heights(n);
        for (auto& h : heights) h = rng() % range;
        judge::height_store store;
        judge::store_reset(store, heights);
        for (int step = 0; step < 20000; ++step) {
            uint32_t item = 1 + rng() % n;
            if (step % 3 == 0) {
                ASSERT_EQ(judge::count_at_least(store, item), scan_count(heights, item)) << "range " << range;
            } else {
                uint64_t amount = 1 + rng() % (heights[item - 1] + 1);
                ASSERT_TRUE(judge::try_cut(store, item, amount) == (amount <= heights[item - 1]));
                if (amount <= heights[item - 1]) heights[item - 1] -= static_cast<uint32_t>(amount);
            }
        }
        for (uint32_t item = 1; item <= n; ++item) ASSERT_EQ(judge::count_at_least(store, item), scan_count(heights, item));
    }
}

} // namespace

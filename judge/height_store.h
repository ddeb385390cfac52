// The judge's view of one test case: the current height of every item, kept
// in an order-statistics tree over (height, item) pairs so that both a count
// query and a cut cost O(log n) even on runs of a million messages.
#pragma once

#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <functional>
#include <utility>
#include <vector>

namespace judge {

using height_key = std::pair<uint32_t, uint32_t>; // (current height, item 1..n)

using height_tree = __gnu_pbds::tree<height_key, __gnu_pbds::null_type, std::less<height_key>,
                                     __gnu_pbds::rb_tree_tag,
                                     __gnu_pbds::tree_order_statistics_node_update>;

struct height_store {
    std::vector<uint32_t> height; // current height of item i at position i - 1
    height_tree tree;             // the same heights, ordered
};

// Starts a test case: the current heights become the initial ones.
void store_reset(height_store& store, const std::vector<uint32_t>& initial);

// Number of items whose current height is at least that of item (1..n).
uint32_t count_at_least(const height_store& store, uint32_t item);

// Lowers item (1..n) by amount when it is at least that high; false, and
// nothing changes, otherwise.
bool try_cut(height_store& store, uint32_t item, uint64_t amount);

} // namespace judge

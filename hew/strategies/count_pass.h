// The count pass: one count query per item, sorted so that the tallest items
// come first. Every strategy that watches counts starts from this list.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace hew {

// One reply of the count pass. position is 0-based (item number - 1).
struct count_pair {
    uint32_t count = 0;
    uint32_t position = 0;
};

// The sorted count pass: ascending by count, then by position. Its first pair
// is the top item, the lowest-numbered of the tallest items; its count is the
// number of items that share the greatest height.
using tall_order = std::vector<count_pair>;

// Asks the count of every item 1..n in item order, except the position named
// by skip, and sorts the replies. A stop signal ends the run with status 0.
tall_order collect_counts(uint32_t n, std::optional<uint32_t> skip = std::nullopt);

} // namespace hew

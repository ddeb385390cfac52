/*
 * Builds the sorted list with one blocking query per item, leaving n - 1 entries when skip names a
 * valid position.
 */
#include "strategies/count_pass.h"

#include "protocol/protocol.h"

#include <algorithm>

namespace hew {

tall_order collect_counts(uint32_t n, std::optional<uint32_t> skip) {
    tall_order order;
    order.reserve(n);
    for (uint32_t position = 0; position < n; ++position) {
        if (skip && *skip == position) continue;
        order.push_back({count_or_stop(position + 1), position});
    }
    std::sort(order.begin(), order.end(), [](const count_pair& a, const count_pair& b) {
        // Positions are unique, so no two entries compare equal and std::sort gives one fixed
        // order.
        return a.count != b.count ? a.count < b.count : a.position < b.position;
    });
    return order;
}

} // namespace hew

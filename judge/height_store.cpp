#include "height_store.h"

namespace judge {

void store_reset(height_store& store, const std::vector<uint32_t>& initial) {
    store.height = initial;
    store.tree.clear();
    for (uint32_t i = 0; i < initial.size(); ++i) store.tree.insert({initial[i], i + 1});
}

uint32_t count_at_least(const height_store& store, uint32_t item) {
    // Items are numbered from 1, so (h, 0) sorts before every item of height h.
    height_key below{store.height[item - 1], 0};
    return static_cast<uint32_t>(store.tree.size() - store.tree.order_of_key(below));
}

bool try_cut(height_store& store, uint32_t item, uint64_t amount) {
    uint32_t& h = store.height[item - 1];
    if (amount > h) return false;
    store.tree.erase({h, item});
    h -= static_cast<uint32_t>(amount);
    store.tree.insert({h, item});
    return true;
}

} // namespace judge

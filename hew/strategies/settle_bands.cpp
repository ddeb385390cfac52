#include "strategies/settle_bands.h"

#include "protocol/protocol.h"
#include "strategies/count_pass.h"
#include "strategies/descents.h"
#include "strategies/settle_item.h"
#include "strategies/strategies.h"

#include <algorithm>
#include <vector>

namespace hew {

namespace {

// Per test case: the count pass, each item's mark, and how far the top item
// has been cut.
struct settle_state {
    tall_order tall; // the sorted count pass
    std::vector<uint32_t> marks;
    uint32_t progress = 0;
};

// Settles entry idx of the count pass; its mark is the amount cut from the
// top item less the units the settling took. Returns the count that ended it.
uint32_t settle_entry(settle_state& st, uint32_t idx) {
    const count_pair& e = st.tall[idx];
    settle_outcome done = settle_item(e.position, e.count);
    st.marks[e.position] = st.progress - done.units;
    return done.count;
}

// Settles entries taken in by one coarse step, [p, y) of the count pass, and
// returns the count of the last one settled: the top item's known count now.
uint32_t settle_step(settle_state& st, uint32_t p, uint32_t y, settle_order order) {
    // A consistent judge never counts more than n items; the bound only keeps
    // the list index safe.
    const uint32_t end = std::min<uint32_t>(y, static_cast<uint32_t>(st.tall.size()));
    uint32_t last = y;
    if (order == settle_order::lowest_first) {
        // The last one settled then stands level with the top item, so the
        // count it ends with is the top item's reply y again.
        for (uint32_t idx = end; idx > p; --idx) last = settle_entry(st, idx - 1);
        return last;
    }
    for (uint32_t idx = p; idx < end; ++idx) {
        last = settle_entry(st, idx);
        if (idx + 1 >= last) break;
    }
    return last;
}

} // namespace

uint64_t settle_bands(uint32_t n, uint32_t h, uint32_t step, settle_order order) {
    settle_state st;
    st.tall = collect_counts(n);
    st.marks.assign(n, 0);
    const uint32_t top = st.tall[0].position;
    uint32_t p = st.tall[0].count;

    while (h > 0) {
        if (!cut_or_stop(top + 1, step)) {
            // Less than a step left on the top item: cut it off unit by unit.
            st.progress += static_cast<uint32_t>(unit_descent(top + 1, h));
            break;
        }
        st.progress += step;
        if (st.progress == h) break;
        const uint32_t y = count_or_stop(top + 1);
        p = y > p ? settle_step(st, p, y, order) : y;
        if (st.progress >= h) break;
    }

    // Items never settled (the tallest ones, and any the top item's count
    // never took in) keep mark 0 and count the whole progress.
    st.marks[top] = 0;
    uint64_t sum = 0;
    for (uint32_t mark : st.marks) sum += static_cast<uint32_t>(st.progress - mark);
    return sum;
}

uint32_t settle_step_size(uint32_t n, uint32_t h) {
    return root_step(h / n);
}

case_solver settle_bands_solver(const header& hd, settle_order order) {
    const uint32_t n = hd.n, h = hd.h;
    if (n == 0) return [] { return uint64_t{0}; };
    const uint32_t step = settle_step_size(n, h);
    if (step == 0) return [n, h] { return unit_sweep(n, h); };
    return [n, h, step, order] { return settle_bands(n, h, step, order); };
}

} // namespace hew

#include "strategies/band_sweep.h"

#include "protocol/protocol.h"
#include "strategies/descents.h"

namespace hew {

band_outcome band_sweep(const tall_order& order, uint32_t n, uint32_t h, uint32_t step,
                        band_rules rules) {
    if (step == 0) step = 1;
    band_outcome out;
    out.levels.assign(n, 0);
    const uint32_t top = order.front().position;
    uint32_t p = order.front().count;
    uint32_t progress = 0;

    // Coarse loop: the top item loses step at a time; every rise of its count
    // names the items whose band has just been reached. The loop is bounded
    // by the amount cut from the top item, or by the number of accepted cuts.
    uint32_t measure = 0;
    while (measure < h) {
        cut_result r = cut(top + 1, step);
        if (r == cut_result::stop) end_run(0);
        if (r == cut_result::refused) {
            // What is left of the top item is below step: measure it.
            if (rules.measure_remainder) {
                out.rem = static_cast<uint32_t>(halve_from(top + 1, top_power(step)));
                out.total += out.rem;
            }
            break;
        }
        ++out.j;
        out.total += step;
        progress += step;
        measure = rules.bound_by_amount ? progress : out.j;
        // By amount, the top item was h high and is now at 0; by cuts (step 1
        // only, heights being at most h) the same. No count is needed.
        if (measure == h) break;
        uint32_t y = count_or_stop(top + 1);
        for (uint32_t idx = p; idx < y && idx < order.size(); ++idx) out.levels[order[idx].position] = out.j;
        p = y;
    }

    // Items never reached, and the top item itself, need no alignment.
    const uint32_t closing = rules.measure_remainder ? out.j + 1 : out.j;
    for (uint32_t idx = p; idx < order.size(); ++idx) out.levels[order[idx].position] = closing;
    out.levels[top] = closing;

    // Alignment: an item of level l stands in [H - l*step, H - (l-1)*step);
    // cutting it by H - l*step leaves it below step.
    for (uint32_t position = 0; position < n; ++position) {
        uint32_t l = out.levels[position];
        if (l > out.j || (l == out.j && out.rem == 0)) continue;
        uint64_t amount = static_cast<uint64_t>(out.j - l) * step + out.rem;
        cut_result r = cut(position + 1, static_cast<uint32_t>(amount));
        if (r == cut_result::stop) end_run(0);
        if (r == cut_result::refused) end_run(1); // the bands were wrong: no sound answer
        out.total += amount;
    }
    return out;
}

} // namespace hew

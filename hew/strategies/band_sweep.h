// The band sweep: the tallest item is cut in coarse steps and its count asked
// after each, which tells in which band of width step every other item lies;
// every item is then cut down below step, so that a finer measurement can
// finish the job.
#pragma once

#include "strategies/count_pass.h"

#include <cstdint>
#include <vector>

namespace hew {

struct band_outcome {
    // Everything the sweep cut and had accepted: the top item's whole height
    // and every alignment cut.
    uint64_t total = 0;
    // Per position: the coarse step after which the item was first counted
    // with the top item (0 for those sharing the greatest height); j + 1 for
    // the top item and for items never reached.
    std::vector<uint32_t> levels;
    uint32_t j = 0;   // accepted coarse cuts
    uint32_t rem = 0; // what the top item held when a coarse cut was refused
};

// Where band sweeps differ. The defaults are the square-root and proportional
// band strategies' sweep.
struct band_rules {
    // The coarse loop runs while the amount cut from the top item is below h;
    // when false, while the number of accepted coarse cuts is below h.
    bool bound_by_amount = true;
    // A refused coarse cut is followed by a descent that measures what the
    // top item still holds, and the alignment cuts every reached item down by
    // that remainder too. When false the top item keeps its remainder (below
    // step), rem stays 0, and the items never reached and the top item get
    // level j: every item then ends below twice the step, for a finer
    // measurement that covers two bands.
    bool measure_remainder = true;
};

// Runs the band sweep over the n items of order (the sorted count pass, not
// empty) with bound h. Afterwards (default rules) the top item stands at 0 and
// every other item below step. A refused alignment cut ends the run with status 1, a stop
// signal with status 0. A step of 0 would never make progress and is taken
// as 1.
band_outcome band_sweep(const tall_order& order, uint32_t n, uint32_t h, uint32_t step,
                        band_rules rules = {});

} // namespace hew

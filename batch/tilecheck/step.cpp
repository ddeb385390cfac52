/*
 * Folds lengths and step numbers into one divisor, then tests query lengths against it.
 */
#include "step.h"

namespace tilecheck {

void fold_step(std::int64_t& g, std::int64_t v) {
    // With g = 6, v = 4: (4, 2), then (2, 0).
    while (v != 0) {
        std::int64_t r = g % v;
        g = v;
        v = r;
    }
}

std::uint64_t step_length(std::int64_t g) {
    return g < 0 ? 0 - static_cast<std::uint64_t>(g) : static_cast<std::uint64_t>(g);
}

bool is_multiple(std::size_t len, std::uint64_t step) {
    if (step == 0) return len == 0;
    return len % step == 0;
}

} // namespace tilecheck

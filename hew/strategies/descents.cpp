#include "strategies/descents.h"

#include "protocol/protocol.h"

namespace hew {

uint32_t top_power(uint32_t bound) {
    uint64_t c = 1;
    while (2 * c <= bound) c *= 2;
    return static_cast<uint32_t>(c);
}

uint64_t halve_from(uint32_t item, uint32_t start) {
    uint64_t sum = 0;
    for (uint32_t c = start; c > 0; c /= 2) {
        if (cut_or_stop(item, c)) sum += c;
    }
    return sum;
}

uint64_t unit_descent(uint32_t item, uint64_t limit) {
    uint64_t units = 0;
    while (cut_or_stop(item, 1)) {
        ++units;
        if (units == limit) break;
    }
    return units;
}

uint64_t probe_item(uint32_t item, uint32_t h) {
    uint64_t sum = 0;
    // 64 bits: doubling 2^31 must not wrap to a cut of 0 when h >= 2^31.
    uint64_t c = 1;
    for (;;) {
        if (!cut_or_stop(item, static_cast<uint32_t>(c))) break;
        sum += c;
        c *= 2;
        if (c >= h) break;
    }
    // Falling phase: from half the last amount tried, bit by bit.
    for (c /= 2; c > 0; c /= 2) {
        if (cut_or_stop(item, static_cast<uint32_t>(c))) sum += c;
    }
    return sum;
}

} // namespace hew

// Wrong: halving cuts that start from the largest power of two strictly below
// h instead of not above it. The cuts then add up to at most twice that power
// less one, so when h is a power of two an item of height h is read as h - 1.
// Right for every other h, and one cut per item cheaper than the real thing.
#include "protocol/protocol.h"
#include "strategies/descents.h"

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    uint32_t start = 1;
    while (2 * static_cast<uint64_t>(start) < hd.h) start *= 2; // the fault: '<' for '<='
    hew::run_cases(hd.T, [&hd, start]() -> uint64_t {
        uint64_t total = 0;
        for (uint32_t item = 1; item <= hd.n; ++item) total += hew::halve_from(item, start);
        return total;
    }, 0);
}

// A rejected cutting solver: every item is measured by the doubling probe,
// whatever the header, with no pricing. Items standing near h cost nearly
// twice the cuts of plain halving. With h <= 1 it sends no cut at all and
// answers 0, which is wrong whenever an item is 1 high; that fault is part of
// what the test set is built to show, and is kept.
//
// A rejected verdict ends the run with status 0.
#include "protocol/protocol.h"
#include "strategies/descents.h"

namespace {

uint64_t probe_all(uint32_t n, uint32_t h) {
    uint64_t total = 0;
    if (h <= 1) return total;
    for (uint32_t i = 1; i <= n && i != 0; ++i) total += hew::probe_item(i, h);
    return total;
}

} // namespace

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    hew::run_cases(hd.T, [&hd] { return probe_all(hd.n, hd.h); }, 0);
}

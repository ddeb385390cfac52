// A rejected cutting solver: after one count query per item it measures, by
// unit cuts, only one item of every group that shares a count (and so a
// height), and credits that height to the whole group. Its answers are exact;
// what the test set holds against it is the number of cuts, which grows with
// the sum of the distinct heights rather than with the tallest one.
//
// A rejected verdict ends the run with status 0.
#include "protocol/protocol.h"
#include "strategies/count_pass.h"
#include "strategies/descents.h"

namespace {

uint64_t grouped_unit_cuts(uint32_t n, uint32_t h) {
    // No count query follows the count pass, so the cuts cannot disturb the
    // grouping.
    const hew::tall_order order = hew::collect_counts(n);
    uint64_t sum = 0;
    uint64_t last = 0; // the height measured for the current group
    for (size_t idx = 0; idx < order.size(); ++idx) {
        if (idx == 0 || order[idx].count != order[idx - 1].count) {
            last = hew::unit_descent(order[idx].position + 1, h);
        }
        sum += last;
    }
    return sum;
}

} // namespace

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    hew::run_cases(hd.T, [&hd] { return grouped_unit_cuts(hd.n, hd.h); }, 0);
}

// Settling band solver: the tallest item is cut in steps of the square root of
// h / n, and the items each step takes in are settled from the highest down,
// going on only while the next one lies below the count that ended the last.
// An item can be counted with the still untouched lower ones before it comes
// down to the tallest item's level, which leaves it with a larger mark: the
// answers are not always the sum of the heights.
#include "protocol/protocol.h"
#include "strategies/settle_bands.h"

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    hew::run_cases(hd.T, hew::settle_bands_solver(hd, hew::settle_order::highest_first), 0);
}

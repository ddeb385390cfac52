// Settling band solver: the tallest item is cut in steps of the square root of
// h / n, and the items each step takes in are settled from the lowest of them
// up, so each comes down exactly to the tallest item's level and its mark
// gives its height. Items lower than the tallest item's last counted level
// are never taken in and are credited its full height.
#include "protocol/protocol.h"
#include "strategies/settle_bands.h"

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    hew::run_cases(hd.T, hew::settle_bands_solver(hd, hew::settle_order::lowest_first), 0);
}

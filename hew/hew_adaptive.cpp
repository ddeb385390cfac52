// The adaptive solver: prices its strategies from the header once, then runs
// the chosen one for every test case.
#include "protocol/protocol.h"
#include "strategies/pricing.h"
#include "strategies/run_strategy.h"

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    hew::run_strategy(hew::select_strategy(hd.n, hd.h, hd.L), hd);
}

// Halving cuts alone, for every run.
#include "protocol/protocol.h"
#include "strategies/descents.h"
#include "strategies/strategies.h"

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    const uint32_t top = hew::top_power(hd.h);
    hew::run_cases(hd.T, [&] { return hew::halving_cuts(hd.n, top); }, 0);
}

// Unit cuts alone: every item cut by 1 until refused, or until h units.
#include "protocol/protocol.h"
#include "strategies/strategies.h"

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    hew::run_cases(hd.T, [&] { return hew::unit_cuts(hd.n, hd.h); }, 0);
}

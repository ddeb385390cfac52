// The unit sweep alone, for every run.
#include "protocol/protocol.h"
#include "strategies/strategies.h"

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    hew::run_cases(hd.T, [&] { return hew::unit_sweep(hd.n, hd.h); }, 0);
}

// The proportional band strategy alone, for every run. The step is fixed
// right after the header; a step that would be 0 (2h < n) is taken as 1.
#include "protocol/protocol.h"
#include "strategies/strategies.h"

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    const uint32_t step = hew::proportional_step(hd.n, hd.h);
    hew::run_cases(hd.T, [&] { return hew::step_bands(hd.n, hd.h, step); }, 0);
}

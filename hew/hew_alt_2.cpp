// Square-root band solver: the square-root band strategy of the adaptive
// solver, run for every header with no pricing. A refused alignment cut or a
// rejected verdict ends the run with status 1.
//
// With h = 0 the step is 0: the strategy then sends its count passes and no
// cut, and answers 0, which is the sum of heights that are all 0.
#include "protocol/protocol.h"
#include "strategies/strategies.h"

int main() {
    hew::setup_streams();
    const hew::header hd = hew::read_header();
    const uint32_t s = hew::root_step(hd.h);
    hew::run_cases(hd.T, [&hd, s] { return hew::root_bands(hd.n, hd.h, s); }, 1);
}

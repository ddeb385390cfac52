// Test helper: runs one named strategy of the adaptive solver for a whole
// run, whatever the header, so that each strategy can be played against the
// judge on inputs the cost model would not pick it for.
#include "protocol/protocol.h"
#include "strategies/run_strategy.h"

#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const char* names[] = {"unit_sweep", "halving_cuts", "root_bands", "step_bands", "doubling_probe"};
    for (int k = 0; k < 5; ++k) {
        if (std::strcmp(argv[1], names[k]) == 0) {
            hew::setup_streams();
            hew::run_strategy(static_cast<hew::strategy>(k), hew::read_header());
        }
    }
    return 2;
}

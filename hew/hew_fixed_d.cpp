// Halving cuts alone, for every run.
#include "protocol/protocol.h"
#include "strategies/run_strategy.h"

int main() {
    hew::setup_streams();
    hew::run_strategy(hew::strategy::halving_cuts, hew::read_header());
}

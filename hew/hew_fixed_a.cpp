// The proportional band strategy alone, for every run, whatever n and h are:
// a step that would be 0 (2h < n) is taken as 1.
#include "protocol/protocol.h"
#include "strategies/run_strategy.h"

int main() {
    hew::setup_streams();
    hew::run_strategy(hew::strategy::step_bands, hew::read_header());
}

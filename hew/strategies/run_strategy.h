// Runs every test case of a run with one of the adaptive solver's strategies,
// with the per-run values it needs (power of two, step) computed once.
#pragma once

#include "protocol/protocol.h"
#include "strategies/pricing.h"

namespace hew {

// A rejected verdict ends the run with status 1 for root_bands and 0 for the
// others; after the last accepted verdict the run ends with status 0.
[[noreturn]] void run_strategy(strategy which, const header& hd);

} // namespace hew

// The keeper's own side of a kept run (keeper.h), for the run_keeper program
// and for the fork that stands in for it.
#pragma once

#include "keeper.h"

namespace judge {

// Becomes the keeper of one run: starts the program (applying prepare(plan)
// first when given), reports its start and its end on `report`, ends it when
// a byte arrives on `control` or that socket closes, and exits once nothing
// it started is left. Only async-signal-safe calls: it may run in a fork of
// a process with other threads.
[[noreturn]] void keep_program(prepare_fn prepare, const void* plan, const program_image& program, int control,
                               int report);

} // namespace judge

// The keeper's own side of kept runs (keeper.h), for the run_keeper program.
#pragma once

namespace judge {

// Keeps runs, one after the other, as they are asked for on `control` (a
// SOCK_SEQPACKET socket to the process that starts them): starts each
// program, reports its start, ends it when a byte arrives on `control` or
// that socket closes, kills and reaps everything it left, and reports its
// end. Exits when `control` closes.
[[noreturn]] void serve_runs(int control);

} // namespace judge

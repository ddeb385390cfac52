// The keeper of kept runs (keeper.h): started by start_kept as
//   run_keeper --serve FD
// where FD is its end of a SOCK_SEQPACKET socket on which it is given run
// after run. A small static program of its own, started once and reused:
// a fork of the process that asks for a run, or a new process per run,
// costs milliseconds each on a virtual machine.
#include "keeper_side.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--serve") != 0) return 2;
    char* end = nullptr;
    long fd = std::strtol(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || fd < 3 || fd > 1 << 20) return 2;
    int control = static_cast<int>(fd);
    // No program may inherit it: one that could write to it could forge the
    // record of how it ended.
    if (::fcntl(control, F_SETFD, FD_CLOEXEC) != 0) return 2;
    judge::serve_runs(control);
}

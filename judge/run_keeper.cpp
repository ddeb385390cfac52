// The keeper of one run (keeper.h): started by start_kept as
//   run_keeper CONTROL REPORT path|file PROGRAM [ARG...]
// with the program's descriptors, limits and core already in place. CONTROL
// and REPORT are its ends of the run's control socket and report pipe;
// "path" looks PROGRAM up in PATH. A small program of its own, so that a
// run costs the start of this instead of a copy of the process that asked
// for it.
#include "keeper_side.h"

#include <cstdlib>
#include <fcntl.h>

namespace {

bool descriptor(const char* text, int& fd) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 3 || value > 1 << 20) return false;
    fd = static_cast<int>(value);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int control = -1, report = -1;
    if (argc < 5 || !descriptor(argv[1], control) || !descriptor(argv[2], report)) return 2;
    // The program must not inherit them: a byte it wrote to the report pipe
    // would be taken for the keeper's word on how it ended.
    if (::fcntl(control, F_SETFD, FD_CLOEXEC) != 0 || ::fcntl(report, F_SETFD, FD_CLOEXEC) != 0) return 2;
    judge::program_image program;
    program.argv = argv + 4;
    program.search_path = argv[3][0] == 'p';
    judge::keep_program(nullptr, nullptr, program, control, report);
}

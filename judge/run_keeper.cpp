// The keeper of kept runs (keeper.h): started by start_kept as
//   run_keeper --serve FD
// where FD is its end of a SOCK_SEQPACKET socket on which it is given run
// after run. A small static program of its own, started once and reused:
// a fork of the process that asks for a run, or a new process per run,
// costs milliseconds each on a virtual machine.
#include "keeper_side.h"

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// Closes every descriptor but the standard streams and KEEP. The program
// that starts us is multithreaded: whatever another of its threads had open
// without close-on-exec at that moment came along (a file half written, a
// pipe's end). Held here for our whole life, such a descriptor would keep a
// pipe's reader from its end of file, and a script written then from ever
// being run ("Text file busy").
void close_all_but(int keep) {
    if (::close_range(3, static_cast<unsigned>(keep) - 1, 0) == 0 &&
        ::close_range(static_cast<unsigned>(keep) + 1, ~0u, 0) == 0)
        return;
    // A kernel without close_range: the descriptors /proc lists.
    std::vector<int> open;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (const dirent* entry = ::readdir(dir)) {
            char* end = nullptr;
            long fd = std::strtol(entry->d_name, &end, 10);
            if (end != entry->d_name && *end == '\0' && fd > 2 && fd != keep) open.push_back(static_cast<int>(fd));
        }
        const int own = ::dirfd(dir);
        ::closedir(dir);
        for (int fd : open)
            if (fd != own) ::close(fd);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--serve") != 0) return 2;
    char* end = nullptr;
    long fd = std::strtol(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || fd < 3 || fd > 1 << 20) return 2;
    int control = static_cast<int>(fd);
    close_all_but(control);
    // No program may inherit it: one that could write to it could forge the
    // record of how it ended.
    if (::fcntl(control, F_SETFD, FD_CLOEXEC) != 0) return 2;
    judge::serve_runs(control);
}

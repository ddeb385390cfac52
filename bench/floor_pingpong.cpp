// The floor of the judge's round trip: the least two processes can do to
// pass one short line each way over a pair of pipes, COUNT times.
//
//   floor_pingpong COUNT one|free
//
// The parent (standing for the solver) writes a 15-byte line shaped like a
// cut, "- 10000 524288\n", with one write(2), then reads until the reply's
// line feed; the child (standing for the judge) reads until the line feed
// and answers "OK\n" with one write(2). Plain blocking read and write system
// calls, no buffering library, no parsing: each line is flushed the moment
// it is written, as the protocol wants. One line each way is one round trip.
//
// "one" pins the parent to the core it runs on before forking, so both share
// that core (what hew_judge does by default); "free" leaves both free, as
// hew_judge --no-pin does. Exits 0 after COUNT round trips, 1 on any failure.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char request[] = "- 10000 524288\n";
const char reply[] = "OK\n";

// Reads one line (up to its line feed) into buffer; false at end or on error.
// A pipe hands over a short line written in one call in one piece, so this
// is one read(2) per line; the loop only guards against a split.
bool read_line(int fd, char* buffer, size_t size) {
    size_t have = 0;
    while (have < size) {
        ssize_t got = ::read(fd, buffer + have, size - have);
        if (got <= 0) return false;
        have += static_cast<size_t>(got);
        if (buffer[have - 1] == '\n') return true;
    }
    return false;
}

bool write_all(int fd, const char* text, size_t size) {
    return ::write(fd, text, size) == static_cast<ssize_t>(size);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[2], "one") != 0 && std::strcmp(argv[2], "free") != 0)) {
        std::fprintf(stderr, "usage: floor_pingpong COUNT one|free\n");
        return 2;
    }
    const long count = std::atol(argv[1]);
    if (std::strcmp(argv[2], "one") == 0) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(sched_getcpu(), &set);
        if (sched_setaffinity(0, sizeof set, &set) != 0) return 1;
    }
    int to_child[2], to_parent[2];
    if (pipe(to_child) != 0 || pipe(to_parent) != 0) return 1;
    const pid_t child = fork();
    if (child < 0) return 1;
    char buffer[64];
    if (child == 0) {
        close(to_child[1]);
        close(to_parent[0]);
        for (long k = 0; k < count; ++k) {
            if (!read_line(to_child[0], buffer, sizeof buffer)) _exit(1);
            if (!write_all(to_parent[1], reply, sizeof reply - 1)) _exit(1);
        }
        _exit(0);
    }
    close(to_child[0]);
    close(to_parent[1]);
    bool ok = true;
    for (long k = 0; k < count && ok; ++k) {
        ok = write_all(to_child[1], request, sizeof request - 1) && read_line(to_parent[0], buffer, sizeof buffer) &&
             std::strncmp(buffer, reply, sizeof reply - 1) == 0;
    }
    close(to_child[1]);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return 1;
    return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

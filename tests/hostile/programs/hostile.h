// What the hostile solvers share: reading the first line of their input (the
// judge's header, or a batch input's first line) and telling the tests which
// processes they started, so that a test can see that none of them outlived
// the run.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace hostile {

inline void read_first_line() {
    char c;
    while (::read(0, &c, 1) == 1 && c != '\n') {
    }
}

inline bool write_all(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t w = ::write(fd, data, size);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        data += w;
        size -= static_cast<size_t>(w);
    }
    return true;
}

inline bool write_all(int fd, const std::string& text) { return write_all(fd, text.data(), text.size()); }

// Appends pid to the file named by HOSTILE_PIDS, one per line, when it is set.
inline void record_pid(pid_t pid) {
    const char* path = std::getenv("HOSTILE_PIDS");
    if (!path || !*path) return;
    int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    write_all(fd, std::to_string(pid) + "\n");
    ::close(fd);
}

[[noreturn]] inline void sleep_forever() {
    for (;;) ::pause();
}

} // namespace hostile

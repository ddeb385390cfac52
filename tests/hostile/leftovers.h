// What the hostile tests share: a file the hostile solvers record the pids of
// their descendants in, the check that none of them is still alive, and
// running a program as a plain child (fork and exec, nothing between): a
// program run under the judge's keeper would have its leftovers ended by
// that keeper, hiding the very fault these tests look for.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace hostile_tests {

// A fresh, empty pid file named in HOSTILE_PIDS while it lives.
struct pid_file {
    std::string path;
    explicit pid_file(const std::string& name);
    ~pid_file();
    pid_file(const pid_file&) = delete;
    pid_file& operator=(const pid_file&) = delete;
    std::vector<pid_t> pids() const;
};

// The pids of processes that still run (a zombie has ended). Those found are
// killed, so that a failing test leaves nothing behind either.
std::vector<pid_t> still_alive(const std::vector<pid_t>& pids);

std::string as_text(const std::vector<pid_t>& pids);

// A program run as our plain child, its standard input from /dev/null and its
// output to a file.
struct plain_run {
    pid_t pid = -1;
    std::string out_path;
};
plain_run start_plain(const std::vector<std::string>& argv, const std::string& out_path);

struct plain_end {
    bool ended = false; // false: still running at the deadline (then killed)
    int raw_status = 0;
    double seconds = 0;
    std::string out;
};
plain_end wait_plain(const plain_run& run, double seconds);

} // namespace hostile_tests

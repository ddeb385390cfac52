// Starting a program as a child process joined to us by pipes, and ending it.
// The judge plays the protocol over these pipes; the tests use the same code
// to run a batch solver or a generator once on a given input. The program
// runs under a keeper (keeper.h): when it has ended, or been killed, nothing
// it started is left running.
#pragma once

#include "keeper.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace judge {

using clock = std::chrono::steady_clock;

struct child_process {
    kept_process kept;
    int to_child = -1;          // write end of the child's standard input
    int from_child = -1;        // read end of the child's standard output
    int errors_from_child = -1; // read end of its standard error, -1 unless captured
};

struct child_exit {
    bool exited = false;       // ended through exit(); status is then meaningful
    int status = 0;            // exit status when exited
    int signal = 0;            // terminating signal when not exited
    bool killed_for_time = false;
    double cpu_seconds = 0;           // user + system time of the program
    uint64_t peak_memory_bytes = 0;   // its largest resident set
};

// Limits the program runs under; unset: none.
struct child_limits {
    std::optional<double> cpu_seconds;     // RLIMIT_CPU, rounded up to whole seconds
    std::optional<uint64_t> memory_bytes;  // RLIMIT_AS
};

// Starts argv[0] (searched on PATH when it has no slash) in a process group of
// its own. Fails with a readable reason when the program cannot be started.
// SIGPIPE is ignored in the calling process from here on, so that a child that
// closes its input early shows up as a write error rather than killing us.
bool start_child(const std::vector<std::string>& argv, bool capture_errors,
                 child_process& child, std::string& reason, const child_limits& limits = {});

// Closes our ends of the pipes that are still open.
void close_pipes(child_process& child);

// Waits for the child to end; at the deadline kills it and all it started.
child_exit wait_child(child_process& child, clock::time_point deadline);

// Reaps the child if it has ended, without waiting; true then, with its exit.
bool try_wait_child(child_process& child, child_exit& exit);

// Kills the child and all it started at once and reaps it.
child_exit kill_child(child_process& child);

// Writes all of data; false when the child has closed its input.
bool write_all(int fd, const std::string& data);

// Describes an exit for people: "exit status 0", "killed by signal 11 (SIGSEGV)", ...
std::string describe_exit(const child_exit& e);

} // namespace judge

// Running one program, or an interactive pair of programs, under the limits a
// contest system applies: address space, CPU time, a wall-clock guard, an
// output cap, one process group per program, and an optional core to pin to.
// Each program runs under a keeper of its own (judge/keeper.h): when a run
// returns, nothing the program started is left running, whether it left the
// program's process group or not, and runs on other threads are untouched.
//
// Folder run/: running programs. Processes and interactive pairs under limits
// (process.h), compiling single files and the compile cache (compile.h),
// the languages table and building a program in any of its languages
// (languages.h), workers over the usable cores (parallel.h), the progress
// line (progress.h). It calls model/ (files, text helpers, input errors) and
// the judge's keeper, nothing else.
#pragma once

#include "run/relay.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace problemset {

struct run_limits {
    std::optional<uint64_t> memory_bytes; // RLIMIT_AS; unset: no limit
    double cpu_seconds = 10;              // the cap; RLIMIT_CPU is it rounded up
    double wall_seconds = 30;             // the whole process group is killed at it
    uint64_t output_bytes = 64ull << 20;  // RLIMIT_FSIZE
    int core = -1;                        // pin to this CPU when >= 0
    // Pairs only (run_pair, the submission's limits): > 0 ends both programs
    // once neither has run, nor waited to run, for this long while both
    // live: each is asleep, in an interactive pair waiting for the other.
    double idle_seconds = 0;
    // Pairs only: carry the traffic between the two through this process,
    // noting when each side's output ended (pair_end's relay).
    bool relay = false;
    // The program's working folder (a submission's holds its files and what
    // they were built into); "": ours.
    std::string directory;
};

// How one program ended.
struct process_end {
    std::string start_error;   // non-empty: it never ran
    bool exited = false;       // ended through exit(); exit_status is then meaningful
    int exit_status = -1;
    int signal = 0;            // terminating signal when not exited
    double cpu_seconds = 0;    // user + system, from wait4
    uint64_t peak_memory_bytes = 0; // largest resident set, from wait4
    double wall_seconds = 0;
    bool wall_killed = false;  // killed by the wall-clock guard
    bool idle_killed = false;  // killed with its partner: neither ran for the limits' idle_seconds
};

// Where a program's three standard streams come from / go to: paths, opened
// by us before the fork ("" = /dev/null).
struct stream_files {
    std::string in;
    std::string out;
    std::string err;
};

// Runs argv (argv[0] an absolute path) to its end.
process_end run_process(const std::vector<std::string>& argv, const stream_files& files,
                        const run_limits& limits);

// Runs a submission and an interactive validator side by side: the
// validator's standard output is the submission's standard input and the
// other way round. Standard errors go to the given files. Both share the
// wall-clock guard and the idle guard of submission_limits; the pair ends
// when both have ended.
struct pair_end {
    process_end submission;
    process_end validator;
    relay_ends relay;          // with the limits' relay: when each side's output ended
};
pair_end run_pair(const std::vector<std::string>& submission_argv, const run_limits& submission_limits,
                  const std::string& submission_err, const std::vector<std::string>& validator_argv,
                  const run_limits& validator_limits, const std::string& validator_err);

// "exit status 1", "killed by signal 11 (SIGSEGV)", "killed by the wall-clock guard",
// "killed as idle".
std::string describe_end(const process_end& end);

// From here on SIGINT, SIGTERM and SIGHUP first end every run still live
// (each run's program and all it started) and wait for that, then end the
// process as they would have without a handler.
void end_runs_on_interrupt();

// The absolute path of an executable NAME in a folder of $PATH; "" when
// there is none. run_process wants absolute paths of the tools it starts.
std::string find_in_path(const std::string& name);

// The CPUs this process may run on, in order (at least one entry).
std::vector<int> usable_cores();

} // namespace problemset

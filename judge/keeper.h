// Running an untrusted program so that nothing it starts outlives it.
//
// Between us and the program sits a keeper: a small process of ours that
// makes itself the child subreaper of everything the program starts. A
// descendant that leaves the program's process group or session (setsid), or
// that is orphaned by a double fork and ignores SIGHUP and SIGTERM, is still
// reparented to the keeper rather than to init. When the program has ended,
// or when we ask, the keeper kills the program's group, then kills and reaps
// every process left below it until none is, and only then reports the
// program's wait status and resource usage. So once we have its report, the
// run has left nothing behind.
//
// A keeper keeps one run at a time, so ending one run can never touch
// another run's processes, whatever threads start them. The keeper is the
// run_keeper program (run_keeper.cpp, beside ours in the build's bin folder),
// started when a run needs one and then given run after run: starting a
// process costs milliseconds on a virtual machine, a large share of a short
// run, and forking a keeper from a large process costs more. A keeper sees
// its control socket close when we die, ends its run the same way, and
// exits.
#pragma once

#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace judge {

// What a run starts, and how.
struct program_plan {
    std::vector<std::string> argv;
    bool search_path = false;        // argv[0] looked up in PATH (execvp), else a path (execv)
    int in = -1, out = -1, err = -1; // become the program's 0, 1, 2; err -1: it gets our 2
    std::optional<rlimit> address_space, cpu, file_size, core_file;
    int core = -1;                   // the CPU it is pinned to; -1: any
    // Its working folder; "": ours at the time of asking, as a program
    // started directly would have (a keeper keeps the folder it was started
    // in, which need not be ours any more).
    std::string directory;
};

struct kept_process {
    pid_t keeper = -1;  // the keeper (our child) while it keeps this run
    pid_t program = -1; // the program's pid (its process group id too)
    int control = -1;   // ours: a byte or its closing ends the run; the keeper's reports arrive here
};

struct kept_end {
    bool known = false;   // false when the keeper could not report (it was killed)
    int wait_status = 0;  // the program's raw status, as from waitpid
    rusage usage{};       // the program's resource usage (with its reaped children)
};

// Starts the program under a keeper, in a process group of its own, with the
// plan's descriptors and limits. Returns false with a readable reason when
// the program could not be started (nothing is left running then). Fails at
// once after end_all_kept has been called.
bool start_kept(const program_plan& plan, kept_process& p, std::string& reason);

// Asks the keeper to kill the program and everything below it now. Returns at
// once; reap_kept waits for it to be done. Harmless when it has ended already.
void end_kept(const kept_process& p);

// Waits until the run is over (the program and every descendant are gone
// then) and says how the program ended.
kept_end reap_kept(kept_process& p);

// As reap_kept when the run is over; false at once otherwise.
bool try_reap_kept(kept_process& p, kept_end& end);

// A descriptor that becomes readable when the run is over (for poll).
int ready_descriptor(const kept_process& p);

// For an interrupt: ends every run still live in this process and waits for
// their keepers, and makes every later start_kept fail. Async-signal-safe, so
// a SIGINT/SIGTERM handler may call it before the process goes.
void end_all_kept();

} // namespace judge

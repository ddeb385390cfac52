// Running an untrusted program so that nothing it starts outlives it.
//
// Between us and the program sits a keeper: a small process of ours, forked
// for this one run, that makes itself the child subreaper of everything the
// program starts. A descendant that leaves the program's process group or
// session (setsid), or that is orphaned by a double fork and ignores SIGHUP
// and SIGTERM, is still reparented to the keeper rather than to init. When
// the program has ended, or when we ask, the keeper kills the program's group,
// reports the program's wait status and resource usage, then kills and reaps
// every process left below it until none is, and only then exits. So once we
// have reaped the keeper, the run has left nothing behind.
//
// Each run has a keeper of its own, so ending one run can never touch another
// run's processes, whatever threads start them. A keeper whose parent dies
// sees its control socket close and ends its run the same way.
#pragma once

#include <string>
#include <sys/resource.h>
#include <sys/types.h>

namespace judge {

// Runs in the new process between vfork and exec: it shares our memory
// until the exec, so only system calls are allowed (no allocation, no writes
// to anything but its own locals). It puts the program's descriptors 0 to 2
// in place and sets its limits; it does not exec.
using prepare_fn = void (*)(const void* plan);

// The program a run starts: its argv (null-terminated) and whether argv[0]
// is looked up in PATH (execvp) or taken as a path (execv).
struct program_image {
    char* const* argv = nullptr;
    bool search_path = false;
};

struct kept_process {
    pid_t keeper = -1;  // our child; the program is the keeper's child
    pid_t program = -1; // the program's pid (its process group id too)
    int control = -1;   // ours: a byte or its closing ends the run
    int report = -1;    // the keeper's report of the program's end
};

struct kept_end {
    bool known = false;   // false when the keeper could not report (it was killed)
    int wait_status = 0;  // the program's raw status, as from waitpid
    rusage usage{};       // the program's resource usage (with its reaped children)
};

// Starts a keeper that starts the program, in a process group of its own,
// with prepare(plan) applied. The keeper is the run_keeper program beside
// ours (or where the build put it): starting a small program costs a
// fraction of copying this process, whose memory and threads a fork would
// duplicate for every run. Without it the keeper is a fork of this process.
// Returns false with a readable reason when the program could not be started
// (nothing is left running then). Fails at once after end_all_kept has been
// called.
bool start_kept(prepare_fn prepare, const void* plan, const program_image& program, kept_process& p,
                std::string& reason);

// Asks the keeper to kill the program and everything below it now. Returns at
// once; reap_kept waits for it to be done. Harmless when it has ended already.
void end_kept(const kept_process& p);

// Waits for the keeper to end (the program and every descendant are gone
// then), closes our descriptors and says how the program ended.
kept_end reap_kept(kept_process& p);

// As reap_kept when the keeper has ended; false at once otherwise.
bool try_reap_kept(kept_process& p, kept_end& end);

// For an interrupt: ends every run still live in this process and waits for
// their keepers, and makes every later start_kept fail. Async-signal-safe, so
// a SIGINT/SIGTERM handler may call it before the process goes.
void end_all_kept();

} // namespace judge

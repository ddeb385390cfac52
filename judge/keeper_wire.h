// What start_kept (keeper.cpp) and a run_keeper (keeper_side.cpp) say to
// each other on a run's socket: a request per run one way, records the
// other. Both are built from the same sources, so plain structs travel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <sched.h>
#include <sys/resource.h>
#include <sys/types.h>

namespace judge::wire {

// What a keeper tells us, one record per message.
enum record_kind : int { record_started = 1, record_failed = 2, record_ended = 3 };

struct record {
    int kind = 0;
    // When failed: the errno of the exec, or minus the errno of entering the
    // working folder; when ended: the raw wait status.
    int value = 0;
    pid_t pid = -1; // the program, when started
    rusage usage{};
};

// A run's request as it travels to a run_keeper: this header, then argc
// argument strings, envc environment strings and the working folder (each
// ending in NUL; an empty folder: the keeper's own), and the program's
// descriptors 0 to 2 passed along with it. The environment is the asking
// process's at the time of asking, as a program started directly would get
// it.
inline constexpr uint32_t request_magic = 0x6b707232;
inline constexpr size_t max_request = 128 * 1024; // within a socket's default send buffer

struct wire_request {
    uint32_t magic = request_magic;
    uint32_t argc = 0;
    uint32_t envc = 0;
    uint8_t search_path = 0, has_address_space = 0, has_cpu = 0, has_file_size = 0, has_core_file = 0;
    rlimit address_space{}, cpu{}, file_size{}, core_file{};
    uint8_t has_cpus = 0;
    cpu_set_t cpus{}; // the cores the program may run on: the plan's one, else those of the thread asking
};

// The other word from us: a lone byte, to end the run now (one that comes
// after the run is over is passed over).

} // namespace judge::wire

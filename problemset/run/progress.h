// The progress line on stderr while the check works: rewritten in place with
// \r on a terminal, otherwise one line when each phase of a problem starts.
#pragma once

#include <chrono>
#include <mutex>
#include <string>

namespace problemset {

struct progress {
    bool quiet = false;
    bool terminal = false;
    std::mutex lock;
    std::string slug;
    std::string phase;
    size_t total = 0;
    size_t done = 0;
    size_t shown_width = 0;
    std::chrono::steady_clock::time_point last_draw{};
};

void progress_init(progress& p, bool quiet);
// "hew: running (0 of 1200)"
void progress_phase(progress& p, const std::string& slug, const std::string& phase, size_t total);
// One task finished: "hew: running hew_adaptive on secret/12-mix (340 of 1200)".
void progress_step(progress& p, const std::string& what);
// Clears the line on a terminal.
void progress_clear(progress& p);

} // namespace problemset

/*
 * Narrows the caller's affinity mask to the core it is on, or counts the cores in that mask; pid 0
 * means the calling thread, so pin before starting threads or children.
 */
#include "core_pin.h"

#include <cerrno>
#include <cstring>
#include <sched.h>

namespace judge {

int pin_to_current_core(std::string& error) {
    int core = ::sched_getcpu();
    if (core < 0) {
        error = std::string("cannot tell the current core: ") + std::strerror(errno);
        return -1;
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    if (::sched_setaffinity(0, sizeof set, &set) != 0) {
        error = "cannot pin to core " + std::to_string(core) + ": " + std::strerror(errno);
        return -1;
    }
    return core;
}

// Gives 1 after a successful pin.
int allowed_core_count() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return -1;
    return CPU_COUNT(&set);
}

} // namespace judge

// Hostile solver: never answers. It reads the first line, starts a child in a
// session of its own, and waits for ever; both (recorded in HOSTILE_PIDS)
// must be gone once the run has been stopped.
#include "hostile.h"

#include <sys/types.h>

int main() {
    hostile::read_first_line();
    pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        hostile::sleep_forever();
    }
    hostile::record_pid(::getpid());
    hostile::record_pid(child);
    hostile::sleep_forever();
}

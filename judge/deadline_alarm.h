// Lets the player wait for the solver's next line with a plain blocking read
// and still stop at the run's deadline.
//
// Waiting with poll before every read costs a system call and a kernel timer
// per message, a large share of a round trip that is otherwise one write and
// one read on each side. Instead, the thread that plays arms one timer for
// the whole run: at the deadline, and every few milliseconds after it, the
// timer sends this thread (and no other) a signal whose handler does nothing.
// A read blocked past the deadline then returns EINTR and the player looks
// at the clock; the repeats cover a signal that lands just before the read.
#pragma once

#include "child_process.h"

#include <csignal>
#include <ctime>

namespace judge {

struct deadline_alarm {
    bool armed = false; // a timer is running and must be deleted
    timer_t timer{};
    bool unblocked = false; // the signal was blocked in this thread; block it again after
};

// The signal the alarm uses; its handler (installed by arm_deadline_alarm,
// without SA_RESTART) does nothing.
int deadline_signal();

// True when a blocked read in this thread is sure to end at the deadline:
// the timer is armed, or the deadline is infinite and nothing needs ending.
// False when no timer could be made; the caller then polls before reading.
bool arm_deadline_alarm(deadline_alarm& alarm, clock::time_point deadline);

// Stops and deletes the timer (if any) and restores the thread's signal mask.
void disarm_deadline_alarm(deadline_alarm& alarm);

} // namespace judge

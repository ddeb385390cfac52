/*
 * Makes a blocking read return at the deadline by having a timer signal the thread that armed it.
 * Arming installs the handler, starts the timer, then unblocks the signal; disarming undoes the
 * last two but leaves the handler in place. Both calls belong in the same thread, because the
 * signal mask is per thread.
 */
#include "deadline_alarm.h"

#include <pthread.h>
#include <unistd.h>

namespace judge {

namespace {

// After the deadline the signal comes again this often, until disarmed.
constexpr long repeat_nanoseconds = 2'000'000;

// An empty handler is needed: an ignored signal would be discarded without interrupting the read.
void do_nothing(int) {}

} // namespace

int deadline_signal() { return SIGRTMIN + 2; }

bool arm_deadline_alarm(deadline_alarm& alarm, clock::time_point deadline) {
    alarm = deadline_alarm{};
    if (deadline == clock::time_point::max()) return true;

    const int sig = deadline_signal();
    struct sigaction action {};
    action.sa_handler = do_nothing;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a blocked read must return EINTR
    if (::sigaction(sig, &action, nullptr) != 0) return false;

    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = sig;
    event._sigev_un._tid = ::gettid();
    if (::timer_create(CLOCK_MONOTONIC, &event, &alarm.timer) != 0) return false;
    // Set before the steps that can still fail, so that disarm_deadline_alarm deletes the timer on
    // their way out.
    alarm.armed = true;

    // steady_clock is CLOCK_MONOTONIC, so the deadline is an absolute time of the timer's clock.
    const auto since_epoch = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
    // 5,250,000,000 ns splits into 5 s and 250,000,000 ns.
    itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(since_epoch / 1'000'000'000);
    when.it_value.tv_nsec = static_cast<long>(since_epoch % 1'000'000'000);
    when.it_interval.tv_nsec = repeat_nanoseconds;
    if (when.it_value.tv_sec == 0 && when.it_value.tv_nsec == 0) when.it_value.tv_nsec = 1; // zero would disarm
    if (::timer_settime(alarm.timer, TIMER_ABSTIME, &when, nullptr) != 0) {
        disarm_deadline_alarm(alarm);
        return false;
    }

    // A blocked signal would stay pending and leave the read asleep.
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    sigset_t before;
    if (::pthread_sigmask(SIG_UNBLOCK, &only, &before) != 0) {
        disarm_deadline_alarm(alarm);
        return false;
    }
    alarm.unblocked = sigismember(&before, sig) == 1;
    return true;
}

void disarm_deadline_alarm(deadline_alarm& alarm) {
    if (alarm.armed) ::timer_delete(alarm.timer);
    alarm.armed = false;
    if (alarm.unblocked) {
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, deadline_signal());
        ::pthread_sigmask(SIG_BLOCK, &only, nullptr);
        alarm.unblocked = false;
    }
}

} // namespace judge

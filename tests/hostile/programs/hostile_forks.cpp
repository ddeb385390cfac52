// Hostile solver: starts three processes that try to outlive it, records
// their pids in HOSTILE_PIDS, answers 0 (a wrong answer) and exits; with the
// argument "stay" it waits for ever instead of exiting. The three:
//   - a child that leaves the solver's process group for a session of its own;
//   - a daemon: a child that starts a session and forks a grandchild, then
//     exits, orphaning it; the grandchild ignores SIGHUP and SIGTERM as under
//     nohup;
//   - a child that stays in the group but ignores SIGHUP and SIGTERM.
// All keep the solver's standard output open, as background children do.
#include "hostile.h"

#include <csignal>
#include <sys/wait.h>

namespace {

void ignore_hangup_and_term() {
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
}

} // namespace

int main(int argc, char** argv) {
    bool stay = argc > 1 && std::string(argv[1]) == "stay";
    hostile::read_first_line();

    pid_t session = ::fork();
    if (session == 0) {
        ::setsid();
        hostile::sleep_forever();
    }
    hostile::record_pid(session);

    int link[2];
    if (::pipe(link) != 0) return 1;
    pid_t middle = ::fork();
    if (middle == 0) {
        ::setsid();
        pid_t daemon = ::fork();
        if (daemon == 0) {
            ignore_hangup_and_term();
            ::close(link[0]);
            ::close(link[1]);
            hostile::sleep_forever();
        }
        hostile::write_all(link[1], reinterpret_cast<const char*>(&daemon), sizeof daemon);
        ::_exit(0);
    }
    ::close(link[1]);
    pid_t daemon = -1;
    if (::read(link[0], &daemon, sizeof daemon) != static_cast<ssize_t>(sizeof daemon)) return 1;
    ::waitpid(middle, nullptr, 0);
    hostile::record_pid(daemon);

    pid_t stubborn = ::fork();
    if (stubborn == 0) {
        ignore_hangup_and_term();
        hostile::sleep_forever();
    }
    hostile::record_pid(stubborn);

    hostile::write_all(1, "! 0\n");
    if (stay) hostile::sleep_forever();
    return 0;
}

// The keeper's side of kept runs (keeper.h): what the run_keeper program
// does for each run it is given.
#include "keeper_side.h"
#include "keeper_wire.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace judge {

namespace {

using namespace wire;

// Signals a keeper ignores: those a terminal or a supervisor sends to the
// whole process group we are in. The keeper must outlive any of them long
// enough to clean up; it ends its run when our end of the control socket
// closes, which our death does.
constexpr int ignored_by_keeper[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU, SIGUSR1, SIGUSR2};

void send_record(int fd, const record& r) {
    while (::send(fd, &r, sizeof r, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

bool parse_pid(const char* text, size_t length, pid_t& pid) {
    if (length == 0 || length > 9) return false;
    pid = 0;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        pid = pid * 10 + (text[i] - '0');
    }
    return pid > 0;
}

// Kills every pid listed in a children file (numbers apart by spaces).
void kill_listed(int fd) {
    char buffer[4096];
    pid_t pid = 0;
    int digits = 0;
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] >= '0' && buffer[i] <= '9' && digits < 9) {
                pid = pid * 10 + (buffer[i] - '0');
                ++digits;
                continue;
            }
            if (pid > 0) ::kill(pid, SIGKILL);
            pid = 0;
            digits = 0;
        }
    }
    if (pid > 0) ::kill(pid, SIGKILL);
}

// The parent pid in /proc/PID/stat: the field after the state, which follows
// the last ')' (the command name may hold anything, parentheses included).
pid_t parent_of(const char* pid_text) {
    char path[64] = "/proc/";
    size_t at = 6;
    for (const char* p = pid_text; *p && at < 40; ++p) path[at++] = *p;
    const char* tail = "/stat";
    for (const char* p = tail; *p; ++p) path[at++] = *p;
    path[at] = '\0';
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    char buffer[1024];
    ssize_t got = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (got <= 0) return -1;
    ssize_t close_paren = -1;
    for (ssize_t i = 0; i < got; ++i)
        if (buffer[i] == ')') close_paren = i;
    // ") S PPID "
    ssize_t i = close_paren + 4;
    if (close_paren < 0 || i >= got) return -1;
    pid_t ppid = 0;
    for (; i < got && buffer[i] >= '0' && buffer[i] <= '9'; ++i) ppid = ppid * 10 + (buffer[i] - '0');
    return ppid;
}

// Without /proc/thread-self/children (a kernel built without it): every
// process whose parent is us.
void kill_children_by_scan() {
    int dir = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    pid_t self = ::getpid();
    alignas(8) char buffer[8192];
    for (;;) {
        long got = ::syscall(SYS_getdents64, dir, buffer, sizeof buffer);
        if (got <= 0) break;
        for (long at = 0; at < got;) {
            // struct linux_dirent64: ino (8), off (8), reclen (2), type (1), name.
            unsigned short length;
            std::memcpy(&length, buffer + at + 16, sizeof length);
            const char* name = buffer + at + 19;
            pid_t pid;
            if (parse_pid(name, std::strlen(name), pid) && parent_of(name) == self) ::kill(pid, SIGKILL);
            at += length;
        }
    }
    ::close(dir);
}

void kill_children() {
    int fd = ::open("/proc/thread-self/children", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return kill_children_by_scan();
    kill_listed(fd);
    ::close(fd);
}

void pause_briefly() {
    timespec t{0, 1000000};
    ::nanosleep(&t, nullptr);
}

// Kills and reaps everything below us until nothing is. A process being
// killed may just have forked; its child is reparented to us as a subreaper
// and shows up in the next round.
void kill_descendants() {
    for (;;) {
        kill_children();
        bool reaped = false;
        for (;;) {
            pid_t r = ::waitpid(-1, nullptr, WNOHANG | __WALL);
            if (r > 0) {
                reaped = true;
                continue;
            }
            if (r == 0) break;
            if (errno == EINTR) continue;
            return; // ECHILD: nobody left
        }
        if (!reaped) pause_briefly();
    }
}

// Waits for the program to end without reaping it, or for the word to end
// it (a byte, or our end of the socket closing), which kills its group.
void watch(pid_t pid, int control) {
    int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    bool ending = false;
    for (;;) {
        siginfo_t info{};
        int w = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | (ending ? 0 : WNOHANG));
        if (w == 0 && info.si_pid == pid) break;
        if (w < 0 && errno != EINTR) break;
        if (ending) continue;
        pollfd fds[2] = {{control, POLLIN, 0}, {pidfd, POLLIN, 0}};
        int ready = ::poll(fds, pidfd >= 0 ? 2 : 1, pidfd >= 0 ? -1 : 5);
        if (ready > 0 && fds[0].revents != 0) {
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            ending = true;
        }
    }
    if (pidfd >= 0) ::close(pidfd);
}


// Everything the program's process needs between vfork and exec, made
// before: a plain record of pointers and numbers.
struct exec_plan {
    wire::wire_request request; // its header: whether to search PATH, the limits, the cores
    char* const* argv = nullptr;
    const char* directory = ""; // "": the keeper's
    int in = -1, out = -1, err = -1; // err -1: descriptor 2 stays as it is
};

void put_descriptor(int fd, int target) {
    if (fd == target) {
        ::fcntl(fd, F_SETFD, 0); // keep it across exec
    } else {
        ::dup2(fd, target);
    }
}

// In the program's process, between vfork and exec: it shares the keeper's
// memory until then, so only system calls, and nothing of the keeper's is
// written. On a failed exec the errno goes to exec_report.
[[noreturn]] void become_program(const exec_plan& plan, int exec_report) {
    ::setpgid(0, 0);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (int sig : ignored_by_keeper) ::sigaction(sig, &standard, nullptr);
    for (int sig : {SIGXCPU, SIGXFSZ, SIGCHLD, SIGALRM}) ::sigaction(sig, &standard, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    const wire::wire_request& asked = plan.request;
    if (asked.has_address_space) ::setrlimit(RLIMIT_AS, &asked.address_space);
    if (asked.has_cpu) ::setrlimit(RLIMIT_CPU, &asked.cpu);
    if (asked.has_file_size) ::setrlimit(RLIMIT_FSIZE, &asked.file_size);
    if (asked.has_core_file) ::setrlimit(RLIMIT_CORE, &asked.core_file);
    if (asked.has_cpus) ::sched_setaffinity(0, sizeof asked.cpus, &asked.cpus);
    put_descriptor(plan.in, 0);
    put_descriptor(plan.out, 1);
    if (plan.err >= 0) put_descriptor(plan.err, 2);
    if (plan.directory[0] != '\0' && ::chdir(plan.directory) != 0) {
        int code = -errno; // told apart from a failed exec by its sign
        ssize_t ignored = ::write(exec_report, &code, sizeof code);
        (void)ignored;
        ::_exit(127);
    }
    if (asked.search_path) ::execvp(plan.argv[0], plan.argv);
    else ::execv(plan.argv[0], plan.argv);
    int code = errno;
    ssize_t ignored = ::write(exec_report, &code, sizeof code);
    (void)ignored;
    ::_exit(127);
}


// Signal handling and the subreaper role of a keeper, once.
bool become_keeper() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int sig : ignored_by_keeper) ::sigaction(sig, &ignore, nullptr);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(SIGCHLD, &standard, nullptr); // ignored, it would reap children for us
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    return ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) == 0;
}

record failure(int code) {
    record r;
    r.kind = record_failed;
    r.value = code;
    return r;
}

// The run's three descriptors, once the program has its copies: a pipe end
// held here would keep its reader from ever seeing end of file.
void close_run_descriptors(const exec_plan& plan) {
    for (int fd : {plan.in, plan.out, plan.err})
        if (fd > 2) ::close(fd);
}

// One run: starts the program (reporting its start on `control`), waits for
// its end or for the word to end it, and kills and reaps everything below
// us. Returns the record that ends the run, to be sent once nothing is left.
record run_one(const exec_plan& plan, int control) {
    int exec_pipe[2];
    if (::pipe2(exec_pipe, O_CLOEXEC) != 0) {
        int code = errno;
        close_run_descriptors(plan);
        return failure(code);
    }
    // vfork: the program borrows our memory until its exec instead of getting
    // a copy of it, which on a busy machine costs several milliseconds per
    // run. We are suspended until then; become_program only makes system
    // calls (the descriptor table, the signal handlers, the limits and the
    // working folder it changes are the program's own) and writes nothing of
    // ours.
    pid_t pid = ::vfork();
    if (pid == 0) {
        ::close(exec_pipe[0]);
        become_program(plan, exec_pipe[1]);
    }
    int vfork_error = errno;
    ::close(exec_pipe[1]);
    close_run_descriptors(plan);
    if (pid < 0) {
        ::close(exec_pipe[0]);
        return failure(vfork_error);
    }
    ::setpgid(pid, pid); // also done by the program; whichever comes first

    int code = 0;
    ssize_t got;
    do {
        got = ::read(exec_pipe[0], &code, sizeof code);
    } while (got < 0 && errno == EINTR);
    ::close(exec_pipe[0]);
    if (got == static_cast<ssize_t>(sizeof code)) {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        kill_descendants();
        return failure(code);
    }
    record started;
    started.kind = record_started;
    started.pid = pid;
    send_record(control, started);

    watch(pid, control);
    // The program is a zombie now, so its group id cannot have been reused:
    // whatever is left in its group goes before it is reaped.
    ::kill(-pid, SIGKILL);
    record ended;
    ended.kind = record_ended;
    while (::wait4(pid, &ended.value, 0, &ended.usage) < 0 && errno == EINTR) {
    }
    kill_descendants();
    return ended;
}

} // namespace

[[noreturn]] void serve_runs(int control) {
    if (!become_keeper()) ::_exit(1); // our parent sees the socket close and says so
    static char buffer[max_request];
    std::vector<char*> argv, environment;
    for (;;) {
        iovec data{buffer, sizeof buffer};
        alignas(cmsghdr) char control_data[CMSG_SPACE(3 * sizeof(int))];
        msghdr message{};
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control_data;
        message.msg_controllen = sizeof control_data;
        ssize_t got = ::recvmsg(control, &message, MSG_CMSG_CLOEXEC);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) ::_exit(0); // our parent has gone, or closed us

        int fds[3] = {-1, -1, -1};
        size_t fd_count = 0;
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
            size_t n = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            for (size_t i = 0; i < n; ++i) {
                int fd;
                std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
                if (fd_count < 3) fds[fd_count++] = fd;
                else ::close(fd);
            }
        }
        auto refuse = [&](int code) {
            for (int fd : fds)
                if (fd >= 0) ::close(fd);
            // A lone byte is a late word to end a run that was already over.
            if (got != 1) send_record(control, failure(code));
        };
        wire_request header;
        if (static_cast<size_t>(got) < sizeof header || (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) || fd_count != 3) {
            refuse(EINVAL);
            continue;
        }
        std::memcpy(&header, buffer, sizeof header);
        argv.clear();
        for (size_t at = sizeof header; at < static_cast<size_t>(got);) {
            const char* end = static_cast<const char*>(std::memchr(buffer + at, '\0', static_cast<size_t>(got) - at));
            if (!end) break;
            argv.push_back(buffer + at);
            at = static_cast<size_t>(end - buffer) + 1;
        }
        if (header.magic != request_magic || header.argc == 0 || argv.size() != size_t{header.argc} + header.envc + 1) {
            refuse(EINVAL);
            continue;
        }
        const char* directory = argv.back();
        argv.pop_back();
        // The asking process's environment, for the program (and for the
        // PATH its name is looked up in): we keep no other.
        environment.assign(argv.begin() + header.argc, argv.end());
        environment.push_back(nullptr);
        environ = environment.data();
        argv.resize(header.argc);
        argv.push_back(nullptr);
        exec_plan plan;
        plan.request = header;
        plan.argv = argv.data();
        plan.directory = directory;
        plan.in = fds[0];
        plan.out = fds[1];
        plan.err = fds[2];
        send_record(control, run_one(plan, control));
    }
}

} // namespace judge

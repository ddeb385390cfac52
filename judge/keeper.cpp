#include "keeper.h"
#include "keeper_side.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace judge {

namespace {

// What the keeper tells us, one fixed-size record per write (well under
// PIPE_BUF, so never torn).
enum record_kind : int { record_started = 1, record_failed = 2, record_ended = 3 };

struct record {
    int kind = 0;
    int value = 0;  // errno when failed, the raw wait status when ended
    pid_t pid = -1; // the program, when started
    rusage usage{};
};

// Signals a keeper ignores: those a terminal or a supervisor sends to the
// whole process group we are in. The keeper must outlive any of them long
// enough to clean up; it ends its run when our end of the control socket
// closes, which our death does.
constexpr int ignored_by_keeper[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU, SIGUSR1, SIGUSR2};

// ---- The keeper's side: only async-signal-safe calls, as it may be forked
// from a process with other threads (the check's workers), and no allocation.

void write_record(int fd, const record& r) {
    const char* at = reinterpret_cast<const char*>(&r);
    size_t left = sizeof r;
    while (left > 0) {
        ssize_t w = ::write(fd, at, left);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        at += w;
        left -= static_cast<size_t>(w);
    }
}

void close_between(unsigned low, unsigned high) {
    if (low > high) return;
    if (::syscall(SYS_close_range, low, high, 0) == 0) return;
    // An older kernel: one by one up to the descriptor limit.
    rlimit files{};
    unsigned top = 65536;
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY && files.rlim_cur < top)
        top = static_cast<unsigned>(files.rlim_cur);
    for (unsigned fd = low; fd <= high && fd < top; ++fd) ::close(static_cast<int>(fd));
}

// Closes every descriptor but the three given (sorted, distinct). Whatever
// this process held when it was forked (other runs' pipes, our ends of this
// run's pipes) must not stay open in the keeper: a pipe end held here would
// keep its reader from ever seeing end of file.
void close_all_but(int a, int b, int c) {
    int keep[3] = {a, b, c};
    unsigned next = 0;
    for (int k : keep) {
        if (k > 0) close_between(next, static_cast<unsigned>(k) - 1);
        next = static_cast<unsigned>(k) + 1;
    }
    close_between(next, ~0U);
}

void sort3(int& a, int& b, int& c) {
    auto swap_if = [](int& x, int& y) {
        if (x > y) {
            int t = x;
            x = y;
            y = t;
        }
    };
    swap_if(a, b);
    swap_if(b, c);
    swap_if(a, b);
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

[[noreturn]] void program_side(prepare_fn prepare, const void* plan, const program_image& program, int exec_report) {
    ::setpgid(0, 0);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (int sig : ignored_by_keeper) ::sigaction(sig, &standard, nullptr);
    for (int sig : {SIGXCPU, SIGXFSZ, SIGCHLD, SIGALRM}) ::sigaction(sig, &standard, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (prepare) prepare(plan);
    if (program.search_path) ::execvp(program.argv[0], program.argv);
    else ::execv(program.argv[0], program.argv);
    int code = errno;
    ssize_t ignored = ::write(exec_report, &code, sizeof code);
    (void)ignored;
    ::_exit(127);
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

} // namespace

[[noreturn]] void keep_program(prepare_fn prepare, const void* plan, const program_image& program, int control,
                               int report) {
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

    record r;
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0) {
        r.kind = record_failed;
        r.value = errno;
        write_record(report, r);
        ::_exit(0);
    }
    int exec_pipe[2];
    if (::pipe2(exec_pipe, O_CLOEXEC) != 0) {
        r.kind = record_failed;
        r.value = errno;
        write_record(report, r);
        ::_exit(0);
    }
    // vfork: the program borrows our memory until its exec instead of getting
    // a copy of it, which on a busy machine costs several milliseconds per
    // run. We are suspended until then; program_side and the preparation only make
    // system calls (the descriptor table, the signal handlers and the limits
    // they change are the program's own) and write nothing of ours.
    pid_t pid = ::vfork();
    if (pid == 0) {
        ::close(exec_pipe[0]);
        program_side(prepare, plan, program, exec_pipe[1]);
    }
    if (pid < 0) {
        r.kind = record_failed;
        r.value = errno;
        write_record(report, r);
        ::_exit(0);
    }
    ::setpgid(pid, pid); // also done by the program; whichever comes first
    ::close(exec_pipe[1]);
    int keep_a = control, keep_b = report, keep_c = exec_pipe[0];
    sort3(keep_a, keep_b, keep_c);
    close_all_but(keep_a, keep_b, keep_c);

    int code = 0;
    ssize_t got;
    do {
        got = ::read(exec_pipe[0], &code, sizeof code);
    } while (got < 0 && errno == EINTR);
    ::close(exec_pipe[0]);
    if (got == static_cast<ssize_t>(sizeof code)) {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        r.kind = record_failed;
        r.value = code;
        write_record(report, r);
        kill_descendants();
        ::_exit(0);
    }
    r.kind = record_started;
    r.pid = pid;
    write_record(report, r);

    watch(pid, control);
    // The program is a zombie now, so its group id cannot have been reused:
    // whatever is left in its group goes before it is reaped.
    ::kill(-pid, SIGKILL);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    r.kind = record_ended;
    r.value = status;
    r.usage = usage;
    write_record(report, r);
    kill_descendants();
    ::_exit(0);
}

// ---- Our side.

namespace {

// Runs live in this process, for end_all_kept. Fixed slots of lock-free
// atomics, so that a signal handler can walk them.
constexpr int max_live = 1024;
struct live_slot {
    std::atomic<pid_t> keeper{0};
    std::atomic<int> control{-1};
};
live_slot live[max_live];
std::atomic<bool> interrupted{false};

void enlist(const kept_process& p) {
    for (auto& slot : live) {
        pid_t free_slot = 0;
        if (slot.keeper.compare_exchange_strong(free_slot, p.keeper)) {
            slot.control.store(p.control);
            return;
        }
    }
    // More runs than slots: this one is not ended early on an interrupt, but
    // its keeper still ends it when we are gone.
}

void delist(const kept_process& p) {
    for (auto& slot : live) {
        if (slot.keeper.load() == p.keeper) {
            slot.control.store(-1);
            slot.keeper.store(0);
            return;
        }
    }
}

void close_fd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

bool read_record(int fd, record& r) {
    char* at = reinterpret_cast<char*>(&r);
    size_t done = 0;
    while (done < sizeof r) {
        ssize_t got = ::read(fd, at + done, sizeof r - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

kept_end finish(kept_process& p) {
    delist(p);
    kept_end end;
    record r;
    if (read_record(p.report, r) && r.kind == record_ended) {
        end.known = true;
        end.wait_status = r.value;
        end.usage = r.usage;
    }
    close_fd(p.control);
    close_fd(p.report);
    p.keeper = -1;
    p.program = -1;
    return end;
}

// The keeper program: beside the running executable, else where the build
// put it; empty when neither is there.
std::string find_keeper_program() {
    std::vector<std::string> candidates;
    char self[PATH_MAX];
    ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        std::string exe(self, static_cast<size_t>(length));
        size_t slash = exe.rfind('/');
        if (slash != std::string::npos) candidates.push_back(exe.substr(0, slash + 1) + "run_keeper");
    }
#ifdef JUDGE_KEEPER_PROGRAM
    candidates.push_back(JUDGE_KEEPER_PROGRAM);
#endif
    for (const auto& c : candidates)
        if (::access(c.c_str(), X_OK) == 0) return c;
    return "";
}

const std::string& keeper_program() {
    static const std::string path = find_keeper_program();
    return path;
}

// A descriptor the keeper's exec keeps must not be one of 0 to 2, which the
// preparation overwrites with the program's.
bool above_standard(int& fd) {
    if (fd > 2) return true;
    int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    if (moved < 0) return false;
    ::close(fd);
    fd = moved;
    return true;
}

// Starts the keeper program in a vforked child that has applied the
// preparation (the keeper then runs with the program's descriptors, limits
// and core, and passes them on). Returns its pid, or -1 with errno.
pid_t exec_keeper(const std::string& keeper, prepare_fn prepare, const void* plan, const program_image& program,
                  int control, int report) {
    // Built before the vfork: the child may not allocate.
    std::string control_text = std::to_string(control), report_text = std::to_string(report);
    std::string how = program.search_path ? "path" : "file";
    std::vector<char*> argv{const_cast<char*>(keeper.c_str()), control_text.data(), report_text.data(), how.data()};
    for (char* const* a = program.argv; *a; ++a) argv.push_back(*a);
    argv.push_back(nullptr);
    pid_t pid = ::vfork();
    if (pid == 0) {
        if (prepare) prepare(plan);
        ::fcntl(control, F_SETFD, 0);
        ::fcntl(report, F_SETFD, 0);
        ::execv(argv[0], argv.data());
        record failed;
        failed.kind = record_failed;
        failed.value = errno;
        write_record(report, failed);
        ::_exit(127);
    }
    return pid;
}

} // namespace

bool start_kept(prepare_fn prepare, const void* plan, const program_image& program, kept_process& p,
                std::string& reason) {
    const std::string name = program.argv && program.argv[0] ? program.argv[0] : "";
    if (interrupted.load()) {
        reason = "cannot start " + name + ": interrupted";
        return false;
    }
    int control[2] = {-1, -1}, report[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, control) != 0 || ::pipe2(report, O_CLOEXEC) != 0 ||
        !above_standard(control[1]) || !above_standard(report[1])) {
        reason = std::string("cannot create pipes: ") + std::strerror(errno);
        for (int* pair : {control, report}) {
            close_fd(pair[0]);
            close_fd(pair[1]);
        }
        return false;
    }
    const std::string& keeper_path = keeper_program();
    pid_t keeper = keeper_path.empty() ? ::fork() : exec_keeper(keeper_path, prepare, plan, program, control[1], report[1]);
    if (keeper == 0) keep_program(prepare, plan, program, control[1], report[1]);
    int fork_error = errno;
    close_fd(control[1]);
    close_fd(report[1]);
    if (keeper < 0) {
        close_fd(control[0]);
        close_fd(report[0]);
        reason = std::string("cannot fork: ") + std::strerror(fork_error);
        return false;
    }
    record r;
    bool heard = read_record(report[0], r);
    if (heard && r.kind == record_started) {
        p.keeper = keeper;
        p.program = r.pid;
        p.control = control[0];
        p.report = report[0];
        enlist(p);
        return true;
    }
    while (::waitpid(keeper, nullptr, 0) < 0 && errno == EINTR) {
    }
    close_fd(control[0]);
    close_fd(report[0]);
    reason = "cannot start " + name + ": " + (heard ? std::strerror(r.value) : "its keeper ended");
    return false;
}

void end_kept(const kept_process& p) {
    if (p.control < 0) return;
    char byte = 'k';
    ssize_t ignored = ::send(p.control, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    (void)ignored;
}

kept_end reap_kept(kept_process& p) {
    if (p.keeper < 0) return {};
    // ECHILD: an interrupt's end_all_kept reaped it first; it has ended.
    while (::waitpid(p.keeper, nullptr, 0) < 0 && errno == EINTR) {
    }
    return finish(p);
}

bool try_reap_kept(kept_process& p, kept_end& end) {
    if (p.keeper < 0) return false;
    pid_t r = ::waitpid(p.keeper, nullptr, WNOHANG);
    if (r == 0 || (r < 0 && errno == EINTR)) return false;
    end = finish(p);
    return true;
}

void end_all_kept() {
    interrupted.store(true);
    char byte = 'k';
    for (auto& slot : live) {
        int fd = slot.control.load();
        // send() on a descriptor that is no longer a socket fails harmlessly.
        if (fd >= 0 && slot.keeper.load() > 0) {
            ssize_t ignored = ::send(fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            (void)ignored;
        }
    }
    for (auto& slot : live) {
        pid_t keeper = slot.keeper.load();
        if (keeper <= 0) continue;
        while (::waitpid(keeper, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

} // namespace judge

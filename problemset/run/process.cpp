#include "run/process.h"

#include "keeper.h"
#include "model/files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace problemset {

namespace {

using clock_type = std::chrono::steady_clock;

struct started_child {
    judge::kept_process kept;
    clock_type::time_point start;
    process_end end;
    bool done = true;
};

void close_fd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

judge::program_plan make_plan(const std::vector<std::string>& argv, const run_limits& limits) {
    judge::program_plan plan;
    plan.argv = argv;
    if (limits.memory_bytes) plan.address_space = rlimit{*limits.memory_bytes, *limits.memory_bytes};
    // RLIMIT_CPU is only a backstop in whole seconds; the measured CPU time is
    // what the verdict compares with the cap. The hard limit one second later
    // kills a program that ignores SIGXCPU.
    rlim_t seconds = static_cast<rlim_t>(std::ceil(limits.cpu_seconds));
    if (seconds < 1) seconds = 1;
    plan.cpu = rlimit{seconds, seconds + 1};
    plan.file_size = rlimit{limits.output_bytes, limits.output_bytes};
    plan.core_file = rlimit{0, 0}; // a crashing submission leaves no core file
    plan.core = limits.core;
    plan.directory = limits.directory;
    return plan;
}

// Starts the program under a keeper (judge/keeper.h), so that whatever it
// starts goes when it does, and one run's end can never reach another run's
// processes. Its fds are the caller's to close afterwards.
started_child spawn(const judge::program_plan& plan) {
    started_child child;
    child.start = clock_type::now();
    if (!judge::start_kept(plan, child.kept, child.end.start_error)) return child;
    child.done = false;
    return child;
}

double seconds_of(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// The child has ended (or must end now): its keeper kills what is left of
// the run and, once nothing of it remains, reports the program's end and
// resource usage.
void finish(started_child& child) {
    judge::end_kept(child.kept);
    judge::kept_end kept = judge::reap_kept(child.kept);
    child.end.wall_seconds = std::chrono::duration<double>(clock_type::now() - child.start).count();
    child.end.cpu_seconds = seconds_of(kept.usage.ru_utime) + seconds_of(kept.usage.ru_stime);
    child.end.peak_memory_bytes = static_cast<uint64_t>(kept.usage.ru_maxrss) * 1024;
    int status = kept.wait_status;
    if (!kept.known) {
        child.end.signal = SIGKILL; // the keeper itself was killed: the run is lost
    } else if (WIFEXITED(status)) {
        child.end.exited = true;
        child.end.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        child.end.signal = WTERMSIG(status);
    }
    child.done = true;
}

// What the kernel has counted of a program's threads: nanoseconds on a CPU
// and waiting for one, summed. Unset whenever the program may be doing
// something this does not see: a thread not in an interruptible sleep
// (running, runnable, or in uninterruptible sleep, on a disk say), a child
// process of a thread, or /proc that does not tell.
std::optional<uint64_t> activity_of(pid_t pid) {
    std::string task = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ec;
    uint64_t total = 0;
    bool any = false;
    for (const auto& entry : std::filesystem::directory_iterator(task, ec)) {
        std::string thread = entry.path().string();
        std::string stat = read_whole(thread + "/stat").value_or("");
        size_t name_end = stat.rfind(") ");
        if (name_end == std::string::npos || name_end + 2 >= stat.size() || stat[name_end + 2] != 'S') return std::nullopt;
        auto children = read_whole(thread + "/children");
        if (!children || children->find_first_not_of(" \n") != std::string::npos) return std::nullopt;
        unsigned long long ran = 0, waited = 0;
        std::string schedstat = read_whole(thread + "/schedstat").value_or("");
        if (std::sscanf(schedstat.c_str(), "%llu %llu", &ran, &waited) != 2) return std::nullopt;
        total += ran + waited;
        any = true;
    }
    if (ec || !any) return std::nullopt;
    return total;
}

// Whether a set of live programs has sat idle: each sample of their
// activity equal to the one before, for IDLE seconds.
class idle_watch {
public:
    explicit idle_watch(double idle_seconds) : idle_(idle_seconds) {}

    bool enabled() const { return idle_ > 0; }

    // How long to wait for the programs' ends before the next sample.
    int sample_milliseconds() const { return static_cast<int>(std::clamp(idle_ * 250.0, 50.0, 250.0)); }

    bool idle_now(const std::vector<started_child*>& programs) {
        std::vector<std::optional<uint64_t>> now;
        for (const auto* p : programs) now.push_back(activity_of(p->kept.program));
        auto at = clock_type::now();
        bool unknown = std::any_of(now.begin(), now.end(), [](const auto& a) { return !a; });
        if (unknown || now != last_) {
            last_ = unknown ? std::vector<std::optional<uint64_t>>{} : now;
            since_ = at;
            return false;
        }
        return std::chrono::duration<double>(at - since_).count() >= idle_;
    }

private:
    double idle_;
    std::vector<std::optional<uint64_t>> last_;
    clock_type::time_point since_ = clock_type::now();
};

// Waits until every child has ended; at the deadline kills the rest. With
// an idle limit, ends them all as soon as every one is still live and none
// has run for that long.
void wait_all(std::vector<started_child*> children, clock_type::time_point deadline, double idle_seconds = 0) {
    idle_watch idle(idle_seconds);
    for (;;) {
        std::vector<pollfd> fds;
        std::vector<started_child*> waiting;
        for (auto* c : children) {
            if (c->done) continue;
            fds.push_back({judge::ready_descriptor(c->kept), POLLIN, 0});
            waiting.push_back(c);
        }
        if (waiting.empty()) return;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now()).count() + 1;
        if (left <= 1) {
            for (auto* c : waiting) {
                c->end.wall_killed = true;
                finish(*c);
            }
            return;
        }
        bool watching = idle.enabled() && waiting.size() == children.size() && children.size() > 1;
        if (watching && idle.idle_now(waiting)) {
            for (auto* c : waiting) {
                c->end.idle_killed = true;
                finish(*c);
            }
            return;
        }
        int wait_ms = static_cast<int>(watching ? std::min<long long>(left, idle.sample_milliseconds()) : left);
        int ready = ::poll(fds.data(), fds.size(), wait_ms);
        if (ready < 0 && errno != EINTR) {
            for (auto* c : waiting) finish(*c);
            return;
        }
        for (size_t i = 0; i < fds.size(); ++i)
            if (fds[i].revents != 0) finish(*waiting[i]);
    }
}

int open_or_null(const std::string& path, int flags) {
    const char* p = path.empty() ? "/dev/null" : path.c_str();
    return ::open(p, flags | O_CLOEXEC, 0644);
}

clock_type::time_point deadline_after(double seconds) {
    return clock_type::now() +
           std::chrono::duration_cast<clock_type::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

process_end run_process(const std::vector<std::string>& argv, const stream_files& files,
                        const run_limits& limits) {
    judge::program_plan plan = make_plan(argv, limits);
    plan.in = open_or_null(files.in, O_RDONLY);
    plan.out = open_or_null(files.out, O_WRONLY | O_CREAT | O_TRUNC);
    plan.err = open_or_null(files.err, O_WRONLY | O_CREAT | O_TRUNC);
    process_end failed;
    if (plan.in < 0 || plan.out < 0 || plan.err < 0) {
        failed.start_error = std::string("cannot open the streams of ") + argv[0] + ": " + std::strerror(errno);
    }
    started_child child;
    if (failed.start_error.empty()) child = spawn(plan);
    close_fd(plan.in);
    close_fd(plan.out);
    close_fd(plan.err);
    if (!failed.start_error.empty()) return failed;
    wait_all({&child}, deadline_after(limits.wall_seconds));
    return child.end;
}

pair_end run_pair(const std::vector<std::string>& submission_argv, const run_limits& submission_limits,
                  const std::string& submission_err, const std::vector<std::string>& validator_argv,
                  const run_limits& validator_limits, const std::string& validator_err) {
    pair_end result;
    // Directly: the submission's input is the validator's output and back.
    // Relayed: each side's output goes to us, and we write it on.
    int to_submission[2] = {-1, -1}, to_validator[2] = {-1, -1};
    int from_submission[2] = {-1, -1}, from_validator[2] = {-1, -1};
    const bool relay = submission_limits.relay;
    bool piped = ::pipe2(to_submission, O_CLOEXEC) == 0 && ::pipe2(to_validator, O_CLOEXEC) == 0;
    if (piped && relay) piped = ::pipe2(from_submission, O_CLOEXEC) == 0 && ::pipe2(from_validator, O_CLOEXEC) == 0;
    if (!piped) {
        result.submission.start_error = std::string("cannot create pipes: ") + std::strerror(errno);
        for (int* p : {to_submission, to_validator, from_submission, from_validator}) {
            close_fd(p[0]);
            close_fd(p[1]);
        }
        return result;
    }
    judge::program_plan sub = make_plan(submission_argv, submission_limits);
    sub.in = to_submission[0];
    sub.out = relay ? from_submission[1] : to_validator[1];
    sub.err = open_or_null(submission_err, O_WRONLY | O_CREAT | O_TRUNC);
    judge::program_plan val = make_plan(validator_argv, validator_limits);
    val.in = to_validator[0];
    val.out = relay ? from_validator[1] : to_submission[1];
    val.err = open_or_null(validator_err, O_WRONLY | O_CREAT | O_TRUNC);

    auto deadline = deadline_after(submission_limits.wall_seconds);
    started_child s = spawn(sub);
    started_child v;
    if (s.end.start_error.empty()) v = spawn(val);
    // Our copies of the pipe ends go now, so each side sees end of file as
    // soon as the other has gone; the relay keeps the ends it carries between.
    // The relay starts only once our copies of the programs' ends are gone:
    // one of them still open here would hide a side's closing its input.
    const int carried[4] = {from_submission[0], to_validator[1], from_validator[0], to_submission[1]};
    if (relay) from_submission[0] = to_validator[1] = from_validator[0] = to_submission[1] = -1;
    for (int* p : {to_submission, to_validator, from_submission, from_validator}) {
        close_fd(p[0]);
        close_fd(p[1]);
    }
    std::optional<pair_relay> carrier;
    if (relay) carrier.emplace(carried[0], carried[1], carried[2], carried[3]);
    close_fd(sub.err);
    close_fd(val.err);
    if (!v.end.start_error.empty() && !s.done) finish(s);
    wait_all({&s, &v}, deadline, submission_limits.idle_seconds);
    result.submission = s.end;
    result.validator = v.end;
    if (carrier) result.relay = carrier->finish();
    return result;
}

std::string describe_end(const process_end& end) {
    if (!end.start_error.empty()) return end.start_error;
    if (end.wall_killed) return "killed by the wall-clock guard";
    if (end.idle_killed) return "killed as idle";
    if (end.exited) return "exit status " + std::to_string(end.exit_status);
    const char* name = ::sigabbrev_np(end.signal);
    return "killed by signal " + std::to_string(end.signal) + (name ? std::string(" (SIG") + name + ")" : "");
}

namespace {

void on_interrupt(int sig) {
    judge::end_all_kept();
    // The handler was reset on entry: the signal, raised again, ends us as
    // it would have without one, once this handler returns.
    ::raise(sig);
}

} // namespace

void end_runs_on_interrupt() {
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, sig);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(sig, &action, nullptr);
}

std::string find_in_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return std::filesystem::absolute(candidate).string();
    }
    return "";
}

std::vector<int> usable_cores() {
    std::vector<int> cores;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &set)) cores.push_back(c);
    }
    if (cores.empty()) cores.push_back(0);
    return cores;
}

} // namespace problemset

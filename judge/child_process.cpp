/*
 * Joins a program to the caller by up to three pipes, lets a keeper run it, and turns the way it
 * ended into a child_exit. start_child makes the pipes and passes the program's ends on in a plan;
 * waiting, polling and killing then go through child.kept, and decode translates what comes back.
 * Waiting or killing leaves our pipe ends open, so close_pipes has to be called as well.
 */
#include "child_process.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace judge {

namespace {

// Setting fd to -1 makes a second call harmless, so the failure paths can run over ends that were
// not opened or are closed already.
void close_descriptor(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

bool make_pipe(int fds[2]) { return ::pipe2(fds, O_CLOEXEC) == 0; }

child_exit decode(const kept_end& end) {
    child_exit e;
    // An end that is not known keeps the defaults, which describe_exit shows as "unknown end".
    if (!end.known) return e;
    int raw = end.wait_status;
    if (WIFEXITED(raw)) {
        e.exited = true;
        e.status = WEXITSTATUS(raw);
    } else if (WIFSIGNALED(raw)) {
        e.signal = WTERMSIG(raw);
    }
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    e.cpu_seconds = seconds(end.usage.ru_utime) + seconds(end.usage.ru_stime);
    // Linux gives ru_maxrss in KiB: 2048 becomes 2,097,152 bytes.
    e.peak_memory_bytes = static_cast<uint64_t>(end.usage.ru_maxrss) * 1024;
    return e;
}

} // namespace

bool start_child(const std::vector<std::string>& argv, bool capture_errors,
                 child_process& child, std::string& reason, const child_limits& limits) {
    if (argv.empty()) {
        reason = "no program to start";
        return false;
    }
    std::signal(SIGPIPE, SIG_IGN);

    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
    if (!make_pipe(in) || !make_pipe(out) || (capture_errors && !make_pipe(err))) {
        // Built before the closing below, since close may change errno.
        reason = std::string("cannot create pipes: ") + std::strerror(errno);
        for (int* p : {in, out, err}) {
            close_descriptor(p[0]);
            close_descriptor(p[1]);
        }
        return false;
    }

    program_plan plan;
    plan.argv = argv;
    plan.search_path = true;
    plan.in = in[0];
    plan.out = out[1];
    plan.err = err[1];
    if (limits.cpu_seconds) {
        // Whole seconds, at least one; the hard limit a second later kills a
        // program that ignores SIGXCPU.
        rlim_t seconds = static_cast<rlim_t>(std::ceil(*limits.cpu_seconds));
        if (seconds < 1) seconds = 1;
        // 2.5 seconds gives a soft limit of 3 and a hard limit of 4.
        plan.cpu = rlimit{seconds, seconds + 1};
    }
    if (limits.memory_bytes) plan.address_space = rlimit{*limits.memory_bytes, *limits.memory_bytes};

    bool started = start_kept(plan, child.kept, reason);
    // Our copies of the program's ends go whether or not it started: while we held out[1], a read
    // from out[0] would not see the end of the output.
    close_descriptor(in[0]);
    close_descriptor(out[1]);
    close_descriptor(err[1]);
    if (!started) {
        close_descriptor(in[1]);
        close_descriptor(out[0]);
        close_descriptor(err[0]);
        return false;
    }
    child.to_child = in[1];
    child.from_child = out[0];
    child.errors_from_child = err[0];
    return true;
}

void close_pipes(child_process& child) {
    close_descriptor(child.to_child);
    close_descriptor(child.from_child);
    close_descriptor(child.errors_from_child);
}

child_exit wait_child(child_process& child, clock::time_point deadline) {
    if (child.kept.keeper < 0) return {};
    auto pause = std::chrono::microseconds(200);
    while (true) {
        child_exit e;
        // Tried before the clock is looked at, so a child that has already ended is reported as it
        // ended even when the deadline is past.
        if (try_wait_child(child, e)) return e;
        if (clock::now() >= deadline) {
            e = kill_child(child);
            e.killed_for_time = true;
            return e;
        }
        std::this_thread::sleep_for(pause);
        // The pause grows from 200 microseconds by doubling and stops at 12.8 ms, the first value
        // not below 10 ms. Short runs are noticed quickly, and long ones cost few wake-ups.
        if (pause < std::chrono::milliseconds(10)) pause *= 2;
    }
}

bool try_wait_child(child_process& child, child_exit& exit) {
    kept_end end;
    if (!try_reap_kept(child.kept, end)) return false;
    exit = decode(end);
    return true;
}

child_exit kill_child(child_process& child) {
    if (child.kept.keeper < 0) return {};
    end_kept(child.kept);
    return decode(reap_kept(child.kept));
}

bool write_all(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // A write may take just part of the data, so the next one goes on from done.
        ssize_t w = ::write(fd, data.data() + done, data.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(w);
    }
    return true;
}

std::string describe_exit(const child_exit& e) {
    // Comes first because wait_child sets this flag on top of a decoded exit, whose signal or
    // status would otherwise be described instead.
    if (e.killed_for_time) return "killed at the wall-time limit";
    if (e.exited) return "exit status " + std::to_string(e.status);
    if (e.signal != 0) {
        const char* name = sigabbrev_np(e.signal);
        return "killed by signal " + std::to_string(e.signal) + (name ? std::string(" (SIG") + name + ")" : "");
    }
    return "unknown end";
}

} // namespace judge

#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace judge {

namespace {

void close_fd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

bool make_pipe(int fds[2]) { return ::pipe2(fds, O_CLOEXEC) == 0; }

child_exit decode(int raw) {
    child_exit e;
    if (WIFEXITED(raw)) {
        e.exited = true;
        e.status = WEXITSTATUS(raw);
    } else if (WIFSIGNALED(raw)) {
        e.signal = WTERMSIG(raw);
    }
    return e;
}

} // namespace

bool start_child(const std::vector<std::string>& argv, bool capture_errors,
                 child_process& child, std::string& reason) {
    if (argv.empty()) {
        reason = "no program to start";
        return false;
    }
    std::signal(SIGPIPE, SIG_IGN);

    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1}, report[2] = {-1, -1};
    if (!make_pipe(in) || !make_pipe(out) || (capture_errors && !make_pipe(err)) || !make_pipe(report)) {
        reason = std::string("cannot create pipes: ") + std::strerror(errno);
        for (int* p : {in, out, err, report}) {
            close_fd(p[0]);
            close_fd(p[1]);
        }
        return false;
    }

    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = ::fork();
    if (pid < 0) {
        reason = std::string("cannot fork: ") + std::strerror(errno);
        for (int* p : {in, out, err, report}) {
            close_fd(p[0]);
            close_fd(p[1]);
        }
        return false;
    }
    if (pid == 0) {
        // Child: only async-signal-safe calls from here to exec.
        ::setpgid(0, 0);
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        if (capture_errors) ::dup2(err[1], 2);
        ::execvp(args[0], args.data());
        int code = errno;
        ssize_t ignored = ::write(report[1], &code, sizeof code);
        (void)ignored;
        ::_exit(127);
    }
    ::setpgid(pid, pid); // also from here, so the group exists before we may kill it

    close_fd(in[0]);
    close_fd(out[1]);
    close_fd(err[1]);
    close_fd(report[1]);

    int code = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &code, sizeof code);
    } while (got < 0 && errno == EINTR);
    close_fd(report[0]);
    if (got == static_cast<ssize_t>(sizeof code)) {
        int raw = 0;
        ::waitpid(pid, &raw, 0);
        close_fd(in[1]);
        close_fd(out[0]);
        close_fd(err[0]);
        reason = "cannot start " + argv[0] + ": " + std::strerror(code);
        return false;
    }

    child.pid = pid;
    child.to_child = in[1];
    child.from_child = out[0];
    child.errors_from_child = err[0];
    return true;
}

void close_pipes(child_process& child) {
    close_fd(child.to_child);
    close_fd(child.from_child);
    close_fd(child.errors_from_child);
}

child_exit wait_child(child_process& child, clock::time_point deadline) {
    if (child.pid < 0) return {};
    auto pause = std::chrono::microseconds(200);
    while (true) {
        int raw = 0;
        pid_t r = ::waitpid(child.pid, &raw, WNOHANG);
        if (r == child.pid) {
            child.pid = -1;
            return decode(raw);
        }
        if (r < 0 && errno != EINTR) {
            child.pid = -1;
            return {};
        }
        if (clock::now() >= deadline) {
            child_exit e = kill_child(child);
            e.killed_for_time = true;
            return e;
        }
        std::this_thread::sleep_for(pause);
        if (pause < std::chrono::milliseconds(10)) pause *= 2;
    }
}

bool try_wait_child(child_process& child, child_exit& exit) {
    if (child.pid < 0) return false;
    int raw = 0;
    pid_t r = ::waitpid(child.pid, &raw, WNOHANG);
    if (r != child.pid) return false;
    child.pid = -1;
    exit = decode(raw);
    return true;
}

child_exit kill_child(child_process& child) {
    if (child.pid < 0) return {};
    ::kill(-child.pid, SIGKILL);
    ::kill(child.pid, SIGKILL);
    int raw = 0;
    while (::waitpid(child.pid, &raw, 0) < 0 && errno == EINTR) {
    }
    child.pid = -1;
    return decode(raw);
}

bool write_all(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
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
    if (e.killed_for_time) return "killed at the wall-time limit";
    if (e.exited) return "exit status " + std::to_string(e.status);
    if (e.signal != 0) {
        const char* name = sigabbrev_np(e.signal);
        return "killed by signal " + std::to_string(e.signal) + (name ? std::string(" (SIG") + name + ")" : "");
    }
    return "unknown end";
}

} // namespace judge

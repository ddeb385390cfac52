/*
 * Runs a program as a direct child under a deadline and reports which recorded processes still run
 * afterwards. A pid_file has to exist before start_plain, because the child inherits HOSTILE_PIDS
 * from the environment at the fork. After wait_plain has reaped the child, pids() gives the
 * recorded list and still_alive checks it.
 */
#include "leftovers.h"

#include "run_program.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace hostile_tests {

pid_file::pid_file(const std::string& name) : path(testing::TempDir() + name + ".pids") {
    // The solvers append to this file, so pids left from an earlier run would be counted again.
    std::remove(path.c_str());
    ::setenv("HOSTILE_PIDS", path.c_str(), 1);
}

pid_file::~pid_file() {
    ::unsetenv("HOSTILE_PIDS");
    std::remove(path.c_str());
}

std::vector<pid_t> pid_file::pids() const {
    std::vector<pid_t> pids;
    std::istringstream in(test_support::read_file(path));
    for (long pid; in >> pid;) pids.push_back(static_cast<pid_t>(pid));
    return pids;
}

namespace {

bool running(pid_t pid) {
    // Signal 0 delivers nothing and only tests that the pid exists; zero and negative values would
    // address process groups, so they are ruled out first.
    if (pid <= 0 || ::kill(pid, 0) != 0) return false;
    std::string stat = test_support::read_file("/proc/" + std::to_string(pid) + "/stat");
    // The name in parentheses may itself hold ')' or spaces, so the last one counts: in "42 (a) b)
    // Z 1" the state is the Z two characters after it.
    size_t paren = stat.rfind(')');
    return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] != 'Z';
}

} // namespace

std::vector<pid_t> still_alive(const std::vector<pid_t>& pids) {
    std::vector<pid_t> alive;
    for (pid_t pid : pids)
        if (running(pid)) alive.push_back(pid);
    for (pid_t pid : alive) ::kill(pid, SIGKILL);
    return alive;
}

std::string as_text(const std::vector<pid_t>& pids) {
    std::string text;
    for (pid_t pid : pids) text += (text.empty() ? "" : " ") + std::to_string(pid);
    return text;
}

plain_run start_plain(const std::vector<std::string>& argv, const std::string& out_path) {
    // The pointers borrow from argv, which has to stay unchanged until the fork.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    plain_run run;
    run.out_path = out_path;
    run.pid = ::fork();
    if (run.pid == 0) {
        int in = ::open("/dev/null", O_RDONLY);
        int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    return run;
}

plain_end wait_plain(const plain_run& run, double seconds) {
    plain_end end;
    auto start = std::chrono::steady_clock::now();
    auto deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(seconds));
    for (;;) {
        // WNOHANG makes this return 0 while the child still runs.
        pid_t r = ::waitpid(run.pid, &end.raw_status, WNOHANG);
        if (r == run.pid) {
            end.ended = true;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(run.pid, SIGKILL);
            ::waitpid(run.pid, &end.raw_status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    end.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    end.out = test_support::read_file(run.out_path);
    return end;
}

} // namespace hostile_tests

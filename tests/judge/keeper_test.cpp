// A kept run starts its program through the run_keeper program, and what
// the keeper holds to report the run (its control socket, its report pipe)
// never reaches the program: a program that could write to the report pipe
// could forge the record of how it ended.
#include "child_process.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

struct run_output {
    std::string out;
    judge::child_exit exit;
};

run_output run(const std::vector<std::string>& argv, const judge::child_limits& limits = {}) {
    run_output result;
    judge::child_process child;
    std::string reason;
    if (!judge::start_child(argv, false, child, reason, limits)) {
        ADD_FAILURE() << reason;
        return result;
    }
    ::close(child.to_child);
    child.to_child = -1;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(child.from_child, buffer, sizeof buffer)) > 0) result.out.append(buffer, static_cast<size_t>(got));
    judge::close_pipes(child);
    result.exit = judge::wait_child(child, judge::clock::now() + std::chrono::seconds(30));
    return result;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// What each descriptor of this process refers to ("pipe:[123]", "/dev/null").
std::set<std::string> open_here() {
    std::set<std::string> targets;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        auto target = std::filesystem::read_symlink(entry.path(), ec);
        if (!ec) targets.insert(target.string());
    }
    return targets;
}

TEST(Keeper, TheProgramRunsUnderRunKeeperAndGetsNoneOfItsDescriptors) {
    // Whatever this process held before the run (a test runner's pipe, say)
    // may be inherited; the keeper's socket and report pipe, made for the
    // run, must not be. The shell has ls list its descriptors ("N -> what"),
    // then names its parent.
    std::set<std::string> before = open_here();
    run_output r = run({"sh", "-c", "ls -l /proc/$$/fd; cat /proc/$PPID/comm"});
    ASSERT_TRUE(r.exit.exited);
    EXPECT_EQ(r.exit.status, 0);
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "run_keeper");
    lines.pop_back();
    std::map<int, std::string> fds;
    for (const auto& line : lines) {
        size_t arrow = line.find(" -> ");
        if (arrow == std::string::npos) continue; // "total 0"
        size_t name = line.rfind(' ', arrow - 1);
        ASSERT_NE(name, std::string::npos) << line;
        fds[std::stoi(line.substr(name + 1, arrow - name - 1))] = line.substr(arrow + 4);
    }
    ASSERT_TRUE(fds.count(0) && fds.count(1) && fds.count(2)) << r.out;
    for (const auto& [fd, target] : fds) {
        if (fd <= 2) continue;
        // The shell keeps copies of its standard descriptors of its own.
        bool standard = target == fds[0] || target == fds[1] || target == fds[2];
        EXPECT_TRUE(standard || before.count(target)) << "descriptor " << fd << " -> " << target;
    }
}

TEST(Keeper, TheProgramsLimitsReachItThroughTheKeeper) {
    judge::child_limits limits;
    limits.cpu_seconds = 3;
    limits.memory_bytes = uint64_t{200} << 20;
    run_output r = run({"sh", "-c", "ulimit -t; ulimit -v"}, limits);
    ASSERT_TRUE(r.exit.exited);
    EXPECT_EQ(words(r.out), (std::vector<std::string>{"3", std::to_string(200 * 1024)})) << r.out;
}

} // namespace

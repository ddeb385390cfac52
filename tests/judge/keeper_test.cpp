// A kept run starts its program through a run_keeper, which is reused for
// the next run; what the keeper holds to report the run (its control
// socket) never reaches the program, which could otherwise forge the record
// of how it ended; a word to end a run that comes after its end does not
// end the next run the same keeper keeps; and the program gets what a
// program started directly would (the environment of the time, the cores
// of the thread asking unless its plan names one, the working folder its
// plan names or else ours).
#include "child_process.h"
#include "keeper.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sched.h>
#include <set>
#include <sstream>
#include <thread>
#include <fcntl.h>
#include <sys/wait.h>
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

// A keeper lives on after the run it was started for, so nothing this
// process had open when it started may stay open in it: a script that
// another thread was writing then could never be run ("Text file busy"),
// and a pipe's reader would wait for its end. Run as its own process (as
// CTest runs each test), the run below starts the first keeper.
TEST(Keeper, AKeeperHoldsNoneOfTheDescriptorsOpenWhenItStarted) {
    const std::string path = testing::TempDir() + "half_written_script";
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0755); // not closed on exec, as a stream's is not
    ASSERT_GE(fd, 0);
    run_output r = run({"sh", "-c", "ls -l /proc/$PPID/fd; cat /proc/$PPID/comm"});
    ::close(fd);
    ASSERT_TRUE(r.exit.exited);
    EXPECT_NE(r.out.find("run_keeper"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("half_written_script"), std::string::npos) << r.out;
}

TEST(Keeper, TheProgramsLimitsReachItThroughTheKeeper) {
    judge::child_limits limits;
    limits.cpu_seconds = 3;
    limits.memory_bytes = uint64_t{200} << 20;
    run_output r = run({"sh", "-c", "ulimit -t; ulimit -v"}, limits);
    ASSERT_TRUE(r.exit.exited);
    EXPECT_EQ(words(r.out), (std::vector<std::string>{"3", std::to_string(200 * 1024)})) << r.out;
}

// A shell line through keeper.h itself, its output read to the end; `late`
// sends the word to end the run after the program has ended, before the
// run is reaped (as a caller that always ends what it waited for does).
struct kept_output {
    std::string out;
    judge::kept_end end;
};

kept_output run_kept(const std::string& line, bool late, int core = -1, const std::string& directory = "") {
    kept_output result;
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        return result;
    }
    int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    judge::program_plan plan;
    plan.argv = {"/bin/sh", "-c", line};
    plan.in = null;
    plan.out = out[1];
    plan.core = core;
    plan.directory = directory;
    judge::kept_process p;
    std::string reason;
    bool started = judge::start_kept(plan, p, reason);
    ::close(null);
    ::close(out[1]);
    if (!started) {
        ::close(out[0]);
        ADD_FAILURE() << reason;
        return result;
    }
    char buffer[256];
    ssize_t got;
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0) result.out.append(buffer, static_cast<size_t>(got));
    ::close(out[0]);
    if (late) {
        ::usleep(100000); // the run is over and reported by now
        judge::end_kept(p);
    }
    result.end = judge::reap_kept(p);
    return result;
}

TEST(Keeper, TheNextRunReusesTheKeeperAndALateWordToEndDoesNotReachIt) {
    kept_output first = run_kept("echo $PPID", true);
    ASSERT_TRUE(first.end.known);
    EXPECT_TRUE(WIFEXITED(first.end.wait_status));
    kept_output second = run_kept("sleep 0.3; echo $PPID", false);
    ASSERT_TRUE(second.end.known);
    EXPECT_TRUE(WIFEXITED(second.end.wait_status) && WEXITSTATUS(second.end.wait_status) == 0)
        << "raw status " << second.end.wait_status;
    EXPECT_EQ(second.out, first.out);
}

TEST(Keeper, AProgramGetsTheEnvironmentOfTheTimeItIsAskedFor) {
    // The keeper of the second run was started before the variable changed.
    ::setenv("KEEPER_TEST_WORD", "first", 1);
    EXPECT_EQ(run_kept("echo $KEEPER_TEST_WORD", false).out, "first\n");
    ::setenv("KEEPER_TEST_WORD", "second", 1);
    EXPECT_EQ(run_kept("echo $KEEPER_TEST_WORD", false).out, "second\n");
    ::unsetenv("KEEPER_TEST_WORD");
    EXPECT_EQ(run_kept("echo \"[$KEEPER_TEST_WORD]\"", false).out, "[]\n");
}

TEST(Keeper, AProgramRunsInItsWorkingFolderOrInOursAtTheTimeOfAsking) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("keeper-folder-" + std::to_string(::getpid()));
    fs::create_directories(base / "given");
    fs::create_directories(base / "ours");
    const fs::path given = fs::canonical(base / "given"), ours = fs::canonical(base / "ours");
    const fs::path before = fs::current_path();
    EXPECT_EQ(run_kept("pwd -P", false, -1, given.string()).out, given.string() + "\n");
    // The keeper serving this run was started (by the run above) in the
    // folder we were in then.
    fs::current_path(ours);
    std::string unnamed = run_kept("pwd -P", false).out;
    fs::current_path(before);
    EXPECT_EQ(unnamed, ours.string() + "\n");

    judge::program_plan plan;
    plan.argv = {"/bin/true"};
    plan.directory = (base / "missing").string();
    plan.in = plan.out = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    judge::kept_process p;
    std::string reason;
    EXPECT_FALSE(judge::start_kept(plan, p, reason));
    ::close(plan.in);
    EXPECT_NE(reason.find(plan.directory + ": No such file or directory"), std::string::npos) << reason;
    fs::remove_all(base);
}

TEST(Keeper, AProgramRunsOnItsCoreOrWhereTheThreadAskingMay) {
    cpu_set_t mine;
    ASSERT_EQ(::sched_getaffinity(0, sizeof mine, &mine), 0);
    if (CPU_COUNT(&mine) < 2) GTEST_SKIP() << "needs two cores";
    int first = -1, last = -1;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &mine)) {
            if (first < 0) first = c;
            last = c;
        }
    const std::string allowed = "grep Cpus_allowed_list /proc/self/status | cut -f2";
    EXPECT_EQ(run_kept(allowed, false, last).out, std::to_string(last) + "\n");
    // A keeper started by (or last used from) a thread on one core serves a
    // thread on another: the unpinned program goes where the latter may.
    for (int core : {first, last}) {
        std::string out;
        std::thread asking([&] {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(core, &one);
            if (::sched_setaffinity(0, sizeof one, &one) == 0) out = run_kept(allowed, false).out;
        });
        asking.join();
        EXPECT_EQ(out, std::to_string(core) + "\n");
    }
}

} // namespace

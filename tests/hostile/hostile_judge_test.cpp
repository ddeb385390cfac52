// Hostile solvers through hew_judge: each ends within the run's limits with
// the verdict it must get, and no process it started outlives the judge.
#include "leftovers.h"
#include "run_program.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace hostile_tests {
namespace {

struct judged {
    const char* program;
    std::vector<std::string> args;
    const char* verdict;     // of the only case
    const char* reason;      // why, in its line
    const char* solver_end;  // how the overall line says the solver ended
    size_t descendants;      // pids the solver records
    double most_seconds;     // the whole judge run
    const char* wall = "3";  // --time
};

// One case of one item of height 3, L = 10; the run gets 3 s of wall time
// (the spinner 10 s, so that it meets the CPU-time limit first even on a
// loaded machine), 1 s of CPU time and 64 MiB of memory. A run that must end
// before the wall time does so within it; one stopped by the wall time ends
// soon after it.
std::string one_item_file() {
    std::string path = testing::TempDir() + "hostile_one_item.txt";
    std::ofstream(path) << "1\n1 5 10\n0\n3\n";
    return path;
}

TEST(hostile_judge, every_hostile_solver_gets_its_verdict_and_leaves_nothing) {
    const judged table[] = {
        {"hostile_flood", {}, "limit exceeded", "message 11 of the case is past the limit of 10",
         "killed by signal 13 (SIGPIPE)", 0, 3},
        {"hostile_silent", {}, "time limit", "the wall-time limit of 3 s ran out", "killed at the wall-time limit", 2,
         4.5},
        {"hostile_no_newline", {}, "time limit",
         "the wall-time limit of 3 s ran out, waiting for the line feed after \"? 1\"", "killed at the wall-time limit",
         0, 4.5},
        {"hostile_close_input", {}, "solver ended", "the solver closed its input", "exit status 0", 0, 3},
        {"hostile_huge_number", {}, "protocol error", "a line longer than 4096 bytes", "exit status 0", 0, 3},
        {"hostile_forks", {}, "wrong answer", "answered 0, expected 3", "exit status 0", 3, 3},
        {"hostile_forks", {"stay"}, "wrong answer", "answered 0, expected 3", "killed at the wall-time limit", 3, 4.5},
        {"hostile_spin", {}, "time limit", "the CPU-time limit of 1 s ran out",
         "killed by signal 24 (SIGXCPU) at the CPU-time limit of 1 s", 0, 10, "10"},
        {"hostile_memory", {}, "solver ended", "the solver closed its output before answering",
         "killed by signal 6 (SIGABRT), peak memory ", 0, 3},
    };
    std::string file = one_item_file();
    for (const auto& c : table) {
        std::string name = std::string(c.program) + (c.args.empty() ? "" : "_" + c.args[0]);
        pid_file pids("judge_" + name);
        std::vector<std::string> argv = {test_support::bin_path("hew_judge"), "--time", c.wall, "--cpu", "1",
                                         "--memory", "64", file, "--", std::string(HOSTILE_BIN) + "/" + c.program};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        plain_end end = wait_plain(start_plain(argv, testing::TempDir() + "hostile_judge.out"), 20);

        ASSERT_TRUE(end.ended) << name << " still judged after 20 s";
        EXPECT_LT(end.seconds, c.most_seconds) << name;
        EXPECT_TRUE(WIFEXITED(end.raw_status) && WEXITSTATUS(end.raw_status) == 1) << name << "\n" << end.out;
        // The solver's standard error (the hog's abort message) shares the file.
        size_t at = end.out.find("case 1: ");
        std::string line = at == std::string::npos ? "" : end.out.substr(at, end.out.find('\n', at) - at);
        EXPECT_EQ(line.rfind("case 1: " + std::string(c.verdict) + ", ", 0), 0u) << name << "\n" << end.out;
        EXPECT_TRUE(line.ends_with(" (" + std::string(c.reason) + ")")) << name << "\n" << end.out;
        EXPECT_NE(end.out.find(std::string("overall: rejected (0 of 1 cases accepted), solver ") + c.solver_end),
                  std::string::npos)
            << name << "\n" << end.out;

        std::vector<pid_t> recorded = pids.pids();
        EXPECT_EQ(recorded.size(), c.descendants) << name;
        EXPECT_EQ(as_text(still_alive(recorded)), "") << name << ": still running after the judge returned";
    }
}

// A solver that exits before answering while a background child still holds
// its output: the child goes with it, so the judge sees the output end at
// once rather than waiting for the wall time.
TEST(hostile_judge, background_child_does_not_hold_the_run_open) {
    std::string file = one_item_file();
    pid_file pids("judge_background");
    plain_end end = wait_plain(
        start_plain({test_support::bin_path("hew_judge"), "--time", "5", file, "--", "/bin/sh", "-c",
                     "read h; sleep 30 & echo $! >> \"$HOSTILE_PIDS\"; exit 0"},
                    testing::TempDir() + "hostile_judge_background.out"),
        20);
    EXPECT_LT(end.seconds, 4.0);
    EXPECT_NE(end.out.find("case 1: solver ended, 0 of 10 messages (the solver closed its output before answering)"),
              std::string::npos)
        << end.out;
    EXPECT_NE(end.out.find("solver exit status 0"), std::string::npos) << end.out;
    std::vector<pid_t> recorded = pids.pids();
    EXPECT_EQ(recorded.size(), 1u);
    EXPECT_EQ(as_text(still_alive(recorded)), "");
}

// A right answer that took more CPU time than the limit, but less than the
// whole second the kernel stops a program at: the run does not pass.
TEST(hostile_judge, cpu_time_over_the_limit_fails_a_run_that_was_not_stopped) {
    std::string file = one_item_file();
    plain_end end = wait_plain(start_plain({test_support::bin_path("hew_judge"), "--time", "10", "--cpu", "0.3", file,
                                            "--", std::string(HOSTILE_BIN) + "/hostile_spin", "0.5"},
                                           testing::TempDir() + "hostile_judge_cpu.out"),
                               20);
    EXPECT_TRUE(WIFEXITED(end.raw_status) && WEXITSTATUS(end.raw_status) == 1) << end.out;
    EXPECT_NE(end.out.find("case 1: accepted, 0 of 10 messages\n"), std::string::npos) << end.out;
    EXPECT_NE(end.out.find("overall: rejected (1 of 1 cases accepted), solver exit status 0, over the CPU-time limit "
                           "of 0.3 s (0."),
              std::string::npos)
        << end.out;
}

// Without limits of its own the memory hog stops at 256 MiB and says so: the
// table above sees the limit at work, not the hog giving up.
TEST(hostile_judge, memory_limit_is_what_stops_the_hog) {
    std::string file = one_item_file();
    plain_end end = wait_plain(start_plain({test_support::bin_path("hew_judge"), "--time", "10", file, "--",
                                            std::string(HOSTILE_BIN) + "/hostile_memory"},
                                           testing::TempDir() + "hostile_judge_memory.out"),
                               20);
    EXPECT_NE(end.out.find("solver exit status 3"), std::string::npos) << end.out;
}

} // namespace
} // namespace hostile_tests

// Hostile solvers through problemset check, as interactive submissions (with
// the cutting problem's own validator) and as batch ones: each ends with the
// verdict it must get, and no process of any run outlives the check, also
// when the check is interrupted.
#include "check/check.h"
#include "leftovers.h"
#include "run_program.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>

namespace hostile_tests {
namespace {

namespace fs = std::filesystem;
using problemset::verdict;

// A scratch copy of the fixture problems with a work folder beside it.
struct scratch {
    fs::path root;
    scratch() {
        std::string pattern = (fs::temp_directory_path() / "hostile-check-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
        root = pattern;
        fs::copy(HOSTILE_FIXTURES, root / "problems", fs::copy_options::recursive);
    }
    ~scratch() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    scratch(const scratch&) = delete;
    scratch& operator=(const scratch&) = delete;

    problemset::check_options options(std::vector<std::string> names) const {
        problemset::check_options o;
        o.problems = std::move(names);
        o.problems_dir = (root / "problems").string();
        o.bin_dir = HOSTILE_BIN;
        o.work_dir = (root / "work").string();
        o.jobs = 2;
        o.quiet = true;
        return o;
    }
};

struct expected_run {
    const char* program;
    verdict result;
    std::vector<const char*> reason_holds;
    const char* reason_lacks; // nullptr: no such condition
};

const problemset::problem_record& problem_of(const problemset::check_record& check, const std::string& slug) {
    for (const auto& p : check.problems)
        if (p.slug == slug) return p;
    throw std::runtime_error("no problem " + slug);
}

void expect_runs(const problemset::problem_record& problem, const std::vector<expected_run>& table) {
    for (const auto& want : table) {
        const problemset::submission_record* sub = nullptr;
        for (const auto& s : problem.submissions)
            if (s.program == want.program) sub = &s;
        ASSERT_NE(sub, nullptr) << want.program;
        ASSERT_EQ(sub->runs.size(), 1u) << want.program;
        const auto& run = sub->runs[0];
        std::string where = problem.slug + " " + want.program + ": " + run.reason;
        EXPECT_EQ(run.result, want.result) << where;
        for (const char* part : want.reason_holds) EXPECT_NE(run.reason.find(part), std::string::npos) << where;
        if (want.reason_lacks) {
            EXPECT_EQ(run.reason.find(want.reason_lacks), std::string::npos) << where;
        }
        EXPECT_TRUE(sub->held) << where << " " << sub->failure;
    }
}

TEST(hostile_check, every_hostile_submission_gets_its_verdict_and_leaves_nothing) {
    scratch s;
    pid_file pids("check");
    auto options = s.options({"hostiletalk", "hostilesum"});
    auto start = std::chrono::steady_clock::now();
    problemset::check_record check = problemset::run_check(problemset::load_problems(options), options);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The limit is 0.5 s (no accepted run comes near it), so 0.75 s of CPU
    // time is TLE, and the wall-clock guard a few seconds later stops the
    // silent ones; the slow runs overlap on two workers. An interactive pair
    // stuck with each side reading ends sooner, once neither has run for
    // the CPU cap; the silent one has a child the idle guard cannot see
    // into, so only the wall-clock guard ends it.
    EXPECT_LT(took, 40.0);
    expect_runs(problem_of(check, "hostiletalk"),
                {
                    {"hostiletalk_right", verdict::AC, {}, nullptr},
                    {"hostile_flood", verdict::WA, {"limit exceeded"}, nullptr},
                    {"hostile_silent", verdict::TLE, {"wall-clock"}, nullptr},
                    {"hostile_no_newline", verdict::TLE, {"idle: neither it nor the output validator ran"}, "wall-clock"},
                    {"hostile_close_input", verdict::WA, {"solver ended"}, nullptr},
                    {"hostile_huge_number", verdict::WA, {"protocol error", "longer than 4096"}, nullptr},
                    {"hostile_forks", verdict::WA, {"wrong answer", "answered 0, expected 3"}, nullptr},
                    {"hostile_spin", verdict::TLE, {"CPU time"}, "wall-clock"},
                    {"hostile_memory", verdict::RTE, {"SIGABRT", "peak memory", "of the 64 MiB limit"}, nullptr},
                });
    expect_runs(problem_of(check, "hostilesum"),
                {
                    {"hostilesum_right", verdict::AC, {}, nullptr},
                    {"hostile_flood", verdict::RTE, {"output over the cap"}, nullptr},
                    {"hostile_silent", verdict::TLE, {"wall-clock"}, nullptr},
                    {"hostile_no_newline", verdict::WA, {"expected '5', got '?'"}, nullptr},
                    {"hostile_close_input", verdict::WA, {"expected '5', got '?'"}, nullptr},
                    {"hostile_huge_number", verdict::WA, {"expected '5', got '!'"}, nullptr},
                    {"hostile_forks", verdict::WA, {"expected '5', got '!'"}, nullptr},
                    {"hostile_spin", verdict::TLE, {"CPU time"}, "wall-clock"},
                    {"hostile_memory", verdict::RTE, {"SIGABRT", "peak memory", "of the 64 MiB limit"}, nullptr},
                });
    EXPECT_TRUE(check.passed);

    // hostile_silent: itself and its child; hostile_forks: three; in each problem.
    std::vector<pid_t> recorded = pids.pids();
    EXPECT_EQ(recorded.size(), 10u) << as_text(recorded);
    EXPECT_EQ(as_text(still_alive(recorded)), "") << "still running after the check returned";
}

TEST(hostile_check, interrupted_check_ends_its_live_runs_before_it_exits) {
    for (int sig : {SIGINT, SIGTERM}) {
        scratch s;
        pid_file pids("interrupt");
        std::ofstream(s.root / "problems/hostilesum/submissions.yaml", std::ios::trunc)
            << "hostilesum_right:\n  permitted: [AC]\nhostile_silent:\n  permitted: [TLE]\n";
        auto options = s.options({});
        plain_run run = start_plain({test_support::bin_path("problemset"), "check", "hostilesum", "--problems",
                                     options.problems_dir, "--bin", options.bin_dir, "--work", options.work_dir,
                                     "--jobs", "1", "--quiet"},
                                    (s.root / "check.out").string());
        // The silent submission records itself and its child once it runs.
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (pids.pids().size() < 2 && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::vector<pid_t> recorded = pids.pids();
        ASSERT_EQ(recorded.size(), 2u) << "the silent submission never ran";

        ::kill(run.pid, sig);
        plain_end end = wait_plain(run, 10);
        ASSERT_TRUE(end.ended) << end.out;
        EXPECT_TRUE(WIFSIGNALED(end.raw_status) && WTERMSIG(end.raw_status) == sig) << end.out;
        // Looked at the moment the check has gone: its runs went before it.
        EXPECT_EQ(as_text(still_alive(recorded)), "") << "still running after the interrupted check exited";
    }
}

} // namespace
} // namespace hostile_tests

// The hew_judge command line: what it prints and its exit status.
#include "core_pin.h"
#include "run_program.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using test_support::run_program;

// The stream is a temporary, so the file is written out and closed before the path is returned and
// a child process opens it. A file of the same name left by an earlier run is overwritten.
std::string write_temp(const std::string& name, const std::string& text) {
    std::string path = testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

TEST(hew_judge, prints_one_line_per_case_and_the_overall_verdict) {
    std::string file = write_temp("hj_two.txt", "2\n1 3 10\n0\n3\n2\n");
    // The script reads the header, then one verdict after each answer. It sends nothing but
    // answers, and these do not count as messages, hence "0 of 10" in both cases.
    auto run = run_program({"hew_judge", file, "--", "sh", "-c", "read h; echo '! 3'; read v; echo '! 2'; read v"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "case 1: accepted, 0 of 10 messages\n"
              "case 2: accepted, 0 of 10 messages\n"
              "overall: accepted, solver exit status 0\n");
}

TEST(hew_judge, exit_status_is_one_unless_everything_passed) {
    std::string file = write_temp("hj_one.txt", "1\n1 3 10\n0\n3\n");
    struct run_case {
        std::vector<std::string> args;
        const char* last_line;
    };
    // Three separate ways to fail: a wrong answer, a right answer followed by a nonzero exit
    // status, and a query beyond the limit. The second shows that all cases accepted is not enough
    // for status 0.
    const run_case cases[] = {
        {{"sh", "-c", "read h; echo '! 2'; read v"},
         "overall: rejected (0 of 1 cases accepted), solver exit status 0\n"},
        {{"sh", "-c", "read h; echo '! 3'; read v; exit 4"},
         "overall: rejected (1 of 1 cases accepted), solver exit status 4\n"},
        {{"sh", "-c", "read h; echo '? 1'; read v; [ \"$v\" = -1 ] && exit 0; echo '! 3'; read v"},
         "overall: rejected (0 of 1 cases accepted), solver exit status 0\n"},
    };
    for (const auto& c : cases) {
        // The limit of 0 overrides the 10 in the file. The first two solvers are untouched by it
        // because they only answer; the third breaks it with its first query.
        std::vector<std::string> argv = {"hew_judge", "--limit", "0", file, "--"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto run = run_program(argv);
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        // Also keeps size() - 2 below from wrapping around when the output is empty.
        ASSERT_GE(run.out.size(), std::string(c.last_line).size());
        // Cuts out the last line. The search starts before the final line feed: in "a\nb\n" (4
        // characters) it starts at index 2, finds the line feed at 1 and takes "b\n" from 2. With
        // a single line rfind returns npos, and npos + 1 wraps to 0, which takes the whole output.
        EXPECT_EQ(run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1), c.last_line) << run.out;
    }
}

// After the last verdict the judge reads the solver's output to its end:
// only white space may come there, and a solver that keeps it open is ended
// by the wall time.
TEST(hew_judge, judges_what_follows_the_last_verdict) {
    std::string file = write_temp("hj_after.txt", "2\n1 3 10\n0\n3\n2\n");
    // Both cases are answered rightly before the tail runs, so the tail alone decides the overall
    // verdict.
    const std::string answered = "read h; echo '! 3'; read v; echo '! 2'; read v; ";
    struct after {
        const char* name;
        const char* tail;
        int status;
        const char* last_line;
    };
    // The doubled backslashes leave the escapes to the shell's printf. The blank tail is two
    // lines, one empty and one of spaces and a tab: both are counted, yet the run still passes.
    const after cases[] = {
        {"one more line", "echo '! 5'", 1,
         "overall: rejected (2 of 2 cases accepted), wrong answer (trailing output after the last verdict: \"! 5\"), "
         "solver exit status 0, 1 lines after the end of the run\n"},
        {"blank lines", "printf '\\n  \\t\\n'", 0, "overall: accepted, solver exit status 0, 2 lines after the end of the run\n"},
        {"output kept open", "sleep 30", 1,
         "overall: rejected (2 of 2 cases accepted), solver killed at the wall-time limit\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto start = std::chrono::steady_clock::now();
        auto run = run_program({"hew_judge", "--time", "1", file, "--", "sh", "-c", answered + c.tail});
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The wall time is 1 s and the longest tail sleeps for 30 s, so a run under 4 s shows that
        // the judge did not wait for the solver to finish by itself.
        EXPECT_LT(took, 4.0);
        EXPECT_EQ(run.status, c.status) << run.err;
        ASSERT_GT(run.out.size(), 2u);
        EXPECT_EQ(run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1), c.last_line) << run.out;
    }
}

TEST(hew_judge, accepts_the_adaptive_solver_on_a_problem_test_file) {
    auto run = run_program({"hew_judge", std::string(HEW_PROBLEM_DATA) + "/secret/08-probe-region-300.in", "--",
                            test_support::bin_path("hew_adaptive")});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    ASSERT_GT(run.out.size(), 2u);
    EXPECT_EQ(run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1), "overall: accepted, solver exit status 0\n")
        << run.out;
}

TEST(hew_judge, options_reach_the_judge) {
    std::string file = write_temp("hj_opts.txt", "2\n1 3 10\n0\n3\n2\n");
    std::string transcript = testing::TempDir() + "hj_opts_transcript.txt";
    // Each option leaves its mark in the transcript: the header is replaced, the cut of 4 from
    // height 3 is refused with NAY, and the wrong answer 1 gets WA. As WA is not the stop signal,
    // the solver goes on and answers the second case rightly. The status is still 1 because of the
    // first case.
    auto run = run_program({"hew_judge", "--refused", "NAY", "--rejected", "WA", "--header", "2 1 3 -5",
                            "--transcript", transcript, "--time", "5", file, "--", "sh", "-c",
                            "read h; echo '- 1 4'; read r; echo '! 1'; read v; echo '! 2'; read v"});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(test_support::read_file(transcript),
              "< 2 1 3 -5\n> - 1 4\n< NAY\n> ! 1\n< WA\n> ! 2\n< OK\n");

    // The very first message of the run gets the stop signal, and it is still counted: 1 of 10.
    run = run_program({"hew_judge", "--stop-at", "1", file, "--", "sh", "-c", "read h; echo '? 1'; read r"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("case 1: stopped, 1 of 10 messages"), std::string::npos) << run.out;
}

TEST(hew_judge, usage_errors_and_bad_files_run_nothing) {
    std::string good = write_temp("hj_good.txt", "1\n1 3 10\n0\n3\n");
    std::string bad = write_temp("hj_bad.txt", "1\n1 3 10\n0\n4\n");
    std::string marker = testing::TempDir() + "hj_marker";
    std::remove(marker.c_str());
    // The solver leaves a file behind if it ever runs, so the absence of that file proves that
    // nothing was started. The marker is removed first, since one left by an earlier run would
    // fail the test.
    std::vector<std::string> solver = {"--", "sh", "-c", "touch " + marker};
    const std::vector<std::vector<std::string>> cases = {
        {bad},                       // height outside 0..h
        {testing::TempDir() + "hj_missing.txt"},
        {"--limit", "x", good},
        {"--time", "0", good},
        {"--stop-at", "0", good},
        {"--refused", "", good},
        {"--accepted", "O K", good},
        {"--bogus", good},
        {good, good},
        {},                          // no test file
    };
    for (const auto& args : cases) {
        std::vector<std::string> argv = {"hew_judge"};
        argv.insert(argv.end(), args.begin(), args.end());
        argv.insert(argv.end(), solver.begin(), solver.end());
        auto run = run_program(argv);
        // Status 2 keeps usage and file errors apart from the 1 of a rejected run. argv[1] exists
        // even for the empty entry, where it is the "--" in front of the solver.
        EXPECT_EQ(run.status, 2) << argv[1];
        EXPECT_EQ(run.out, "") << argv[1];
        EXPECT_NE(run.err, "") << argv[1];
        EXPECT_NE(::access(marker.c_str(), F_OK), 0) << "solver ran for " << argv[1];
    }
    // The message counts lines and heights from 1: the fourth line of the file holds the height 4,
    // above h = 3.
    auto run = run_program({"hew_judge", bad, "--", "true"});
    EXPECT_NE(run.err.find("line 4: height 1 is 4, outside 0..3"), std::string::npos) << run.err;

    // The file is valid here, so the missing "--" and command are the only error.
    run = run_program({"hew_judge", good});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("no solver"), std::string::npos) << run.err;

    run = run_program({"hew_judge", "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("usage: hew_judge"), std::string::npos);
}

} // namespace

namespace {

// The solver inherits the judge's core: pinned, it may run on one core only;
// with --no-pin, on every core this test may use. (On a machine that gives
// the test one core the second half cannot tell the two apart.)
TEST(hew_judge, pins_the_solver_to_one_core_unless_told_not_to) {
    std::string file = write_temp("hj_pin.txt", "1\n1 3 10\n0\n3\n");
    // nproc counts the cores its process may use. It writes to standard error because its standard
    // output goes to the judge, which would take the number for a message.
    const std::vector<std::string> solver = {"sh", "-c", "nproc >&2; read h; echo '! 3'; read v"};
    auto cores_seen = [&](std::vector<std::string> argv) {
        argv.push_back(file);
        argv.push_back("--");
        argv.insert(argv.end(), solver.begin(), solver.end());
        auto run = run_program(argv);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        // The callers compare this text exactly, so the judge itself must print nothing to
        // standard error in a good run.
        return run.err;
    };
    EXPECT_EQ(cores_seen({"hew_judge"}), "1\n");
    EXPECT_EQ(cores_seen({"hew_judge", "--no-pin"}), std::to_string(judge::allowed_core_count()) + "\n");
}

} // namespace

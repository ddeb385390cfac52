// Solvers that misbehave: the judge never hangs, never dies with them, and
// says what happened.
#include "fake_solver.h"
#include "judge_scenario.h"

#include <chrono>
#include <csignal>
#include <pthread.h>
#include <gtest/gtest.h>

namespace {

using judge::case_verdict;
using test_support::as_text;
using test_support::exchange;
using test_support::play;

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const judge::test_file two_cases = judge::make_test_file(1, 1, 100, {{1}, {1}});

TEST(solver_end, hanging_solver_is_killed_at_the_wall_time) {
    judge::judge_options options;
    options.wall_seconds = 0.5;
    struct hang {
        const char* name;
        std::vector<std::string> argv;
        case_verdict first;
    };
    const hang cases[] = {
        // Silent before its first message, with a child of its own that must die too.
        {"silent", fake::shell("sleep 30 & read header; sleep 30"), case_verdict::time_limit},
        // Sends queries without ever reading a reply: once its input pipe is
        // full the judge must not block writing to it.
        {"not reading", fake::shell("read header; while :; do echo '? 1'; done"), case_verdict::time_limit},
        // Answers the first case, then stalls.
        {"stalls", fake::shell("read header; echo '! 1'; read r; sleep 30"), case_verdict::accepted},
        // Answers both cases, then keeps its output open: the judge waits for
        // its end of output (trailing output is judged), but only until the deadline.
        {"open after its last answer", fake::shell("read header; echo '! 1'; read r; echo '! 1'; read r; sleep 30"),
         case_verdict::accepted},
    };
    options.message_limit = 1000000000;
    for (const auto& c : cases) {
        auto start = std::chrono::steady_clock::now();
        auto report = play(c.argv, two_cases, options);
        double took = seconds_since(start);
        EXPECT_GE(took, 0.45) << c.name;
        EXPECT_LT(took, 2.0) << c.name;
        EXPECT_EQ(report.cases[0].verdict, c.first) << c.name;
        EXPECT_TRUE(report.timed_out) << c.name;
        EXPECT_EQ(report.solver_end, "killed at the wall-time limit") << c.name;
        EXPECT_FALSE(report.passed()) << c.name;
    }
}

// The judge waits for a line with a blocking read that a timer signal ends at
// the deadline; a caller whose thread blocks every signal must not turn that
// into a wait without end, and gets its signal mask back as it was.
TEST(solver_end, wall_time_holds_when_the_caller_blocks_every_signal) {
    sigset_t all, before, blocked, after;
    sigfillset(&all);
    ASSERT_EQ(pthread_sigmask(SIG_SETMASK, &all, &before), 0);
    pthread_sigmask(SIG_SETMASK, nullptr, &blocked); // all but those the C library keeps for itself
    judge::judge_options options;
    options.wall_seconds = 0.3;
    auto start = std::chrono::steady_clock::now();
    auto report = play(fake::shell("read header; echo '? 1'; read r; sleep 30"), two_cases, options);
    double took = seconds_since(start);
    pthread_sigmask(SIG_SETMASK, &before, &after);
    EXPECT_LT(took, 2.0);
    EXPECT_EQ(report.cases[0].verdict, case_verdict::time_limit);
    EXPECT_EQ(report.solver_end, "killed at the wall-time limit");
    for (int sig = 1; sig <= SIGRTMAX; ++sig) EXPECT_EQ(sigismember(&after, sig), sigismember(&blocked, sig)) << "signal " << sig;
}

TEST(solver_end, time_limit_is_named_in_the_case) {
    judge::judge_options options;
    options.wall_seconds = 0.3;
    auto report = play(fake::shell("read header; echo '? 1'; sleep 30"), two_cases, options);
    EXPECT_EQ(report.cases[0].verdict, case_verdict::time_limit);
    EXPECT_EQ(report.cases[0].reason, "the wall-time limit of 0.3 s ran out");
    EXPECT_EQ(report.cases[0].messages, 1u);
    EXPECT_EQ(report.cases[1].verdict, case_verdict::not_played);
}

TEST(solver_end, crash_is_reported_with_its_signal) {
    auto report = play(fake::shell("read header; echo '? 1'; read r; kill -SEGV $$"), two_cases);
    EXPECT_EQ(report.cases[0].verdict, case_verdict::solver_ended);
    EXPECT_FALSE(report.solver_exited);
    EXPECT_EQ(report.signal, 11);
    EXPECT_EQ(report.solver_end, "killed by signal 11 (SIGSEGV)");
    EXPECT_FALSE(report.passed());
}

TEST(solver_end, early_exit_keeps_its_status) {
    auto report = play(fake::shell("read header; echo '! 1'; read r; exit 3"), two_cases);
    EXPECT_EQ(report.cases[0].verdict, case_verdict::accepted);
    EXPECT_EQ(report.cases[1].verdict, case_verdict::solver_ended);
    EXPECT_EQ(report.cases[1].reason, "the solver closed its output before answering");
    EXPECT_TRUE(report.solver_exited);
    EXPECT_EQ(report.exit_status, 3);
    EXPECT_FALSE(report.all_accepted);
}

TEST(solver_end, accepted_cases_with_a_failing_exit_do_not_pass) {
    auto report = play(fake::scripted({"! 1", "! 1"}, 1), two_cases);
    EXPECT_TRUE(report.all_accepted);
    EXPECT_EQ(report.exit_status, 1);
    EXPECT_FALSE(report.passed());
}

TEST(solver_end, garbage_output_is_a_protocol_error) {
    struct garbage {
        const char* script;
        const char* reason;
    };
    const garbage cases[] = {
        {"read header; yes", "malformed message \"y\""},
        {"read header; head -c 100000 /dev/zero", "a line longer than 4096 bytes"},
        {"read header; printf '? 1'", "message not ended by a line feed: \"? 1\""},
    };
    for (const auto& c : cases) {
        auto start = std::chrono::steady_clock::now();
        auto report = play(fake::shell(c.script), two_cases);
        EXPECT_LT(seconds_since(start), 5.0) << c.script;
        EXPECT_EQ(report.cases[0].verdict, case_verdict::protocol_error) << c.script;
        EXPECT_EQ(report.cases[0].reason, c.reason) << c.script;
        ASSERT_GE(report.transcript.size(), 3u) << c.script;
        EXPECT_EQ(report.transcript[2], "< -1") << c.script;
    }
}

TEST(solver_end, trailing_output_after_the_last_verdict_is_a_wrong_answer) {
    struct after {
        const char* name;
        std::string tail;   // the script after both answers were written
        const char* quoted; // the start of the trailing output, null when there is none
        uint64_t lines;     // lines after the end; 0: not checked
    };
    const after cases[] = {
        {"one more line", "read r; echo extra; echo more", "extra", 2},
        {"white space only", "read r; printf ' \t\r\n\n  '", nullptr, 3},
        {"after blanks on its line", "read r; printf '\n \t x y \n'", "x y ", 2},
        {"without a line feed", "read r; printf '! 1'", "! 1", 1},
        // Past the length of a message: the whole piece is judged, not its start.
        {"behind 5000 spaces", "read r; printf '%5000sx' ''", "x", 0},
        // Written before the last verdict was read, yet after it in the stream.
        {"without reading the verdict", "echo extra", "extra", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto report = play(fake::shell("read header; echo '! 1'; read r; echo '! 1'; " + c.tail), two_cases);
        EXPECT_EQ(report.cases[0].verdict, case_verdict::accepted);
        EXPECT_EQ(report.cases[1].verdict, case_verdict::accepted);
        EXPECT_EQ(report.exit_status, 0) << report.solver_end;
        if (c.lines) {
            EXPECT_EQ(report.lines_after_end, c.lines);
        }
        if (!c.quoted) {
            EXPECT_EQ(report.trailing_output, "");
            EXPECT_TRUE(report.passed()) << judge::format_report(report);
            continue;
        }
        std::string reason = "trailing output after the last verdict: \"" + std::string(c.quoted) + "\"";
        EXPECT_EQ(report.trailing_output, reason);
        EXPECT_FALSE(report.all_accepted);
        EXPECT_FALSE(report.passed());
        EXPECT_NE(judge::format_report(report).find("\noverall: rejected (2 of 2 cases accepted), wrong answer (" +
                                                    reason + "), solver exit status 0"),
                  std::string::npos)
            << judge::format_report(report);
    }
}

TEST(solver_end, lines_after_a_stop_are_recorded_not_judged) {
    judge::judge_options stop_at_first;
    stop_at_first.stop_at_message = 1;
    struct stop {
        const char* name;
        const char* script;
        judge::judge_options options;
        const char* transcript;
    };
    const stop cases[] = {
        {"rejected answer", "read header; echo '! 2'; read r; echo extra", {}, "< 2 1 1 100; ! 2 -> -1; > extra"},
        {"stop signal", "read header; echo '? 1'; read r; echo extra", stop_at_first, "< 2 1 1 100; ? 1 -> -1; > extra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto report = play(fake::shell(c.script), two_cases, c.options);
        EXPECT_EQ(as_text(report.transcript), as_text(exchange(c.transcript)));
        EXPECT_EQ(report.lines_after_end, 1u);
        EXPECT_EQ(report.trailing_output, "");
        EXPECT_EQ(judge::format_report(report).find("trailing"), std::string::npos) << judge::format_report(report);
    }
}

TEST(solver_end, closed_pipes_end_the_case) {
    struct closing {
        const char* script;
        const char* reason;
    };
    const closing cases[] = {
        {"read header; exec 0<&-; echo '? 1'; sleep 1", "the solver closed its input"},
        {"read header; exec 1>&-; sleep 1", "the solver closed its output before answering"},
    };
    for (const auto& c : cases) {
        auto report = play(fake::shell(c.script), two_cases);
        EXPECT_EQ(report.cases[0].verdict, case_verdict::solver_ended) << c.script;
        EXPECT_EQ(report.cases[0].reason, c.reason) << c.script;
        EXPECT_EQ(report.exit_status, 0) << c.script << ": " << report.solver_end;
    }
}

TEST(solver_end, file_at_odds_with_itself_is_not_played) {
    auto file = judge::make_test_file(3, 5, 100, {{1, 2, 3}, {1, 2}});
    auto report = play(fake::scripted({"? 3", "! 6", "? 3"}), file);
    EXPECT_EQ(report.start_error, "test case 2 holds 2 heights, not n = 3");
    EXPECT_TRUE(report.transcript.empty());
    EXPECT_FALSE(report.passed());
}

TEST(solver_end, solver_that_cannot_be_started) {
    auto report = play(std::vector<std::string>{"/nonexistent/solver"}, two_cases);
    EXPECT_NE(report.start_error.find("cannot start /nonexistent/solver"), std::string::npos) << report.start_error;
    EXPECT_EQ(report.cases[0].verdict, case_verdict::not_played);
    EXPECT_FALSE(report.passed());
}

} // namespace

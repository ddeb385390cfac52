// hew_output_validator as the contest system runs it: the submission's
// messages on its standard input, its replies on its standard output, the
// verdict in its exit status (42 accepted, 43 rejected) and judgemessage.txt.
// A prepared message stream shows every verdict exactly; a real solver joined
// by pipes shows the interactive side (replies flushed one by one, waiting for
// the end of the submission's output after the last verdict, a submission that
// stops reading).
#include "run_program.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using test_support::run_program;

constexpr int accepted_status = 42;
constexpr int rejected_status = 43;

// Two cases, n = 3, h = 7, L = 4: heights 5 0 2 (sum 7) and 1 1 1 (sum 3).
std::string two_cases() { return test_support::fixture_path("hew_validator/two_cases.txt"); }

// A fresh feedback folder, ending with '/' as the contest system passes it.
std::string feedback_dir(const std::string& name) {
    std::string dir = testing::TempDir() + "hv_" + name + "/";
    ::mkdir(dir.c_str(), 0700);
    std::remove((dir + "judgemessage.txt").c_str());
    return dir;
}

struct stream_case {
    const char* name;
    const char* messages;   // the submission's whole output
    int status;
    const char* replies;    // the validator's whole output
    const char* case_lines; // judgemessage.txt between the file line and the overall line
};

TEST(hew_output_validator, judges_a_prepared_exchange) {
    const stream_case cases[] = {
        {"right", "? 1\n- 1 5\n? 1\n! 7\n! 3\n", accepted_status, "2 3 7 4\n1\nOK\n3\nOK\nOK\n",
         "case 1: accepted, 3 of 4 messages\n"
         "case 2: accepted, 0 of 4 messages\n"},
        {"wrong_answer", "! 7\n? 2\n! 4\n", rejected_status, "2 3 7 4\nOK\n3\n-1\n",
         "case 1: accepted, 0 of 4 messages\n"
         "case 2: wrong answer, 1 of 4 messages (answered 4, expected 3)\n"},
        {"past_limit", "? 1\n? 1\n- 3 9\n? 2\n? 3\n! 7\n", rejected_status, "2 3 7 4\n1\n1\nNO\n3\n-1\n",
         "case 1: limit exceeded, 5 of 4 messages (message 5 of the case is past the limit of 4)\n"
         "case 2: not played, 0 of 4 messages (the run ended before this case began)\n"},
        {"malformed", "? 01\n! 7\n", rejected_status, "2 3 7 4\n-1\n",
         "case 1: protocol error, 0 of 4 messages (malformed message \"? 01\")\n"
         "case 2: not played, 0 of 4 messages (the run ended before this case began)\n"},
        {"item_outside", "- 4 1\n", rejected_status, "2 3 7 4\n-1\n",
         "case 1: protocol error, 1 of 4 messages (item 4 outside 1..3)\n"
         "case 2: not played, 0 of 4 messages (the run ended before this case began)\n"},
        {"ends_before_the_answer", "! 7\n? 1\n", rejected_status, "2 3 7 4\nOK\n3\n",
         "case 1: accepted, 0 of 4 messages\n"
         "case 2: solver ended, 1 of 4 messages (the solver closed its output before answering)\n"},
        {"no_line_feed", "! 7", rejected_status, "2 3 7 4\n-1\n",
         "case 1: protocol error, 0 of 4 messages (message not ended by a line feed: \"! 7\")\n"
         "case 2: not played, 0 of 4 messages (the run ended before this case began)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string dir = feedback_dir(c.name);
        auto run = run_program({"hew_output_validator", two_cases(), "/dev/null", dir}, c.messages);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.replies);
        std::string message = test_support::read_file(dir + "judgemessage.txt");
        std::string head = "test file " + two_cases() + "\n";
        ASSERT_EQ(message.substr(0, head.size()), head) << message;
        EXPECT_EQ(message.substr(head.size(), std::string(c.case_lines).size()), c.case_lines) << message;
        std::string overall = c.status == accepted_status ? "overall: accepted (2 of 2 cases accepted)\n"
                                                          : "overall: rejected (";
        EXPECT_NE(message.find(overall, head.size()), std::string::npos) << message;
    }
}

TEST(hew_output_validator, overall_line_names_the_first_case_that_failed) {
    std::string dir = feedback_dir("overall");
    auto run = run_program({"hew_output_validator", two_cases(), "/dev/null", dir}, "! 7\n! 2\n");
    EXPECT_EQ(run.status, rejected_status);
    std::string message = test_support::read_file(dir + "judgemessage.txt");
    EXPECT_NE(message.find("\noverall: rejected (1 of 2 cases accepted), case 2: wrong answer "
                           "(answered 2, expected 3)\n"),
              std::string::npos)
        << message;
}

TEST(hew_output_validator, judges_what_follows_the_last_verdict) {
    struct after {
        const char* name;
        const char* messages;
        int status;
        const char* overall;
    };
    const after cases[] = {
        {"one more message", "! 7\n! 3\n? 1\n", rejected_status,
         "overall: rejected (2 of 2 cases accepted), wrong answer (trailing output after the last verdict: \"? 1\")\n"},
        {"after blank lines, unended", "! 7\n! 3\n\n \t x", rejected_status,
         "overall: rejected (2 of 2 cases accepted), wrong answer (trailing output after the last verdict: \"x\")\n"},
        {"white space only", "! 7\n! 3\n \t\r\n\n   ", accepted_status, "overall: accepted (2 of 2 cases accepted)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string dir = feedback_dir("after");
        auto run = run_program({"hew_output_validator", two_cases(), "/dev/null", dir}, c.messages);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, "2 3 7 4\nOK\nOK\n");
        EXPECT_EQ(test_support::read_file(dir + "judgemessage.txt"),
                  "test file " + two_cases() + "\n"
                  "case 1: accepted, 0 of 4 messages\n"
                  "case 2: accepted, 0 of 4 messages\n" +
                      c.overall);
    }
}

TEST(hew_output_validator, its_own_faults_exit_one_and_say_why) {
    std::string dir = feedback_dir("faults");
    auto missing = run_program({"hew_output_validator", "/nonexistent/in.txt", "/dev/null", dir}, "! 7\n");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("/nonexistent/in.txt: cannot open"), std::string::npos) << missing.err;
    EXPECT_EQ(missing.out, "") << "nothing may be sent before the test file is read";

    std::string bad = testing::TempDir() + "hv_bad.txt";
    std::ofstream(bad) << "1\n2 3 4\n0\n1 9\n";
    auto refused = run_program({"hew_output_validator", bad, "/dev/null", dir}, "! 7\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("line 4: height 2 is 9, outside 0..3"), std::string::npos) << refused.err;

    auto no_feedback = run_program({"hew_output_validator", two_cases(), "/dev/null", "/nonexistent/fb/"}, "! 7\n");
    EXPECT_EQ(no_feedback.status, 1);
    EXPECT_NE(no_feedback.err.find("/nonexistent/fb/judgemessage.txt"), std::string::npos) << no_feedback.err;

    auto usage = run_program({"hew_output_validator", two_cases()});
    EXPECT_EQ(usage.status, 1);
}

// Runs the validator on test_path beside SOLVER..., its output into the validator's input
// and the validator's output back through a FIFO. Returns the validator's exit
// status; the folder also gets "done", the time the validator ended (ns).
// As under the contest system, the validator holds the only write end of the
// solver's input (its redirection is made in a subshell that becomes it), so
// that the solver sees the end of its input when the validator closes it.
int play_live(const std::string& dir, const std::string& test_path, const std::vector<std::string>& solver) {
    std::vector<std::string> argv = {
        "/bin/sh", "-c",
        "d=$1; v=$2; f=$3; shift 3; rm -f \"$d/up\"; mkfifo \"$d/up\" || exit 99\n"
        "\"$@\" < \"$d/up\" | { (exec \"$v\" \"$f\" /dev/null \"$d\" > \"$d/up\"); echo $? > \"$d/status\"; "
        "date +%s%N > \"$d/done\"; }\n"
        "cat \"$d/status\"",
        "sh", dir, test_support::bin_path("hew_output_validator"), test_path};
    argv.insert(argv.end(), solver.begin(), solver.end());
    auto run = run_program(argv, "", 30.0);
    EXPECT_FALSE(run.timed_out);
    return run.out.empty() ? -1 : std::stoi(run.out);
}

TEST(hew_output_validator, plays_a_real_solver_over_pipes) {
    std::string dir = feedback_dir("live");
    std::string test_path = dir + "in.txt";
    std::ofstream(test_path) << "3\n4 16 200\n0\n13 6 15 2\n0 0 0 0\n16 16 1 0\n";
    EXPECT_EQ(play_live(dir, test_path, {test_support::bin_path("hew_bitwise")}), accepted_status);
    EXPECT_EQ(test_support::read_file(dir + "judgemessage.txt"),
              "test file " + test_path + "\n"
              "case 1: accepted, 20 of 200 messages\n"
              "case 2: accepted, 20 of 200 messages\n"
              "case 3: accepted, 20 of 200 messages\n"
              "overall: accepted (3 of 3 cases accepted)\n");
}

TEST(hew_output_validator, accepts_the_adaptive_solver_on_a_problem_test_file) {
    std::string dir = feedback_dir("adaptive");
    EXPECT_EQ(play_live(dir, std::string(HEW_PROBLEM_DATA) + "/secret/08-probe-region-300.in",
                        {test_support::bin_path("hew_adaptive")}),
              accepted_status);
    std::string message = test_support::read_file(dir + "judgemessage.txt");
    EXPECT_NE(message.find("\noverall: accepted (5 of 5 cases accepted)\n"), std::string::npos) << message;
}

TEST(hew_output_validator, waits_for_the_end_of_the_solvers_output) {
    // After its last verdict the solver reads on (the validator has closed
    // its input, so that read ends), then keeps its output open for half a
    // second: the validator must still be there when the solver closes it.
    std::string dir = feedback_dir("waits");
    std::string solver = "read h; echo '! 7'; read v; echo '! 3'; read v; read more; sleep 0.5; date +%s%N > \"" +
                         dir + "closing\"";
    EXPECT_EQ(play_live(dir, two_cases(), {"/bin/sh", "-c", solver}), accepted_status);
    long long closing = std::stoll("0" + test_support::read_file(dir + "closing"));
    long long done = std::stoll("0" + test_support::read_file(dir + "done"));
    ASSERT_GT(closing, 0);
    EXPECT_GE(done, closing) << "the validator left before the solver closed its output";
}

TEST(hew_output_validator, a_solver_that_stops_reading_is_a_verdict_not_a_signal) {
    // The solver closes its input, then asks: the reply is a write error
    // (SIGPIPE is ignored), which rejects the case.
    std::string dir = feedback_dir("sigpipe");
    EXPECT_EQ(play_live(dir, two_cases(), {"/bin/sh", "-c", "read h; exec 0<&-; echo '? 1'; sleep 1"}), rejected_status);
    std::string message = test_support::read_file(dir + "judgemessage.txt");
    EXPECT_NE(message.find("case 1: solver ended, 1 of 4 messages (the solver closed its input)"), std::string::npos)
        << message;
}

} // namespace

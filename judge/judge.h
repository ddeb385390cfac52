// The local judge of the cutting problem, as a library: it reads a test file,
// starts a solver as a child process and plays the protocol against it, or
// plays it over two descriptors it is given. hew_judge is a thin command line
// over run_judge, the problem's output validator one over play_connection;
// the tests call run_judge directly and compare the transcript line by line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace judge {

// A test file: line 1 T; line 2 "n h param_a"; line 3 param_b; then T lines
// of n heights each, every height in 0..h.
struct test_file {
    uint32_t T = 0;
    uint32_t n = 0;
    uint32_t h = 0;
    int64_t param_a = 0; // sent to the solver as L, the per-test-case message limit
    int64_t param_b = 0;
    std::vector<std::vector<uint32_t>> cases;
};

// A test file built in code, for tests: T = heights.size().
test_file make_test_file(uint32_t n, uint32_t h, int64_t L, std::vector<std::vector<uint32_t>> heights);

// Parses and validates a test file. On failure returns nothing and sets
// error to a message naming the line ("line 4: expected 3 heights, found 2").
// This reading is lenient: fields may be split by several spaces or tabs, a
// CR before the line feed is dropped, the last line feed may be missing and
// blank lines may follow the last test case.
std::optional<test_file> parse_test_file(const std::string& text, std::string& error);
std::optional<test_file> load_test_file(const std::string& path, std::string& error);

// The strict reading, for the input validator: the same checks and messages,
// and besides every byte of the layout. Fields are separated by exactly one
// space, with no space at the start or end of a line; no tab, no CR; numbers
// have no plus sign and no leading zero ("0" itself is fine), a minus only on
// param_a and param_b and never "-0"; every line ends with a line feed,
// including the last; nothing follows the last test case, not even a blank
// line. A test-case line of n = 0 items is empty. Call it on the whole input:
//     std::string error;
//     auto file = judge::parse_test_file_strict(text, error);
//     if (!file) { /* error is "line K: ...", e.g. "line 4: a tab at column 2" */ }
std::optional<test_file> parse_test_file_strict(const std::string& text, std::string& error);

struct judge_options {
    // Messages (count queries and cuts) allowed per test case; the answer is
    // not counted. Unset: L, that is param_a of the file.
    std::optional<uint64_t> message_limit;
    // For the whole run; the solver is killed after it. Infinity: no limit.
    double wall_seconds = 10.0;
    std::string refused_word = "NO"; // reply to a cut the item is too low for
    std::string accepted_word = "OK"; // verdict of a right answer (and reply to a granted cut)
    // Reply to a granted cut when it should differ from accepted_word.
    std::optional<std::string> granted_word;
    // Verdict of a wrong answer. "-1" is also the stop signal: the judge ends
    // the run after sending it. With any other word the judge goes on to the
    // next test case, and the solver decides what to do.
    std::string rejected_word = "-1";
    // When set, the k-th message of the run (1-based, answers included) is
    // answered with "-1" whatever it is, and the run ends there.
    std::optional<uint64_t> stop_at_message;
    // When set, sent as the header line instead of "T n h L" (for headers a
    // test file cannot hold, such as negative numbers). The test cases are
    // still those of the file.
    std::optional<std::string> raw_header;
    std::string transcript_path; // when non-empty, the exchange is also written there
    // Whether run_report::transcript is filled when transcript_path is empty.
    // A caller that never reads it says no: on a run of a million messages it
    // is two million strings kept to the end for nothing.
    bool keep_transcript = true;
    // Limits of the solver's process, unset: none. CPU time is RLIMIT_CPU
    // (whole seconds, rounded up) and the measured time compared with it;
    // memory is RLIMIT_AS, so an allocation past it fails in the solver.
    std::optional<double> cpu_seconds;
    std::optional<uint64_t> memory_bytes;
    // play_connection only: close to_solver as soon as the run is over, before
    // waiting for the end of the solver's output. A solver that reads on past
    // its last verdict then sees the end of its input, instead of waiting for
    // us while we wait for it. (run_judge always closes its child's input then.)
    bool close_to_solver_at_end = false;
};

enum class case_verdict {
    accepted,        // right answer within the limit
    wrong_answer,    // an answer that is not the sum of the initial heights
    protocol_error,  // malformed message, item outside 1..n, cut below 1
    limit_exceeded,  // more messages than the limit
    stopped,         // the judge sent "-1" on request (stop_at_message)
    solver_ended,    // the solver exited or closed its output before answering
    time_limit,      // the wall-time or CPU-time limit ran out during this case
    not_played,      // the run ended before this case began
};

// "accepted", "wrong answer", ... as printed by hew_judge.
std::string verdict_name(case_verdict v);

struct case_report {
    uint32_t number = 0;      // 1-based
    case_verdict verdict = case_verdict::not_played;
    uint64_t messages = 0;    // count queries and cuts received in this case
    uint64_t limit = 0;
    uint64_t answer = 0;      // what the solver answered, when it did
    uint64_t expected = 0;    // the sum of the initial heights
    std::string reason;       // why, for everything but accepted
};

struct run_report {
    std::vector<case_report> cases; // one per test case of the file
    // Every case was accepted and there was no trailing output (for
    // play_connection also: the solver's output ended within the wall time).
    bool all_accepted = false;
    // How the solver ended.
    bool solver_exited = false;
    int exit_status = -1;
    int signal = 0;
    bool timed_out = false;
    bool cpu_exceeded = false; // the solver was stopped by, or ran past, the CPU-time limit
    std::string solver_end;   // "exit status 0", "killed by signal 11 (SIGSEGV)", ...
    std::string start_error;  // non-empty when the solver could not be started
    // Lines the solver wrote after the run was over (after the last verdict
    // or after "-1"), blank ones included; they are also in the transcript
    // (the first thousand).
    uint64_t lines_after_end = 0;
    // Set when the run ended normally (the last case got its verdict and no
    // "-1" was sent, or the file has no case) and the solver then wrote
    // anything but white space (space, tab, CR, LF): a wrong answer of the
    // whole run, whatever the cases' verdicts. Holds the reason,
    // `trailing output after the last verdict: "..."` quoting the start of the
    // first such line; empty otherwise. After a "-1" nothing is judged.
    std::string trailing_output;
    // The exchange in order: "< " + a line the judge sent, "> " + a line the
    // solver sent (without the line feed). The header is the first line.
    std::vector<std::string> transcript;
    // True only when all_accepted and the solver exited with 0 within the
    // CPU-time limit.
    bool passed() const;
};

// Starts the solver as a child process joined by pipes, plays the file over
// them, then closes its input and waits (within the wall time) for it to end.
run_report run_judge(const test_file& file, const std::vector<std::string>& solver_argv,
                     const judge_options& options);

// The two ends the player talks over, when the solver is not its child.
struct connection {
    int from_solver = -1; // the solver's messages are read from here
    int to_solver = -1;   // replies go here; made non-blocking
};

// The same player over a connection the caller owns (the output validator
// passes its standard input and output). After any "-1" it returns at once.
// After the last verdict of a run that ended normally it reads from_solver
// until the solver closes it (its end of output; within the wall time when
// there is one), and returns at the first byte there other than white space,
// which makes the run a wrong answer (run_report::trailing_output). It closes
// to_solver when the run is over only if close_to_solver_at_end is set, and
// never waits for the solver's process, which is someone else's: the report
// says nothing about how the solver ended (solver_exited stays false, so
// passed() is false; all_accepted is the verdict). SIGPIPE is ignored from
// here on, so a solver that went away is a write error and a verdict.
run_report play_connection(const test_file& file, const connection& conn, const judge_options& options);

// The report as hew_judge prints it: one line per test case and a final line.
std::string format_report(const run_report& report);

// One test case's line of that report, without the line feed:
// "case 2: wrong answer, 20 of 200 messages (answered 41, expected 40)".
std::string format_case(const case_report& c);

} // namespace judge

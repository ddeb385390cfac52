// hew_output_validator: the cutting problem's judge as the contest system runs
// it, beside the submission and joined to it by pipes:
//
//   hew_output_validator input_file answer_file feedback_dir/ < submission_output > submission_input
//
// It plays input_file (a test file of the judge's format) with the same player
// as hew_judge: header "T n h L" with L = param_a, every case limited to L
// messages. answer_file is not read: the heights are the answer.
//
// After the last verdict we close our output (the submission's input) and
// read the submission's output to its end, that is until it closes it or
// exits: only white space (space, tab, CR, LF) may come there. Anything else
// is a wrong answer, "trailing output", decided at its first byte. So we never
// accept while the submission can still write, and no byte it writes goes
// unjudged. After a rejection (we send "-1") we exit at once: the verdict is
// made.
//
// Exit status: 42 when every test case was accepted and nothing but white
// space followed; 43 otherwise (wrong answer, trailing output, protocol error,
// limit exceeded, the submission ended or stopped early); 1 for a fault of our
// own (bad arguments, an unreadable input file, a feedback folder we cannot
// write), with a message on standard error. feedback_dir/judgemessage.txt
// names the test file, has one line per test case as hew_judge prints them,
// and the overall reason.
//
// There is no wall-time limit here: the contest system limits the
// submission's time and ends it, and its end is the end of our input, which
// is a verdict (or, after the last verdict, the end we wait for). A limit of
// our own could only turn a slow submission's time limit into a wrong answer.
#include "judge.h"

#include <fstream>
#include <iostream>
#include <limits>
#include <string>

namespace {

constexpr int accepted_status = 42;
constexpr int rejected_status = 43;
constexpr int fault_status = 1;

int fault(const std::string& message) {
    std::cerr << "hew_output_validator: " << message << "\n";
    return fault_status;
}

// The first case that was not accepted, and why; or trailing output after
// cases that all were; or the count alone.
std::string overall_line(const judge::run_report& report) {
    size_t accepted = 0;
    const judge::case_report* first_bad = nullptr;
    for (const auto& c : report.cases) {
        if (c.verdict == judge::case_verdict::accepted) ++accepted;
        else if (!first_bad) first_bad = &c;
    }
    std::string line = std::string("overall: ") + (report.all_accepted ? "accepted" : "rejected") + " (" +
                       std::to_string(accepted) + " of " + std::to_string(report.cases.size()) + " cases accepted)";
    if (first_bad) {
        line += ", case " + std::to_string(first_bad->number) + ": " + judge::verdict_name(first_bad->verdict);
        if (!first_bad->reason.empty()) line += " (" + first_bad->reason + ")";
    } else if (!report.trailing_output.empty()) {
        line += ", wrong answer (" + report.trailing_output + ")";
    }
    return line;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) return fault("usage: hew_output_validator input_file answer_file feedback_dir/");
    const std::string input_path = argv[1];
    std::string feedback_dir = argv[3];
    if (!feedback_dir.empty() && feedback_dir.back() != '/') feedback_dir += '/';

    std::string error;
    auto file = judge::load_test_file(input_path, error);
    if (!file) return fault(error);

    // Opened before the run: a verdict nobody can read is no verdict.
    const std::string message_path = feedback_dir + "judgemessage.txt";
    std::ofstream message(message_path, std::ios::binary | std::ios::trunc);
    if (!message) return fault("cannot write " + message_path);

    judge::judge_options options;
    options.wall_seconds = std::numeric_limits<double>::infinity();
    // Only the verdicts are written; keeping every line of a run of millions
    // of messages would cost tens of megabytes for nothing.
    options.keep_transcript = false;
    // The submission sees the end of its input after its last verdict, so one
    // that reads on cannot keep us both waiting while we read its output.
    options.close_to_solver_at_end = true;
    judge::run_report report = judge::play_connection(*file, judge::connection{0, 1}, options);

    message << "test file " << input_path << '\n';
    for (const auto& c : report.cases) message << judge::format_case(c) << '\n';
    message << overall_line(report) << '\n';
    message.close();
    if (!message) return fault("cannot write " + message_path);
    return report.all_accepted ? accepted_status : rejected_status;
}

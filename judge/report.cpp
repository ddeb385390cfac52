// The report as people read it: one line per test case and a final line.
#include "judge.h"

namespace judge {

// The switch has no default, so a compiler can warn when a new verdict lacks a name; the final
// return covers values outside the enumeration.
std::string verdict_name(case_verdict v) {
    switch (v) {
    case case_verdict::accepted: return "accepted";
    case case_verdict::wrong_answer: return "wrong answer";
    case case_verdict::protocol_error: return "protocol error";
    case case_verdict::limit_exceeded: return "limit exceeded";
    case case_verdict::stopped: return "stopped";
    case case_verdict::solver_ended: return "solver ended";
    case case_verdict::time_limit: return "time limit";
    case case_verdict::not_played: return "not played";
    }
    return "unknown";
}

// Gives, for example, "case 2: wrong answer, 5 of 10 messages (answered 7, expected 9)".
std::string format_case(const case_report& c) {
    std::string out = "case " + std::to_string(c.number) + ": " + verdict_name(c.verdict) + ", " +
                      std::to_string(c.messages) + " of " + std::to_string(c.limit) + " messages";
    if (c.verdict != case_verdict::accepted && !c.reason.empty()) out += " (" + c.reason + ")";
    return out;
}

std::string format_report(const run_report& report) {
    std::string out;
    size_t accepted = 0;
    for (const auto& c : report.cases) {
        if (c.verdict == case_verdict::accepted) ++accepted;
        out += format_case(c) + '\n';
    }
    out += "overall: ";
    // passed() also looks at how the solver ended, so a solver exiting with status 1 can yield
    // "rejected (3 of 3 cases accepted)".
    if (report.passed()) {
        out += "accepted";
    } else {
        out += "rejected (" + std::to_string(accepted) + " of " + std::to_string(report.cases.size()) +
               " cases accepted)";
    }
    // The cases may all be accepted and the run still a wrong answer: say why.
    if (!report.trailing_output.empty()) out += ", wrong answer (" + report.trailing_output + ")";
    // A run that could not start has no solver end worth telling, so the start error takes its
    // place.
    if (!report.start_error.empty()) {
        out += ", " + report.start_error;
    } else {
        out += ", solver " + report.solver_end;
    }
    // Blank lines count here too, so this may follow an accepted run.
    if (report.lines_after_end > 0) {
        out += ", " + std::to_string(report.lines_after_end) + " lines after the end of the run";
    }
    out += '\n';
    return out;
}

} // namespace judge

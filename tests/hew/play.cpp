/*
 * Builds solver commands, runs them through the judge on a test file made from the given bounds
 * and heights, and turns the report into what a test compares or prints.
 */
#include "play.h"

#include "judge_scenario.h"

namespace hew_tests {

std::vector<std::string> deliverable(const std::string& name) { return {test_support::bin_path(name)}; }

std::vector<std::string> strategy_alone(const std::string& name) { return {HEW_STRATEGY_DRIVER, name}; }

judge::run_report play(const std::vector<std::string>& solver, uint32_t n, uint32_t h, int64_t L,
                       const heights_list& cases, const judge::judge_options& options) {
    return test_support::play(solver, judge::make_test_file(n, h, L, cases), options);
}

std::vector<std::string> after_header(const judge::run_report& report) {
    // With no entries, begin() + 1 would already lie past the end.
    if (report.transcript.empty()) return {};
    return {report.transcript.begin() + 1, report.transcript.end()};
}

std::string describe(const judge::run_report& report) {
    return judge::format_report(report) + "solver: " + report.solver_end + "\n";
}

} // namespace hew_tests

#include "play.h"

#include "run_program.h"

namespace hew_tests {

std::vector<std::string> deliverable(const std::string& name) { return {test_support::bin_path(name)}; }

std::vector<std::string> strategy_alone(const std::string& name) { return {HEW_STRATEGY_DRIVER, name}; }

judge::run_report play(const std::vector<std::string>& solver, uint32_t n, uint32_t h, int64_t L,
                       const heights_list& cases, const judge::judge_options& options) {
    return judge::run_judge(judge::make_test_file(n, h, L, cases), solver, options);
}

std::string exchange(const judge::run_report& report) {
    std::string text;
    for (size_t i = 1; i < report.transcript.size(); ++i) text += report.transcript[i] + "\n";
    return text;
}

std::string describe(const judge::run_report& report) {
    return judge::format_report(report) + "solver: " + report.solver_end + "\n";
}

} // namespace hew_tests

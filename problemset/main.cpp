// problemset check: proves every test of the problem set valid and every
// submission's verdicts as expected, infers the time limits, and reports.
#include "check.h"
#include "files.h"
#include "process.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace problemset;
    // An interrupted check leaves no program of a run behind.
    end_runs_on_interrupt();
    check_options defaults;
    defaults.problems_dir = PROBLEMSET_PROBLEMS_DIR;
    defaults.bin_dir = PROBLEMSET_BIN_DIR;
    defaults.work_dir = PROBLEMSET_WORK_DIR;

    check_options options;
    std::vector<problem_spec> problems;
    try {
        options = parse_command_line(std::vector<std::string>(argv + 1, argv + argc), defaults);
    } catch (const input_error& e) {
        std::fprintf(stderr, "problemset: %s\n%s", e.message.c_str(), usage_text);
        return 2;
    }
    try {
        problems = load_problems(options);
    } catch (const input_error& e) {
        std::fprintf(stderr, "%s\n", e.message.c_str());
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(options.work_dir, ec);
    if (ec) {
        std::fprintf(stderr, "problemset: cannot make the work folder %s: %s\n", options.work_dir.c_str(),
                     ec.message().c_str());
        return 2;
    }
    if (options.html_file.empty()) options.html_file = options.work_dir + "/report.html";

    check_record check;
    try {
        check = run_check(problems, options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "problemset: the check itself failed: %s\n", e.what());
        return 1;
    }
    for (const auto& problem : check.problems) std::fputs(format_problem(problem).c_str(), stdout);
    std::fputs(format_summary(check).c_str(), stdout);
    if (write_atomic(options.html_file, html_report(check))) {
        std::printf("HTML report: %s\n", options.html_file.c_str());
    } else {
        std::printf("HTML report: could not be written to %s\n", options.html_file.c_str());
        return 1;
    }
    return check.passed ? 0 : 1;
}

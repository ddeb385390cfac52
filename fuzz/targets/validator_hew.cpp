// The cutting problem's input validator on arbitrary bytes: it must end with
// 42 or 43 and never crash. A file it accepts is inside the contract, so the
// problem's main solver (hew_adaptive, the sanitized program of this build)
// must play it against the judge to the end: no sanitizer report, exit status
// 0, within the wall time, and every case either accepted or stopped by the
// file's own message limit L (which the setter chooses; a too-small L is not
// the solver's fault). Any other verdict is a finding.
#include "judge.h"
#include "stdio_swap.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

int VALIDATOR();

namespace {

constexpr int valid_status = 42;
constexpr int invalid_status = 43;
constexpr int sanitizer_status = 86;

[[noreturn]] void finding(const judge::run_report& report, const std::string& what) {
    std::fprintf(stderr, "%s\n%s", what.c_str(), judge::format_report(report).c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepare_streams();
    // The solver's own sanitizer reports end it with a status of their own.
    setenv("ASAN_OPTIONS", "exitcode=86:detect_leaks=1", 1);
    setenv("UBSAN_OPTIONS", "exitcode=86:halt_on_error=1:print_stacktrace=1", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    int status = 0;
    fuzz::run_program(VALIDATOR, input, status);
    if (status != valid_status && status != invalid_status) {
        std::fprintf(stderr, "the validator ended with status %d\n", status);
        std::abort();
    }
    if (status != valid_status) return 0;

    std::string error;
    const auto file = judge::parse_test_file(input, error);
    if (!file) {
        std::fprintf(stderr, "accepted by the validator, refused by the judge: %s\n", error.c_str());
        std::abort();
    }
    judge::judge_options options;
    options.wall_seconds = 10;
    const judge::run_report report = judge::run_judge(*file, {HEW_ADAPTIVE}, options);
    if (!report.start_error.empty()) finding(report, "the solver could not start: " + report.start_error);
    if (report.timed_out) finding(report, "the solver ran out of the wall time");
    if (!report.solver_exited || report.exit_status != 0) {
        finding(report, report.exit_status == sanitizer_status ? "the solver's sanitizers reported"
                                                               : "the solver did not end with status 0");
    }
    for (const judge::case_report& c : report.cases) {
        if (c.verdict != judge::case_verdict::accepted && c.verdict != judge::case_verdict::limit_exceeded &&
            c.verdict != judge::case_verdict::not_played) {
            finding(report, "case " + std::to_string(c.number) + ": " + judge::verdict_name(c.verdict));
        }
    }
    return 0;
}

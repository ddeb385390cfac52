// The rules a package's sources must meet, applied to a problem folder before
// anything is packaged: each submission's single-file export (what a contest
// system compiles) includes only standard C++ outside a guard.
#include "check/check_steps.h"
#include "model/portable_source.h"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace problemset {

void check_submission_sources(check_context& context, const problem_spec& spec, problem_record& record) {
    std::string exporter = program_path(context, "single_source");
    if (::access(exporter.c_str(), X_OK) != 0) {
        record.notes.push_back("the submissions' sources were not checked for standard C++: no exporter " + exporter);
        return;
    }
    std::string dir = problem_work(context, spec) + "/exports";
    fs::create_directories(dir);
    for (const auto& sub : spec.submissions) {
        std::string target = dir + "/" + sub.program + ".cpp", err = target + ".err";
        run_limits limits;
        limits.cpu_seconds = 30;
        limits.wall_seconds = 60;
        process_end end = run_process({exporter, sub.program, "-o", target}, {"", "", err}, limits);
        std::string why = read_whole(err).value_or("");
        std::remove(err.c_str());
        auto source = read_whole(target);
        if (!end.exited || end.exit_status != 0 || !source) {
            record.errors.push_back(sub.program + ": no single-file export (" + describe_end(end) +
                                    (why.empty() ? "" : ": " + why.substr(0, why.find('\n'))) + ")");
            continue;
        }
        for (const auto& breach : portability_breaches(*source))
            record.errors.push_back(sub.program + ", its single-file export: " + breach);
    }
}

} // namespace problemset

// problemset check: proves every test of the problem set valid and every
// submission's verdicts as expected, infers the time limits, and reports.
// problemset package writes the problems as uploadable packages, and
// problemset check --package proves one written package on its own.
// problemset statement writes the statements as a contestant reads them.
// problemset mutants measures how strong each problem's test data is.
// problemset compile compiles single files as the packages' programs are.
#include "check/any_package.h"
#include "check/check.h"
#include "model/files.h"
#include "mutants/mutants.h"
#include "package/package.h"
#include "run/compile.h"
#include "run/process.h"
#include "statement/statement.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace problemset;

// The options come by value, so the default output folder can be filled in here without changing
// the caller's copy. The two formats get different default folders, so writing one does not land
// in the other's.
int package_command(const std::vector<problem_spec>& problems, check_options options) {
    const bool legacy = options.package_format == "legacy";
    if (options.out_dir.empty()) options.out_dir = options.work_dir + (legacy ? "/packages-legacy" : "/packages");
    std::vector<package_result> results;
    try {
        results = legacy ? write_legacy_packages(problems, options) : write_packages(problems, options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "problemset: writing the packages failed: %s\n", e.what());
        return 1;
    }
    bool all = true;
    for (const auto& result : results) {
        std::fputs(format_package_result(result).c_str(), stdout);
        // A package that was not written does not end the loop: the results after it are still
        // printed, and the failure shows in the last line and the exit status.
        all = all && result.written;
    }
    std::printf("%s\n", all ? ("packages in " + shown_path(options.out_dir)).c_str() : "some packages were NOT written");
    return all ? 0 : 1;
}

// check PACKAGE... and check --package DIR: each package folder named (or
// each in a folder of them) checked from its own files. A package the check
// cannot take at all is named with every reason, and nothing of it runs.
int check_package_command(check_options options) {
    if (options.html_file.empty()) options.html_file = options.work_dir + "/report.html";
    std::vector<std::string> folders;
    for (const auto& path : options.package_paths) {
        std::error_code ec;
        if (!std::filesystem::is_directory(path, ec)) {
            std::fprintf(stderr, "problemset: %s: no such folder\n", path.c_str());
            return 2;
        }
        std::vector<std::string> found = package_folders(path);
        if (found.empty()) {
            std::fprintf(stderr, "problemset: %s: not a package (no problem.yaml), nor a folder of packages\n", path.c_str());
            return 2;
        }
        folders.insert(folders.end(), found.begin(), found.end());
    }
    check_record check;
    auto start = std::chrono::steady_clock::now();
    bool refused = false;
    for (const auto& folder : folders) {
        check_options one = options;
        one.package_dir = folder;
        try {
            std::filesystem::create_directories(options.work_dir);
            problem_record record = check_package(one);
            if (!record.refusals.empty()) {
                refused = true;
                std::fprintf(stderr, "problemset: the check cannot take %s:\n", shown_path(folder).c_str());
                for (const auto& reason : record.refusals) std::fprintf(stderr, "  %s\n", reason.c_str());
                continue;
            }
            std::fputs(format_problem(record).c_str(), stdout);
            check.problems.push_back(std::move(record));
        } catch (const input_error& e) {
            std::fprintf(stderr, "problemset: %s\n", e.message.c_str());
            return 2;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "problemset: the check of %s itself failed: %s\n", folder.c_str(), e.what());
            return 1;
        }
    }
    if (refused && check.problems.empty()) return 2;
    check.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    check.passed = !refused && std::all_of(check.problems.begin(), check.problems.end(), [](const auto& p) { return p.passed; });
    std::fputs(format_summary(check).c_str(), stdout);
    if (write_atomic(options.html_file, html_report(check))) {
        std::printf("HTML report: %s\n", shown_path(options.html_file).c_str());
    } else {
        std::printf("HTML report: could not be written to %s\n", options.html_file.c_str());
        return 1;
    }
    if (refused) return 2;
    return check.passed ? 0 : 1;
}

int mutants_command(const std::vector<problem_spec>& problems, check_options options) {
    if (options.html_file.empty()) options.html_file = options.work_dir + "/mutants.html";
    // One problem at a time, each printed as soon as it is measured: a whole
    // run takes minutes.
    mutants_record record;
    bool measured = true;
    for (const auto& spec : problems) {
        try {
            // Each call gets a list of one problem, and its single result is moved into the common
            // record, with the seconds added up for the summary. An exception ends the command
            // before the HTML report is written, though the problems already measured have been
            // printed.
            mutants_record one = run_mutants({spec}, options);
            record.seconds += one.seconds;
            record.problems.push_back(std::move(one.problems[0]));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "problemset: the mutants run itself failed: %s\n", e.what());
            return 1;
        }
        std::fputs(format_mutants(record.problems.back()).c_str(), stdout);
        // Standard output is usually buffered in blocks when it goes to a file or pipe, so without
        // the flush a finished problem would stay unseen until much later.
        std::fflush(stdout);
        // Errors recorded for a problem make the exit status 1 but do not keep the remaining
        // problems from being measured.
        measured = measured && record.problems.back().errors.empty();
    }
    std::fputs(format_mutants_summary(record).c_str(), stdout);
    if (!write_atomic(options.html_file, mutants_html(record))) {
        std::printf("HTML report: could not be written to %s\n", options.html_file.c_str());
        return 1;
    }
    std::printf("HTML report: %s\n", shown_path(options.html_file).c_str());
    return measured ? 0 : 1;
}

// Each source to OUT/<its name without .cpp>, with the contest build's flags
// and the ones given; every failure's complaint on standard error.
int compile_command(const check_options& options) {
    // In this command options.problems holds the paths of source files, not names of problems. A
    // source a/b.cpp with the output folder out becomes the program out/b.
    std::vector<compile_job> jobs;
    for (const auto& source : options.problems) {
        compile_job job{std::filesystem::absolute(source).string(),
                        (std::filesystem::path(options.out_dir) / std::filesystem::path(source).stem()).string()};
        // The given flags go after those the job already holds, so the order on the command line
        // is kept.
        job.flags.insert(job.flags.end(), options.compile_flags.begin(), options.compile_flags.end());
        jobs.push_back(std::move(job));
    }
    std::vector<std::string> failures;
    try {
        std::filesystem::create_directories(options.out_dir);
        check_context context(options);
        failures = compile_programs(context, "compile", jobs, compile_cache(options.work_dir));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "problemset: compiling failed: %s\n", e.what());
        return 1;
    }
    bool all = true;
    for (const auto& failure : failures) {
        // An empty entry stands for no complaint, so it is neither printed nor counted as a
        // failure.
        if (failure.empty()) continue;
        std::fprintf(stderr, "%s\n", failure.c_str());
        all = false;
    }
    return all ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace problemset;
    // An interrupted check leaves no program of a run behind.
    end_runs_on_interrupt();
    check_options defaults;
    defaults.problems_dir = PROBLEMSET_PROBLEMS_DIR;
    defaults.bin_dir = PROBLEMSET_BIN_DIR;
    defaults.work_dir = PROBLEMSET_WORK_DIR;
    defaults.statement_resources = PROBLEMSET_STATEMENT_DIR;

    check_options options;
    std::vector<problem_spec> problems;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::fputs(usage_text, stdout);
            return 0;
        }
    }
    try {
        options = parse_command_line(std::vector<std::string>(argv + 1, argv + argc), defaults);
    } catch (const input_error& e) {
        std::fprintf(stderr, "problemset: %s\n%s", e.message.c_str(), usage_text);
        return 2;
    }
    if (!options.package_paths.empty()) return check_package_command(options);
    if (options.statement) return statement_command(options);
    if (options.compile) return compile_command(options);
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
    if (options.package) return package_command(problems, options);
    if (options.mutants) return mutants_command(problems, options);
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
    // The report links each problem to its statement page, when `problemset
    // statement` has written one.
    std::vector<std::string> slugs;
    for (const auto& problem : check.problems) slugs.push_back(problem.slug);
    const auto statement_pages = statement_links(slugs, statements_dir(options), options.html_file);
    if (write_atomic(options.html_file, html_report(check, statement_pages))) {
        std::printf("HTML report: %s\n", shown_path(options.html_file).c_str());
    } else {
        std::printf("HTML report: could not be written to %s\n", options.html_file.c_str());
        return 1;
    }
    return check.passed ? 0 : 1;
}

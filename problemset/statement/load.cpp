// What a statement needs of a problem folder: problem.yaml, the sample files,
// and the time limit a contest system will judge with.
#include "model/files.h"
#include "model/problem_spec.h"
#include "report/cells.h"
#include "statement/statement.h"

#include <algorithm>
#include <filesystem>

namespace problemset {

namespace fs = std::filesystem;

namespace {

bool ends_with(const std::string& text, const std::string& tail) {
    return text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The limit the package states. A written package is the only place the
// inferred limit is kept: `problemset package` writes it only after the
// package passed its own check, so it is the limit the package was proven
// with, and the one a contest system importing it will use.
void read_package_limit(const std::string& work_dir, statement_problem& problem) {
    const std::string path = work_dir + "/packages/" + problem.slug + "/problem.yaml";
    if (!fs::is_regular_file(path)) return;
    problem_spec package;
    load_problem_yaml(path, shown_path(path), package);
    if (!package.time_limit) return;
    problem.time_limit = package.time_limit;
    problem.time_limit_from = shown_path(path);
}

} // namespace

statement_problem load_statement_problem(const std::string& problems_dir, const std::string& slug,
                                         const std::string& work_dir) {
    statement_problem problem;
    problem.slug = slug;
    problem.folder = problems_dir + "/" + slug;
    const std::string yaml = problem.folder + "/problem.yaml";
    problem_spec spec;
    load_problem_yaml(yaml, shown_path(yaml), spec);
    problem.name = spec.name;
    problem.interactive = spec.interactive;
    problem.memory_mib = spec.memory_mib;
    if (spec.time_limit) {
        problem.time_limit = spec.time_limit;
        problem.time_limit_from = shown_path(yaml);
    } else {
        read_package_limit(work_dir, problem);
    }

    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(problem.folder + "/data/sample", ec)) {
        const std::string file = entry.path().filename().string();
        if (ends_with(file, ".download")) problem.downloads.push_back(file);
        else if (ends_with(file, ".in")) problem.samples.push_back(file.substr(0, file.size() - 3));
    }
    std::sort(problem.samples.begin(), problem.samples.end());
    std::sort(problem.downloads.begin(), problem.downloads.end());
    return problem;
}

std::string time_limit_text(const statement_problem& problem) {
    if (!problem.time_limit) return "not yet inferred";
    const std::string seconds = report::plain_number(*problem.time_limit);
    return seconds + (seconds == "1" ? " second" : " seconds");
}

std::string memory_limit_text(const statement_problem& problem) {
    return std::to_string(problem.memory_mib) + " MiB";
}

std::string problem_letter(size_t index) {
    std::string letters;
    for (size_t n = index + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

} // namespace problemset

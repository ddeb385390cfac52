// Uploadable packages: `problemset package` writes each problem folder as a
// package of the open format (a folder and a zip of it), and
// `problemset check --package DIR` proves a written package from what is
// inside it alone, with the check's own runner, judging and time limits.
//
// Folder package/: `problemset package` and `problemset check --package`:
// writing, the zip, the output cases, and the package's own proof
// (check_package.cpp), which runs the check's steps on what the package
// holds. It calls model/, run/, report/ and check/.
#pragma once

#include "model/package_format.h"
#include "model/problem_spec.h"
#include "model/results.h"
#include "options.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace problemset {

// ---- writing (write.cpp) ----

// Measured CPU times vary from run to run by some percent. A limit that
// T_ac x ac_to_time_limit only just meets would, checked again, sit on the
// edge where the verdict depends on the machine; so a written limit leaves
// room for T_ac a quarter higher (and lower), where the bounds allow it.
constexpr double measurement_headroom = 1.25;

// The writers' file steps; a failure adds "cannot write PATH" (or read) to errors.
void copy_folder_files(const std::filesystem::path& from, const std::filesystem::path& to);
void write_text(const std::filesystem::path& path, const std::string& text, std::vector<std::string>& errors);
void copy_file_to(const std::string& from, const std::filesystem::path& to, std::vector<std::string>& errors);

struct package_result {
    std::string slug;
    std::string folder;              // OUT/<slug>, when written
    std::string zip;                 // OUT/<slug>.zip, when written
    problem_record record;           // the data steps of the check, as they went
    problem_record proof;            // the written package's own check, which gave its time limit
    std::optional<double> limit;     // the time limit written into its problem.yaml
    std::vector<std::string> errors; // why nothing was written
    std::vector<std::string> notes;  // what a legacy package leaves out or places otherwise, and why
    bool written = false;
};

// Moves the proven staging folder to OUT/<slug>, zips it beside, and checks
// the zip against the folder; written is set when all went well.
void publish_package(const std::filesystem::path& stage, const std::filesystem::path& out, package_result& result);

// Proves each problem's test data with the check's steps (generation,
// answers, input validation), then writes OUT/<slug>/ and OUT/<slug>.zip.
// A problem whose data does not pass is not written.
std::vector<package_result> write_packages(const std::vector<problem_spec>& problems, const check_options& options);

// `problemset package --format legacy`: each problem's 2025-09 package is
// written and proven as write_packages does (into WORK/packages), then made
// into a package of the legacy version in OUT (default WORK/packages-legacy),
// which is proven again by the legacy rules, built as the systems that take
// it build C++, and written only when that proof passes with the time limit
// the 2025-09 package states.
std::vector<package_result> write_legacy_packages(const std::vector<problem_spec>& problems, const check_options& options);

// One line per problem: where its package went, or why it was not written.
std::string format_package_result(const package_result& result);

// ---- output cases (outputs.cpp) ----

// A valid_output or invalid_output case: the output .out of the case .in/.ans,
// which the output validator (or the default comparison) must accept or reject.
struct output_case {
    std::string name;
    bool valid = true;
    std::string in, ans, out;
};

// The cases of a batch problem, made from its samples by edits whose verdict
// is known in advance (an answer with its spacing changed is still right, a
// changed first number is not, and so on). Empty for an interactive problem.
std::vector<output_case> make_output_cases(const problem_spec& spec);


// ---- the zip (zip.cpp) ----

// Writes a zip holding the folder's files (paths relative to it, problem.yaml
// at the top). False with why on failure.
bool write_zip(const std::string& folder, const std::string& zip_path, std::string& why);

// Differences between a zip and the folder it was made of ("" when the same).
std::string zip_differs(const std::string& zip_path, const std::string& folder);

// ---- checking a package (check_package.cpp) ----

// Compiles, validates, runs and judges the package at options.package_dir in
// a scratch folder under options.work_dir. Static breaches and compile
// failures are in record.errors.
problem_record check_package(const check_options& options, bool time_limit_needed = true);

} // namespace problemset

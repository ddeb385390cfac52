// `problemset check PATH`: any package of the format, ours or another
// setter's, checked from its sources alone. The reader gives the model
// (problem.yaml, the data and the settings each case inherits, the programs,
// every rule of submissions.yaml); every program is built once in its own
// language from the languages table; then the check's own steps run on it:
// every input validator on every input, the output cases, the runs in the
// two phases of the time-limit inference, every rule applied at once, and
// the time limit the rules give, stated and verified or inferred.
#pragma once

#include "check/check_steps.h"
#include "model/package_reader.h"
#include "run/languages.h"

#include <string>
#include <vector>

namespace problemset {

// A package checked, with the spec its runs were made from (the strict proof
// of our own packages runs further steps on it).
struct package_check {
    package_model model;
    problem_spec spec;
    problem_record record;
};

// Checks the package in FOLDER in a scratch folder of the context's work
// folder. Refusals, faults and warnings are in the record; nothing runs when
// the reader refused the package.
package_check check_any_package(check_context& context, const std::string& folder, const language_table& languages);

// The time limit the package's rules give once the runs are in: every rule
// (a folder's, an entry's, a case glob's) whose permitted verdicts lack TLE,
// or that says use_for_time_limit: lower, bounds it from below by its slowest
// case; every one whose required verdicts are TLE alone, or that says upper,
// from above; use_for_time_limit: false leaves the rule out.
time_limit_record time_limit_from_rules(const package_model& model, const problem_spec& spec,
                                        const problem_record& record);

// Whether a problem folder (or a folder of problem folders) is meant, rather
// than a problem's name: it holds a problem.yaml.
bool is_package_folder(const std::string& path);
// The package folders a path names: itself when it holds a problem.yaml,
// else each folder in it that does, by name.
std::vector<std::string> package_folders(const std::string& path);

} // namespace problemset

// Uploadable packages: `problemset package` writes each problem folder as a
// package of the open format (a folder and a zip of it), and
// `problemset check --package DIR` proves a written package from what is
// inside it alone, with the check's own runner, judging and time limits.
#pragma once

#include "check.h"
#include "problem_spec.h"
#include "results.h"

#include <optional>
#include <string>
#include <vector>

namespace problemset {

// ---- writing (package_write.cpp) ----

struct package_result {
    std::string slug;
    std::string folder;              // OUT/<slug>, when written
    std::string zip;                 // OUT/<slug>.zip, when written
    problem_record record;           // the data steps of the check, as they went
    problem_record proof;            // the written package's own check, which gave its time limit
    std::optional<double> limit;     // the time limit written into its problem.yaml
    std::vector<std::string> errors; // why nothing was written
    bool written = false;
};

// Proves each problem's test data with the check's steps (generation,
// answers, input validation), then writes OUT/<slug>/ and OUT/<slug>.zip.
// A problem whose data does not pass is not written.
std::vector<package_result> write_packages(const std::vector<problem_spec>& problems, const check_options& options);

// One line per problem: where its package went, or why it was not written.
std::string format_package_result(const package_result& result);

// ---- submissions and their expected verdicts (package_submissions.cpp) ----

// The folder under submissions/ of a problem folder's expectation; empty when
// no folder's default rule follows from it (why is then set).
std::string verdict_folder(const expectation& expected, std::string& why);

// The default rule of a submissions/ folder; false for a folder the format
// does not know.
bool folder_default(const std::string& folder, expectation& rule);

// One rule of submissions.yaml, or a folder's default rule, that applies to a
// submission: the expectation holds on the test cases matching case_glob
// (empty: all of them).
struct submission_rule {
    std::string source;      // "folder wrong_answer", "submissions.yaml wrong_answer/*"
    expectation expected;
    std::string case_glob;
};

// Glob match of a submission path or test case name ('*' and '?' stop at '/').
// TEXT as a YAML double-quoted scalar.
std::string yaml_quoted(const std::string& text);

bool glob_match(const std::string& pattern, const std::string& text);

// The text of submissions/submissions.yaml for these submissions, keyed by
// their paths in the package ("wrong_answer/x.cpp").
std::string submissions_yaml_text(const std::vector<submission_spec>& submissions,
                                  const std::vector<std::string>& paths);

// A submission of a written package and every rule that applies to it: its
// folder's default rule (when the format knows the folder) and each entry of
// submissions.yaml whose glob matches its path.
struct package_submission {
    std::string path;        // "wrong_answer/x.cpp", under submissions/
    std::vector<submission_rule> rules;
    expectation shown;       // what the report shows: the first submissions.yaml entry, else the folder's rule
};

// Reads submissions/ and submissions/submissions.yaml of a package folder;
// every breach (a key matching nothing, an unknown key, a submission with no
// rule) is added to breaches.
std::vector<package_submission> read_package_submissions(const std::string& folder, std::vector<std::string>& breaches);

// Applies every rule to the submission's runs: held is true when all hold;
// failure names the first rule that did not. judge_messages run parallel to
// submission.runs.
void apply_rules(submission_record& submission, const std::vector<submission_rule>& rules,
                 const std::vector<std::string>& judge_messages);

// ---- output cases (package_outputs.cpp) ----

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

// Judges the output file `out` against in/ans with the output validator
// program (empty: the default comparison). scratch is a folder for the
// validator's feedback.
struct output_judgement {
    bool accepted = false;
    std::string detail;      // the judge message's first line, or the fault
    bool judge_fault = false;// the validator did not exit with 42 or 43
};
output_judgement judge_output(const std::string& validator, const std::string& in, const std::string& ans,
                              const std::string& out, const std::string& scratch, int core);

// ---- static rules and the zip (package_rules.cpp, package_zip.cpp) ----

// Every breach of the format's static rules in the package folder: names,
// text files (UTF-8, no BOM, LF, final LF), problem.yaml, the statement, the
// data layout, submissions, validators. "path: what" each.
// A package must state its time limit (limits.time_limit): without it a
// contest system takes its own default, not the limit the package was
// checked with. time_limit_needed = false leaves that one rule out, for the
// package being written, whose limit is yet to be inferred.
std::vector<std::string> package_rule_breaches(const std::string& folder, bool time_limit_needed = true);

// problem.yaml's text with limits.time_limit set to the limit (a limits
// block added when there is none). False with why when the text holds a
// time limit already or a limits block it cannot add to.
bool with_time_limit(const std::string& yaml, double limit, std::string& out, std::string& why);

// Writes a zip holding the folder's files (paths relative to it, problem.yaml
// at the top). False with why on failure.
bool write_zip(const std::string& folder, const std::string& zip_path, std::string& why);

// Differences between a zip and the folder it was made of ("" when the same).
std::string zip_differs(const std::string& zip_path, const std::string& folder);

// ---- checking a package (package_check.cpp) ----

// Compiles, validates, runs and judges the package at options.package_dir in
// a scratch folder under options.work_dir. Static breaches and compile
// failures are in record.errors.
problem_record check_package(const check_options& options, bool time_limit_needed = true);

} // namespace problemset

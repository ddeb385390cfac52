// The package format as this tool reads and writes it: where a submission's
// expected verdicts come from (its folder's default rule and the entries of
// submissions.yaml), and the format's static rules for a package folder.
// Part of the problem model: it calls nothing but the model's own helpers.
#pragma once

#include "model/problem_spec.h"
#include "model/results.h"

#include <string>
#include <vector>

namespace problemset {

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
    // use_for_time_limit: "" by the rule's verdicts, else "false", "lower" or "upper".
    std::string time_limit_use{};
};

// TEXT as a YAML double-quoted scalar.
std::string yaml_quoted(const std::string& text);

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

// Reads submissions/ and submissions/submissions.yaml of a package folder
// with the package reader's rules; every finding of it (a key matching
// nothing, an unknown key, a submission with no rule), warnings included,
// and every submission check --package cannot build (anything but one .cpp
// file) is added to breaches.
std::vector<package_submission> read_package_submissions(const std::string& folder, std::vector<std::string>& breaches);

// Applies every rule to the submission's runs (a rule with a case glob to
// the cases it or a parent folder matches): held is true when all hold;
// failure names the first rule that did not. judge_messages run parallel to
// submission.runs.
void apply_rules(submission_record& submission, const std::vector<submission_rule>& rules,
                 const std::vector<std::string>& judge_messages);

// ---- static rules (package_rules.cpp) ----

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

// ---- the legacy version (legacy_rules.cpp) ----

// Whether the package at FOLDER is in the legacy version: its problem.yaml has
// no problem_format_version, or says legacy.
bool is_legacy_package(const std::string& folder);

// The legacy problem.yaml of FOLDER read into spec: the name, whether it is
// interactive (validation: custom interactive) or has an output validator
// (custom), the memory limit, and the time limit's parameters as the check
// takes them: time_multiplier (default 5) as ac_to_time_limit,
// time_safety_margin (default 2) as time_limit_to_tle, whole seconds. Each
// breach of the legacy rules goes to breaches.
void read_legacy_problem_yaml(const std::string& folder, problem_spec& spec, std::vector<std::string>& breaches);

// A submission of a legacy package: its path under submissions/ and the
// verdict of its folder, which its whole run must end with.
struct legacy_submission {
    std::string path; // "wrong_answer/x.cpp"
    verdict expected = verdict::AC;
};
// What the legacy check cannot run (a program that is not one C++ file)
// goes to BEYOND, apart from the package's own faults.
std::vector<legacy_submission> read_legacy_submissions(const std::string& folder, std::vector<std::string>& breaches,
                                                       std::vector<std::string>& beyond);

// The verdict folders of the legacy format and their verdicts.
bool legacy_folder_verdict(const std::string& folder, verdict& v);
std::string legacy_verdict_folder(verdict v);

// What a legacy system says of a whole run: the verdict of the first case
// that is not accepted, in data order (samples first), else AC.
verdict legacy_run_verdict(const std::vector<run_record>& runs);

// Every breach of the legacy format's static rules in the package folder:
// problem.yaml's keys, the folders (problem_statement/, output_validators/,
// only sample/ and secret/ in data/), cases with their .ans, interaction
// logs, verdict folders and no submissions.yaml. "path: what" each. What the
// legacy check does not cover (programs that are not one C++ file, test
// groups) goes to BEYOND instead: not a fault of the package.
std::vector<std::string> legacy_rule_breaches(const std::string& folder, std::vector<std::string>& beyond);

} // namespace problemset

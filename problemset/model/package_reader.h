// Any problem package of the format's 2025-09 version, as read: problem.yaml
// with every key, the test data with its groups and the settings each case
// inherits, the programs (submissions, input validators, the output
// validator) and every rule of submissions.yaml. Reading runs nothing; what it
// finds wrong is a finding, each naming its file (and line where there is
// one). A refusal means the check cannot take the package at all (another
// problem type, an unknown key, a file that does not parse): nothing runs.
// An error is a fault of the package; a warning is what verifiers warn about.
#pragma once

#include "model/constants.h"
#include "model/package_format.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace problemset {

enum class finding_level { refusal, error, warning };

struct finding {
    finding_level level = finding_level::error;
    std::string where;   // "problem.yaml:3", "data/secret/g1/test_group.yaml", "submissions/accepted/a.py"
    std::string what;
};

// "WHERE: WHAT".
std::string finding_text(const finding& f);

// What a test case is run with, once every test_group.yaml above it and its
// own NAME.yaml have been read, key by key (a nearer file's key replaces the
// whole key of a farther one).
struct case_settings {
    std::vector<std::string> args;                    // to the submission, after its command
    // input_validator_args: a list every validator gets, or a map from a
    // validator's name to its own list (validators it does not name get none).
    std::vector<std::string> input_validator_args;
    std::map<std::string, std::vector<std::string>> input_validator_args_by_name;
    bool input_validator_args_by_validator = false;
    std::vector<std::string> output_validator_args;   // after the validator's three usual arguments
    std::vector<std::string> input_visualizer_args;
    std::vector<std::string> output_visualizer_args;
    // Whether a solver sees the case after failing it: samples by default.
    bool full_feedback = false;
    std::string description;
    std::string hint;

    // The arguments of the input validator whose program is NAME (its file
    // name, with or without extension, or its folder's name). A map key
    // names a validator with or without its extension: verifiers differ on
    // which, and a program's name is unique without it.
    std::vector<std::string> input_args_for(const std::string& validator_file_name) const;
};

// The kinds of data folder: sample, secret (and its groups), invalid_input,
// valid_output, invalid_output.
struct package_case {
    std::string name;        // under data/, without extension: "secret/g1/05-big"
    std::string kind;        // "sample", "secret", "invalid_input", "valid_output", "invalid_output"
    std::string group;       // "secret/g1" when in a test group; "" otherwise
    std::string base;        // absolute path without extension
    bool has_ans = false;
    bool has_out = false;
    bool has_interaction = false;
    bool has_files = false;  // a NAME.files/ folder
    case_settings settings;
};

// A program of the package: a file, or a folder (a file is a folder holding
// only it).
struct package_program {
    std::string name;        // the file's name without extension, or the folder's name
    std::string path;        // absolute
    std::string shown;       // under the package: "input_validators/validate.py"
    bool folder = false;
    // Input validators only: "ctd" (a checktestdata script) or "viva" (a
    // viva script), which a tool of its own runs; "" for a program to build.
    std::string script;
};

struct package_submission_entry {
    package_program program;
    std::string path;        // under submissions/: "accepted/solve.py"
    std::string language;    // from submissions.yaml; "" to detect
    std::string entrypoint;  // from submissions.yaml; "" for the language's default
    std::vector<submission_rule> rules;   // its folder's default rule, then every matching entry
    expectation shown;       // what the report shows: the folder's rule (as edited), else the first entry's
    bool model_solution = false;
};

struct package_model {
    std::string folder;      // absolute
    std::string slug;        // the folder's name
    std::string name;        // name (in English when it has several)
    std::map<std::string, std::string> names; // by language code; a plain string is English
    std::string uuid;
    std::string license = "unknown";
    bool interactive = false;
    bool multi_pass = false;
    int validation_passes = 2;
    // limits, with the systems' usual defaults where problem.yaml is silent
    uint64_t memory_mib = 2048;
    uint64_t output_mib = 8;
    uint64_t code_kib = 128;
    std::optional<double> time_limit;
    double ac_to_time_limit = 2.0;
    double time_limit_to_tle = 1.5;
    double time_resolution = 1.0;
    double compilation_seconds = 60;
    uint64_t compilation_memory_mib = 2048;
    double validation_seconds = 60;
    uint64_t validation_memory_mib = 2048;
    uint64_t validation_output_mib = 8;
    std::vector<std::string> languages;   // empty: all
    bool allow_file_writing = false;
    // constants: each name's value, and each variant under "name.variant",
    // as written: put into test_group.yaml as it is read, and into the
    // programs' files as they are built (program_request::constants).
    package_constants constants;
    // Where each key of problem.yaml stands ("limits.memory" -> 6), for
    // checks on top of the format's that name the line.
    std::map<std::string, int> key_lines;
    // statement/problem.<lang>.<ext>, by language code.
    std::map<std::string, std::string> statements;

    std::vector<package_program> input_validators; // programs, and .ctd / .viva files, by name
    std::optional<package_program> output_validator; // none: the default validator
    // Their failures never judge anything: a picture is missing, no more.
    std::optional<package_program> input_visualizer, output_visualizer;
    // include/<default or code>/ folders present, by name ("default", "cpp").
    std::vector<std::string> include_folders;

    // Every case: data/sample (by name), data/secret (by name, groups
    // included), then invalid_input, valid_output, invalid_output.
    std::vector<package_case> cases;
    std::vector<std::string> groups;      // "secret/g1", in order
    std::vector<package_submission_entry> submissions; // by path

    std::vector<finding> findings;
    bool refused() const;
};

// Reads the package at FOLDER. Never throws for a fault of the package: each
// is a finding.
package_model read_package(const std::string& folder);

// problem.yaml alone, into the model's facts; findings as read_package gives
// them (an unknown key or a type this check cannot run is a refusal). A
// package of the legacy version (no problem_format_version, or `legacy`) is
// refused here: its own reader takes it.
void read_problem_yaml(const std::string& path, const std::string& shown, package_model& model);

// submissions/ and submissions.yaml alone, into model.submissions (the
// model's folder set). Findings go to model.findings.
void read_package_submission_rules(package_model& model);

// Glob match of the format's globs in submissions.yaml: '*' never crosses
// '/', {a,b} offers alternatives; nothing else is special.
bool format_glob_match(const std::string& pattern, const std::string& text);

// Whether PATH or one of its parent folders matches PATTERN: how both kinds
// of glob of submissions.yaml pick submissions ("accepted" takes
// "accepted/a.py") and test cases ("secret/g1" takes "secret/g1/05").
bool format_path_match(const std::string& pattern, const std::string& path);

} // namespace problemset

// A problem folder as read and verified before anything runs: problem.yaml,
// tests.txt, submissions.yaml and the hand-written test data.
//
// Folder model/: the problem model and its reading. A problem folder
// (problem.yaml, tests.txt, submissions.yaml, pinned answers, the data), the
// records a check fills (results.h), the package format's rules
// (package_format.h), the C++ tokenizer and the portable-source rule, and
// the file helpers. It calls nothing outside model/; every other folder may
// call it.
#pragma once

#include "model/pinned_answers.h"
#include "model/results.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace problemset {

// Bad input to the command: a message naming the file and line
// ("problems/tilecheck/tests.txt:12: unknown program tilecheck_genx").
struct input_error {
    std::string message;
};

// Throws the input_error "SHOWN:LINE: WHAT" (no line number when LINE is 0).
[[noreturn]] void fail(const std::string& shown, int line, const std::string& what);

// One line of tests.txt.
struct test_declaration {
    std::string name;        // "20-random": makes data/secret/20-random.in
    std::string program;     // generator, in the bin folder
    std::vector<std::string> args;
    std::string description; // the text after '#'
    int line = 0;
};

struct submission_spec {
    std::string program;
    expectation expected;
    int line = 0;            // of its key in submissions.yaml
};

// How the runner starts a program that is not a file of the bin folder: a
// package's programs, built from their sources in any language.
struct launch {
    std::vector<std::string> command;  // argv, absolute paths
    std::string directory;             // its working folder; "" for the check's own
    bool address_space_limit = true;   // false: the memory limit is held by the command's own flags (a JVM)
};

// What one test case is run with besides its files: the submission's
// arguments and the validators' (a package's test_group.yaml and NAME.yaml).
struct case_arguments {
    std::vector<std::string> args;
    std::vector<std::string> output_validator_args;
    // By input validator program name; validators not named get none.
    std::map<std::string, std::vector<std::string>> input_validator_args;
    std::string files;                 // the case's NAME.files/ folder, "" when it has none
};

struct problem_spec {
    std::string slug;
    std::string folder;      // problems/<slug>, as the user gave the problems folder
    std::string name;
    std::string uuid;        // as problem.yaml gives it; empty when it gives none
    bool interactive = false;
    uint64_t memory_mib = 2048; // the systems' usual default when problem.yaml is silent
    double ac_to_time_limit = 2.0;
    double time_limit_to_tle = 1.5;
    double time_resolution = 1.0;
    std::optional<double> time_limit; // given in problem.yaml: used as it is
    bool has_output_validator = false;
    // A package in the format's legacy version: its time limit is inferred
    // with time_multiplier and time_safety_margin (as ac_to_time_limit and
    // time_limit_to_tle), and a run is sensitive to it within the safety
    // margin on either side.
    bool legacy = false;

    // output_validator_args of data/<kind>/test_group.yaml, by kind ("sample",
    // "secret", "valid_output", ...): what the output validator is told about
    // that folder's cases, after its three usual arguments.
    std::map<std::string, std::vector<std::string>> output_validator_args;

    std::vector<std::string> sample_cases;   // hand-written, names without extension, sorted
    std::vector<std::string> secret_cases;   // hand-written, sorted (batch: each with its committed .ans)
    std::vector<std::string> invalid_inputs; // sorted
    // Cases outside the runs whose input must be valid too: a package's
    // valid_output/ and invalid_output/ cases ("valid_output/x").
    std::vector<std::string> other_valid_inputs;
    std::vector<test_declaration> generated; // in file order
    std::vector<submission_spec> submissions; // in file order
    int main_solver = -1;    // index into submissions; -1 when there is none
    // Packages read from their sources: programs by name (submissions by
    // their path under submissions/, "input_validators/NAME",
    // "output_validator"), started as launches say instead of from the bin
    // folder; the input validators and the output validator by those names
    // (empty: the problem's own <slug>_input_validator and
    // <slug>_output_validator); the test data where it lies; and each case's
    // arguments.
    std::map<std::string, launch> launches;
    std::vector<std::string> input_validators;
    std::string output_validator;
    std::string data_folder;           // "" : WORK/<slug>/data
    std::map<std::string, case_arguments> case_args;
    bool multi_pass = false;
    int validation_passes = 2;
    uint64_t output_mib = 64;          // the submission's output cap
    double validation_seconds = 60;    // the output validator's CPU cap

    // Batch problems: the digests of the generated answers, from
    // pinned_answers.txt; unset when the folder has no such file yet.
    std::optional<pinned_answers> pins;
};

// Test case names: "^[a-z0-9][a-z0-9_.-]*$".
bool valid_case_name(const std::string& name);

// The expectation of a brute force: it may refuse or run out of time, never
// answer wrong (permitted AC, RTE, TLE; required RTE or TLE).
bool brute_force_expectation(const expectation& e);

// The two questions the time-limit inference asks of an expectation, for
// the check and for a package's own check alike. A submission that may time
// out (no permitted verdicts set, or TLE among them) runs only once the
// limit is known, so its time never raises it; one that must (TLE is all it
// requires) bounds the limit from above. A brute force (required RTE or TLE)
// is not one that must: it may refuse a large input at once instead.
bool may_time_out(const expectation& e);
bool must_time_out(const expectation& e);

// Sets held and failure of the submission from its runs. judge_messages are
// the judge's messages, one per run, for the message rule.
void apply_expectation(submission_record& submission, const std::vector<std::string>& judge_messages);

// A run on which the output validator failed has no verdict, so no
// expectation holds on it: when there is one, the submission is not held
// (the failure names the cases) and this returns true.
bool fail_on_runs_without_a_verdict(submission_record& submission);

// Verdict words of submissions.yaml; nullopt for anything else.
std::optional<verdict> parse_verdict(const std::string& word);

// The parts of loading, each throwing input_error. `shown` is the path as
// printed in messages.
void load_problem_yaml(const std::string& path, const std::string& shown, problem_spec& spec);
void load_submissions_yaml(const std::string& path, const std::string& shown, problem_spec& spec);
// A test case's NAME.yaml: a map whose only key is description, a text.
void load_case_yaml(const std::string& path, const std::string& shown);
// A test group's test_group.yaml as these problems use it: a map whose only
// key is output_validator_args, a list of words; the words go to args.
void load_test_group_yaml(const std::string& path, const std::string& shown, std::vector<std::string>& args);
// The output validator's arguments for a case ("secret/05-x" or a kind).
const std::vector<std::string>& validator_args_of(const problem_spec& spec, const std::string& test_case);
void load_tests_txt(const std::string& text, const std::string& shown, problem_spec& spec);

// Reads and verifies problems/<slug>/ and checks that every program it names
// is an executable file in bin_dir.
problem_spec load_problem(const std::string& problems_dir, const std::string& slug, const std::string& bin_dir);

// The problem folders (those holding a problem.yaml): hew first, then the rest
// alphabetically.
std::vector<std::string> list_problems(const std::string& problems_dir);

} // namespace problemset

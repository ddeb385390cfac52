// The steps of checking one problem, in the order they run. They share a
// context: the options, the cores to pin to, the program hashes and the
// progress line. The work folder of a problem is WORK/<slug>/, with the test
// data in data/sample and data/secret as a package holds them.
//
// Folder check/: `problemset check`. Its steps (here), judging a run's output
// (judging.h), the time limit's inference (time_limit.h, and the two phases
// of the runs in run_submissions.cpp), the answers' trust and pins
// (answer_trust.cpp). It calls model/ and run/; package/ and mutants/ are
// built on it and call these steps.
#pragma once

#include "check/check.h"
#include "check/judging.h"
#include "model/files.h"
#include "run/compile.h"
#include "run/parallel.h"
#include "run/process.h"
#include "run/progress.h"

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace problemset {

struct check_context {
    // The options as given, with jobs defaulting to one per usable core, the
    // cores to pin to, and the progress line as quiet as the options say.
    // Made in place (the progress line holds a lock, so a context is never
    // copied or moved); a command then points its folders where it needs.
    explicit check_context(const check_options& given);

    check_options options;
    std::vector<int> cores;
    program_hashes hashes;
    progress line;
};

// Seconds of wall time since START, for the records' timings.
double seconds_since(std::chrono::steady_clock::time_point start);

// The CPU worker w pins its children to.
int core_of(const check_context& context, int worker);

// compile_programs on the context's workers and progress line.
std::vector<std::string> compile_programs(check_context& context, const std::string& slug,
                                          const std::vector<compile_job>& jobs, const std::string& cache);

std::string program_path(const check_context& context, const std::string& program);
std::string problem_work(const check_context& context, const problem_spec& spec);
// WORK/<slug>/data/<test_case> without extension ("sample/01" -> .../data/sample/01).
std::string case_base(const check_context& context, const problem_spec& spec, const std::string& test_case);

// How to start PROGRAM: its launch when the spec has one (a package's
// program built from its sources), else the file of that name in the bin
// folder.
launch launch_of(const check_context& context, const problem_spec& spec, const std::string& program);
// A working folder of its own for one run (or one pass, NUMBER) of a
// package's program, under RUN_DIR: a copy of its build folder (its files
// and what they were built into; a compiled binary is started where it was
// built) with the case's files added. What the program writes there stays
// there: not in the kept build, nor in another run, nor in the next pass.
// "" for our own programs, which have no build folder, on cases without
// files: they run in ours.
std::string working_folder(const launch& program, const case_arguments& args, const std::string& run_dir, int number);

// The input validators' program names, and the output validator's ("" for
// the default validator).
std::vector<std::string> input_validator_names(const problem_spec& spec);
std::string output_validator_name(const problem_spec& spec);
// A case's arguments (none when the spec names none for it), and the output
// validator's: the case's own, else its data folder's.
const case_arguments& case_args_of(const problem_spec& spec, const std::string& test_case);
std::vector<std::string> output_args_of(const problem_spec& spec, const std::string& test_case);

// What the spec says of the problem, copied into its record as a check
// starts it: slug, name, kind, memory limit and the time limit's parameters.
void copy_problem_facts(const problem_spec& spec, problem_record& record);

// Copies the hand-written samples (.in, .ans) and secret inputs into the work
// folder, and removes files of test cases that no longer exist.
void copy_hand_written(check_context& context, const problem_spec& spec, problem_record& record);

// Makes data/secret/NAME.in of every tests.txt line, from the cache when its
// key (generator bytes and the declaration) is unchanged. Cases that could
// not be made are left out of record.test_cases.
void generate_tests(check_context& context, const problem_spec& spec, problem_record& record);

// The .ans of every secret case: the main solver's output (batch, cached on
// the solver's bytes and the input's), or empty (interactive).
void make_answers(check_context& context, const problem_spec& spec, problem_record& record);

// The three steps above in order, with record.test_cases listed between
// generation and answers: samples first, then every secret case by name.
void prepare_test_data(check_context& context, const problem_spec& spec, problem_record& record);

// The generated answers against pinned_answers.txt: a changed, new or stale
// pin is an error naming the cases (or, with --accept-answers, the file is
// rewritten). Returns the cases whose answer matches its pin.
std::set<std::string> check_pinned_answers(check_context& context, const problem_spec& spec, problem_record& record);

// Two test cases (samples included) with byte-identical inputs: an error
// naming both, since a repeated case judges nothing new.
void refuse_identical_inputs(check_context& context, const problem_spec& spec, problem_record& record);

// After the runs: where each test case's answer gets its trust from.
void account_answers(const problem_spec& spec, const std::set<std::string>& pins_held, problem_record& record);

// Each submission's single-file export (by BIN/single_source) must include
// only standard C++ outside a guard; a note when there is no exporter.
void check_submission_sources(check_context& context, const problem_spec& spec, problem_record& record);

// The input validator on every test input and every invalid input.
void validate_inputs(check_context& context, const problem_spec& spec, problem_record& record);

// One program's run on one test case under a CPU cap, judged as the check
// judges it (the default comparison or the output validator; an interactive
// problem's validator plays it, with the file's message limit).
struct run_outcome {
    run_record record;
    std::string judge_message;
    std::string judge_error; // the output validator failed: a fault of the check
};
run_outcome run_on_case(check_context& context, const problem_spec& spec, const std::string& program,
                        const std::string& test_case, double cap, int worker);

// The size of each case's input (0 when it cannot be read): runs start with
// the larger inputs, which tend to be the slow ones.
std::vector<uintmax_t> input_sizes(check_context& context, const problem_spec& spec,
                                   const std::vector<std::string>& cases);

// The CPU cap a submission's run had, once the time limit is LIMIT, in the
// two phases of run_submissions: a submission that may time out runs under
// LIMIT x time_limit_to_tle, any other under the first phase's generous cap.
double run_cap(const problem_spec& spec, const expectation& expected, double limit);

// The output validator (or the default one) on the output file OUT of the
// case IN / ANS, told ARGS; SCRATCH is its feedback folder.
output_judgement judge_output_file(check_context& context, const problem_spec& spec, const std::string& in,
                                   const std::string& ans, const std::string& out, const std::string& scratch,
                                   const std::vector<std::string>& args);

// Runs the submissions in the two phases of the time-limit inference, fills
// the time limit, the final verdicts and the expectations.
// judge_messages, when given, gets what the judge said on each run
// (submission by submission, in the order of record.test_cases), for rules
// applied after the runs.
void run_submissions(check_context& context, const problem_spec& spec, problem_record& record,
                     std::vector<std::vector<std::string>>* judge_messages = nullptr);

} // namespace problemset

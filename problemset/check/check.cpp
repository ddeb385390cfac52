// The check of every problem, one after the other; within a problem each step
// spreads its runs over the workers.
#include "check/check_steps.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace problemset {

// Uses the steady clock, so a change to the system's date or time during a check can't skew a
// timing or make it negative.
double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

namespace {

// Starts from an empty record that each step adds to, so the order matters: the test data must
// exist before it is validated or run, and the pins that held are kept aside until the runs are
// in. A step reports its findings in the record and not by a return value, so later steps still
// run after an earlier one noted an error.
problem_record check_problem(check_context& context, const problem_spec& spec) {
    problem_record record;
    copy_problem_facts(spec, record);

    auto start = std::chrono::steady_clock::now();
    prepare_test_data(context, spec, record);
    refuse_identical_inputs(context, spec, record);
    std::set<std::string> pins_held = check_pinned_answers(context, spec, record);
    // Generation time also covers the answers, the search for identical inputs and the pin check,
    // since the clock restarts only after them.
    record.generation_seconds = seconds_since(start);

    start = std::chrono::steady_clock::now();
    validate_inputs(context, spec, record);
    record.validation_seconds = seconds_since(start);

    start = std::chrono::steady_clock::now();
    run_submissions(context, spec, record);
    record.run_seconds = seconds_since(start);
    progress_clear(context.line);
    account_answers(spec, pins_held, record);
    check_submission_sources(context, spec, record);

    // An empty list passes its all_of, so a problem without generated cases isn't failed for that.
    // A time limit is required all the same: no errors but no limit still means not passed.
    record.passed =
        record.errors.empty() && record.time_limit.limit.has_value() &&
        std::all_of(record.generated.begin(), record.generated.end(), [](const auto& g) { return g.passed; }) &&
        std::all_of(record.validations.begin(), record.validations.end(), [](const auto& v) { return v.passed; }) &&
        std::all_of(record.submissions.begin(), record.submissions.end(), [](const auto& s) { return s.held; });
    return record;
}

} // namespace

void copy_problem_facts(const problem_spec& spec, problem_record& record) {
    record.slug = spec.slug;
    record.name = spec.name;
    record.interactive = spec.interactive;
    record.memory_mib = spec.memory_mib;
    record.time_limit.ac_to_time_limit = spec.ac_to_time_limit;
    record.time_limit.time_limit_to_tle = spec.time_limit_to_tle;
    record.time_limit.resolution = spec.time_resolution;
}

// Expects a record whose test_cases is still empty, since names are only appended here.
void prepare_test_data(check_context& context, const problem_spec& spec, problem_record& record) {
    copy_hand_written(context, spec, record);
    generate_tests(context, spec, record);
    for (const auto& name : spec.sample_cases) record.test_cases.push_back("sample/" + name);
    std::vector<std::string> secret = spec.secret_cases;
    // Entry i of record.generated belongs to entry i of spec.generated, so generate_tests must
    // leave one record per declared case, failed ones included, in the same order.
    for (size_t i = 0; i < spec.generated.size(); ++i)
        if (record.generated[i].passed) secret.push_back(spec.generated[i].name);
    // Sorts hand-written and generated names together, by bytes and not by number: "10-big" comes
    // before "9-small".
    std::sort(secret.begin(), secret.end());
    for (const auto& name : secret) record.test_cases.push_back("secret/" + name);
    make_answers(context, spec, record);
}

check_context::check_context(const check_options& given) : options(given), cores(usable_cores()) {
    if (options.jobs <= 0) options.jobs = static_cast<int>(cores.size());
    // Worker i runs on the i-th of these cores. Checks that run at the same
    // time (two on one machine, the test suites side by side) would all put
    // their first workers on the first cores, several busy runs to a core
    // while the others idle, until a spinning run met its wall-clock guard
    // before its CPU limit: each process starts the round at a core of its own.
    std::rotate(cores.begin(), cores.begin() + static_cast<long>(static_cast<size_t>(::getpid()) % cores.size()), cores.end());
    progress_init(line, options.quiet);
}

int core_of(const check_context& context, int worker) {
    // Wraps round when there are more workers than cores: with 4 cores, worker 5 gets the core at
    // index 1. The list must not be empty.
    return context.cores[static_cast<size_t>(worker) % context.cores.size()];
}

std::vector<std::string> compile_programs(check_context& context, const std::string& slug,
                                          const std::vector<compile_job>& jobs, const std::string& cache) {
    // Calls the overload that takes a progress line and a job count, not this function again.
    return compile_programs(context.line, context.options.jobs, slug, jobs, cache);
}

std::string program_path(const check_context& context, const std::string& program) {
    return context.options.bin_dir + "/" + program;
}

std::string problem_work(const check_context& context, const problem_spec& spec) {
    return context.options.work_dir + "/" + spec.slug;
}

std::string case_base(const check_context& context, const problem_spec& spec, const std::string& test_case) {
    // A spec with its own data folder is read in place; the work folder's data is used only when
    // there is none.
    if (!spec.data_folder.empty()) return spec.data_folder + "/" + test_case;
    return problem_work(context, spec) + "/data/" + test_case;
}

std::string working_folder(const launch& program, const case_arguments& args, const std::string& run_dir, int pass) {
    if (program.directory.empty() && args.files.empty()) return "";
    std::error_code ec;
    const std::string cwd = run_dir + "/cwd" + std::to_string(pass);
    // Clears what an earlier run left under the same RUN_DIR and pass number, so that its files
    // can't reach this one.
    fs::remove_all(cwd, ec);
    fs::create_directories(cwd, ec);
    if (!program.directory.empty())
        for (const auto& entry : fs::directory_iterator(program.directory, ec)) {
            // Only a regular file named "run" is left out; a folder of that name is still copied.
            if (entry.path().filename() == "run" && entry.is_regular_file()) continue;
            fs::copy(entry.path(), cwd / entry.path().filename(), fs::copy_options::recursive, ec);
        }
    // Comes after the build folder's copy and overwrites, so a case's file wins over a build file
    // of the same name.
    if (!args.files.empty())
        fs::copy(args.files, cwd, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return cwd;
}

launch launch_of(const check_context& context, const problem_spec& spec, const std::string& program) {
    auto found = spec.launches.find(program);
    if (found != spec.launches.end()) return found->second;
    return {{program_path(context, program)}, "", true};
}

std::vector<std::string> input_validator_names(const problem_spec& spec) {
    if (!spec.input_validators.empty()) return spec.input_validators;
    return {spec.slug + "_input_validator"};
}

std::string output_validator_name(const problem_spec& spec) {
    // The flag decides first: without it the result is "", even if the spec names a validator.
    if (!spec.has_output_validator) return "";
    return spec.output_validator.empty() ? spec.slug + "_output_validator" : spec.output_validator;
}

const case_arguments& case_args_of(const problem_spec& spec, const std::string& test_case) {
    // Static because a reference is returned: it must outlive the call. A found entry instead
    // lives only as long as the spec.
    static const case_arguments none;
    auto found = spec.case_args.find(test_case);
    return found == spec.case_args.end() ? none : found->second;
}

std::vector<std::string> output_args_of(const problem_spec& spec, const std::string& test_case) {
    auto found = spec.case_args.find(test_case);
    // A case with an entry of its own keeps that entry's arguments even when they are empty; the
    // folder's are used only when there is no entry.
    if (found != spec.case_args.end()) return found->second.output_validator_args;
    return validator_args_of(spec, test_case);
}

std::vector<problem_spec> load_problems(const check_options& options) {
    std::vector<std::string> names = options.problems;
    if (names.empty()) {
        std::error_code ec;
        if (!fs::is_directory(options.problems_dir, ec)) throw input_error{options.problems_dir + ": no such folder"};
        names = list_problems(options.problems_dir);
        if (names.empty()) throw input_error{options.problems_dir + ": no problem folder (none holds a problem.yaml)"};
    }
    std::set<std::string> seen;
    std::vector<problem_spec> problems;
    for (const auto& name : names) {
        // The empty test must come first, before name[0] is read. Refusing '/' and a leading '.'
        // keeps names such as "../other" from leading out of the problems folder.
        if (name.empty() || name.find('/') != std::string::npos || name[0] == '.')
            throw input_error{"'" + name + "' is not a problem folder name"};
        if (!seen.insert(name).second) throw input_error{"problem " + name + " named twice"};
        problems.push_back(load_problem(options.problems_dir, name, options.bin_dir));
    }
    return problems;
}

check_record run_check(const std::vector<problem_spec>& problems, const check_options& options) {
    auto start = std::chrono::steady_clock::now();
    // One context serves every problem, so the hashes, the core order and the progress line carry
    // over from one to the next.
    check_context context(options);
    check_record check;
    for (const auto& spec : problems) check.problems.push_back(check_problem(context, spec));
    check.seconds = seconds_since(start);
    check.passed = std::all_of(check.problems.begin(), check.problems.end(), [](const auto& p) { return p.passed; });
    return check;
}

} // namespace problemset

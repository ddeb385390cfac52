// The check of any package from its sources: building its programs, its
// data as the check's steps take it, the output cases and the samples'
// answers, then the runs and every rule of the package.
#include "check/any_package.h"

#include "check/judging.h"
#include "check/time_limit.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace problemset {

namespace {

// What a rule says of the time limit: its slowest case bounds it from below
// when the rule's permitted verdicts lack TLE, from above when TLE is all it
// requires; use_for_time_limit says so instead where it is given.
bool bounds_from_below(const submission_rule& rule) {
    const auto& permitted = rule.expected.permitted;
    return rule.time_limit_use == "lower" ||
           (rule.time_limit_use.empty() && !permitted.empty() && !contains(permitted, verdict::TLE));
}

bool bounds_from_above(const submission_rule& rule) {
    return rule.time_limit_use == "upper" ||
           (rule.time_limit_use.empty() && rule.expected.required == std::vector<verdict>{verdict::TLE});
}

// What the two phases of the runs need of a submission: whether it may time
// out (no rule over all its cases bounds the limit from below) and whether
// it must (one bounds it from above). Rules over some cases only are
// weighed once the runs are in (time_limit_from_rules).
expectation timing_of(const package_submission_entry& sub) {
    expectation timing;
    for (const auto& rule : sub.rules) {
        if (!rule.case_glob.empty()) continue;
        if (bounds_from_below(rule)) timing.permitted = {verdict::AC, verdict::WA, verdict::RTE};
        if (bounds_from_above(rule)) timing.required = {verdict::TLE};
    }
    return timing;
}

problem_spec spec_of(const package_model& model) {
    problem_spec spec;
    spec.slug = model.slug;
    spec.folder = model.folder;
    spec.name = model.name;
    spec.uuid = model.uuid;
    spec.interactive = model.interactive;
    spec.multi_pass = model.multi_pass;
    spec.validation_passes = model.validation_passes;
    spec.memory_mib = model.memory_mib;
    spec.output_mib = model.output_mib;
    spec.ac_to_time_limit = model.ac_to_time_limit;
    spec.time_limit_to_tle = model.time_limit_to_tle;
    spec.time_resolution = model.time_resolution;
    spec.time_limit = model.time_limit;
    spec.validation_seconds = model.validation_seconds;
    spec.data_folder = model.folder + "/data";
    return spec;
}

// One program to build, and where its result goes.
struct build_task {
    enum class kind { input_validator, output_validator, submission } what;
    const package_program* program = nullptr;
    size_t submission = 0;
    program_request request;
    built_program built;
};

std::string language_name(const language_table& languages, const std::string& code) {
    const language* l = languages.find(code);
    return l ? l->name : code;
}

// Every program of the package built on the context's workers, each once:
// the builds are kept under the work folder by their sources.
std::vector<build_task> build_programs(check_context& context, const package_model& model,
                                       const language_table& languages, const std::string& builds,
                                       problem_record& record) {
    std::vector<build_task> tasks;
    const std::string include = model.folder + "/include/";
    for (const auto& validator : model.input_validators) {
        if (!validator.script.empty()) {
            record.not_run.push_back(validator.shown + ": a " + validator.script +
                                     " validator cannot run here (no such checker is packaged for this system)");
            continue;
        }
        build_task t{build_task::kind::input_validator, &validator, 0, {}, {}};
        t.request.memory_mib = model.validation_memory_mib;
        t.request.scripts_allowed = true;
        tasks.push_back(std::move(t));
    }
    if (model.output_validator) {
        build_task t{build_task::kind::output_validator, &*model.output_validator, 0, {}, {}};
        t.request.memory_mib = model.validation_memory_mib;
        t.request.scripts_allowed = true;
        tasks.push_back(std::move(t));
    }
    for (size_t s = 0; s < model.submissions.size(); ++s) {
        const auto& sub = model.submissions[s];
        build_task t{build_task::kind::submission, &sub.program, s, {}, {}};
        t.request.language = sub.language;
        t.request.entrypoint = sub.entrypoint;
        t.request.memory_mib = model.memory_mib;
        t.request.include_dirs = {include + "default", include + "{language}"};
        tasks.push_back(std::move(t));
    }
    for (auto& t : tasks) {
        t.request.path = t.program->path;
        t.request.shown = t.program->shown;
        t.request.compile_seconds = model.compilation_seconds;
        t.request.constants = model.constants;
    }
    fs::create_directories(builds);
    progress_phase(context.line, model.slug, "building", tasks.size());
    parallel_for(tasks.size(), context.options.jobs, [&](size_t i, int) {
        tasks[i].built = build_program(languages, tasks[i].request, builds);
        progress_step(context.line, tasks[i].program->shown);
    });
    progress_clear(context.line);
    return tasks;
}

// valid_output and invalid_output: each .out must be accepted or rejected.
// And every sample's answer shown to solvers (its .out, else its .ans) must
// be accepted as an output, on a batch problem: a sample the validator
// rejects is an error, a secret answer it rejects a warning.
void check_output_files(check_context& context, const package_model& model, const problem_spec& spec,
                        problem_record& record) {
    if (model.interactive || model.multi_pass) return;
    const std::string scratch = problem_work(context, spec) + "/output-files/";
    for (const auto& c : model.cases) {
        const bool output_case = c.kind == "valid_output" || c.kind == "invalid_output";
        if (!output_case && c.kind != "sample" && c.kind != "secret") continue;
        if (output_case && !c.has_out) continue;
        const std::string out = c.has_out ? c.base + ".out" : c.base + ".ans";
        output_judgement j = judge_output_file(context, spec, c.base + ".in", c.base + ".ans", out, scratch + c.name,
                                        output_args_of(spec, c.name));
        const std::string who = spec.has_output_validator ? "the output validator" : "the default output validator";
        if (j.judge_fault) {
            record.errors.push_back("data/" + c.name + (c.has_out ? ".out" : ".ans") + ": " + who + " fails: " + j.detail);
            continue;
        }
        if (output_case) {
            validation_record v;
            v.input = c.name + ".out";
            v.should_be_valid = c.kind == "valid_output";
            v.passed = j.accepted == v.should_be_valid;
            v.detail = who + (j.accepted ? " accepts it" : " rejects it" + (j.detail.empty() ? "" : ": " + j.detail));
            record.validations.push_back(v);
        } else if (!j.accepted) {
            const std::string text = "data/" + c.name + (c.has_out ? ".out" : ".ans") + ": " + who +
                                     " rejects the case's own answer" + (j.detail.empty() ? "" : ": " + j.detail);
            (c.kind == "sample" ? record.errors : record.warnings).push_back(text);
        }
    }
}

void copy_findings(const package_model& model, problem_record& record) {
    for (const auto& f : model.findings) {
        switch (f.level) {
        case finding_level::refusal: record.refusals.push_back(finding_text(f)); break;
        case finding_level::error: record.errors.push_back("format: " + finding_text(f)); break;
        case finding_level::warning: record.warnings.push_back(finding_text(f)); break;
        }
    }
}

// Where each built program goes in the spec, or why it cannot run.
void place_programs(const std::vector<build_task>& tasks, const package_model& model, problem_spec& spec,
                    problem_record& record, std::vector<int>& run_index) {
    run_index.assign(model.submissions.size(), -1);
    for (const auto& t : tasks) {
        const built_program& b = t.built;
        const launch l{b.command, b.directory, b.address_space_limit};
        if (t.what == build_task::kind::submission) {
            const auto& sub = model.submissions[t.submission];
            if (b.ok()) {
                run_index[t.submission] = static_cast<int>(spec.submissions.size());
                spec.submissions.push_back({sub.path, timing_of(sub), 0});
                spec.launches[sub.path] = l;
                continue;
            }
            if (!b.error.empty()) record.errors.push_back(sub.program.shown + ": " + b.error);
            else record.not_run.push_back(sub.program.shown + ": " + b.not_installed);
            continue;
        }
        if (!b.ok()) {
            if (!b.error.empty()) record.errors.push_back(t.program->shown + ": " + b.error);
            else record.not_run.push_back(t.program->shown + ": " + b.not_installed);
            continue;
        }
        if (t.what == build_task::kind::input_validator) {
            const std::string name = "input_validators/" + fs::path(t.program->path).filename().string();
            spec.input_validators.push_back(name);
            spec.launches[name] = l;
        } else {
            spec.has_output_validator = true;
            spec.output_validator = "output_validator";
            spec.launches[spec.output_validator] = l;
        }
    }
}

// Two cases with the same input (and the same arguments) judge nothing new:
// verifiers warn, and so does the check (our own packages, under --strict,
// fail on it). A symbolic link is a case shared on purpose.
void warn_of_repeated_inputs(const package_model& model, problem_record& record) {
    std::vector<const package_case*> cases;
    std::vector<std::string> inputs;
    for (const auto& c : model.cases) {
        std::error_code ec;
        if ((c.kind != "sample" && c.kind != "secret") || fs::is_symlink(c.base + ".in", ec)) continue;
        cases.push_back(&c);
        inputs.push_back(c.base + ".in");
    }
    for (const auto& repeat : repeated_files(inputs)) {
        const package_case& again = *cases[repeat.index];
        const package_case& first = *cases[repeat.first];
        if (again.settings.args != first.settings.args) continue;
        record.warnings.push_back("data/" + again.name + ".in: the same input as data/" + first.name +
                                  ".in, with the same arguments: the case judges nothing new");
    }
}

// Inputs that no problem's input can be, fed to every input validator with
// no arguments: verifiers warn when all of them accept one, since a validator
// that does is hardly reading its input.
void warn_of_junk_accepted(check_context& context, const problem_spec& spec, problem_record& record) {
    std::string random_bytes, printable, random_printable;
    uint32_t state = 12345;
    auto next = [&state] { return state = state * 1103515245u + 12345u; };
    for (int i = 0; i < 1024; ++i) random_bytes += static_cast<char>(next() >> 16);
    for (int c = 32; c <= 126; ++c) printable += static_cast<char>(c);
    for (int i = 0; i < 200; ++i) random_printable += static_cast<char>(32 + (next() >> 16) % 95);
    const std::pair<const char*, const std::string*> junk[] = {
        {"an empty file", nullptr}, {"1024 random bytes", &random_bytes},
        {"the printable characters, once each", &printable}, {"200 random printable characters", &random_printable}};
    const std::string folder = problem_work(context, spec) + "/junk";
    fs::create_directories(folder);
    int index = 0;
    for (const auto& [what, text] : junk) {
        const std::string file = folder + "/" + std::to_string(index++);
        if (!write_atomic(file, text ? *text : std::string())) continue;
        bool all_accept = true;
        for (const auto& name : input_validator_names(spec)) {
            const launch validator = launch_of(context, spec, name);
            run_limits limits;
            limits.cpu_seconds = 30;
            limits.wall_seconds = 90;
            limits.directory = validator.directory;
            process_end end = run_process(validator.command, {file, "", ""}, limits);
            all_accept = all_accept && end.exited && end.exit_status == 42;
        }
        if (all_accept)
            record.warnings.push_back("input_validators: every input validator accepts " + std::string(what) +
                                      " (run with no arguments)");
    }
}

// What verifiers warn about in the answers and inputs themselves: an empty
// input the validators accept, and an empty answer of a batch problem. (An
// interactive problem's answer file is its validator's to use, empty or not.)
void warn_of_case_files(const package_model& model, const problem_record& record, std::vector<std::string>& warnings) {
    for (const auto& c : model.cases) {
        if (c.kind != "sample" && c.kind != "secret") continue;
        std::error_code ec;
        const auto in_size = fs::file_size(c.base + ".in", ec);
        const bool valid = std::any_of(record.validations.begin(), record.validations.end(),
                                       [&](const validation_record& v) { return v.input == c.name && v.passed; });
        if (!ec && in_size == 0 && valid) warnings.push_back("data/" + c.name + ".in: empty, and the validators accept it");
        const auto ans_size = fs::file_size(c.base + ".ans", ec);
        if (ec) continue;
        if (!model.interactive && !model.multi_pass && ans_size == 0)
            warnings.push_back("data/" + c.name + ".ans: empty");
    }
}

// A submission in no language of the table (or naming one it does not
// have) cannot be judged at all: the package is refused before anything
// is built.
void refuse_unknown_languages(const package_model& model, const language_table& languages, problem_record& record) {
    for (const auto& sub : model.submissions) {
        if (!sub.language.empty()) {
            if (!languages.find(sub.language))
                record.refusals.push_back(sub.program.shown + ": submissions.yaml names the language " + sub.language +
                                          ", which " + languages.path + " does not have");
            continue;
        }
        std::string why;
        if (detect_language(languages, program_files(sub.program.path), why).empty())
            record.refusals.push_back(sub.program.shown + ": " + why);
    }
}

// A submission's code size (its own files, before any include file), in bytes.
uintmax_t code_size(const package_program& program) {
    std::error_code ec;
    if (!program.folder) return fs::file_size(program.path, ec);
    uintmax_t total = 0;
    for (const auto& file : program_files(program.path)) total += fs::file_size(fs::path(program.path) / file, ec);
    return total;
}

// What the package's limits say of its submissions before anything runs:
// the code size, and the languages problem.yaml allows.
void check_submission_limits(const package_model& model, const std::vector<build_task>& tasks, problem_record& record) {
    for (const auto& t : tasks) {
        if (t.what != build_task::kind::submission) continue;
        const uintmax_t size = code_size(*t.program);
        if (size > model.code_kib * 1024)
            record.errors.push_back(t.program->shown + ": " + std::to_string(size) + " bytes of code, over limits.code (" +
                                    std::to_string(model.code_kib) + " KiB)");
        if (!model.languages.empty() && !t.built.language.empty() &&
            std::find(model.languages.begin(), model.languages.end(), t.built.language) == model.languages.end())
            record.errors.push_back(t.program->shown + ": its language " + t.built.language +
                                    " is not among problem.yaml's languages");
    }
}

// The case's arguments, with its input validators' by the names the spec
// gives them.
case_arguments arguments_of(const package_case& c, const problem_spec& spec) {
    case_arguments a;
    a.args = c.settings.args;
    a.output_validator_args = c.settings.output_validator_args;
    for (const auto& name : spec.input_validators)
        a.input_validator_args[name] = c.settings.input_args_for(name.substr(name.find('/') + 1));
    if (c.has_files) a.files = c.base + ".files";
    return a;
}

} // namespace

// The output validator (or the default one) on one output file: whether it
// accepted, and what it said.
output_judgement judge_output_file(check_context& context, const problem_spec& spec, const std::string& in,
                                   const std::string& ans, const std::string& out, const std::string& scratch,
                                   const std::vector<std::string>& args) {
    if (!spec.has_output_validator) return judge_output("", in, ans, out, scratch, -1, args);
    const launch validator = launch_of(context, spec, output_validator_name(spec));
    return judge_output(validator.command, validator.directory, spec.validation_seconds, in, ans, out, scratch, -1, args);
}

bool is_package_folder(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(path) / "problem.yaml", ec);
}

std::vector<std::string> package_folders(const std::string& path) {
    if (is_package_folder(path)) return {path};
    std::vector<std::string> folders;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path, ec))
        if (entry.is_directory() && is_package_folder(entry.path().string())) folders.push_back(entry.path().string());
    std::sort(folders.begin(), folders.end());
    return folders;
}

time_limit_record time_limit_from_rules(const package_model& model, const problem_spec& spec,
                                        const problem_record& record) {
    time_inputs times;
    times.ac_to_time_limit = spec.ac_to_time_limit;
    times.time_limit_to_tle = spec.time_limit_to_tle;
    times.resolution = spec.time_resolution;
    times.given = spec.time_limit;
    for (const auto& sub : model.submissions) {
        auto ran = std::find_if(record.submissions.begin(), record.submissions.end(),
                                [&](const submission_record& r) { return r.program == sub.path && r.not_run.empty(); });
        if (ran == record.submissions.end()) continue;
        for (const auto& rule : sub.rules) {
            const bool lower = bounds_from_below(rule);
            const bool upper = bounds_from_above(rule);
            if (!lower && !upper) continue;
            const run_record* slowest = nullptr;
            for (const auto& run : ran->runs)
                if ((rule.case_glob.empty() || format_path_match(rule.case_glob, run.test_case)) &&
                    (!slowest || run.cpu_seconds > slowest->cpu_seconds))
                    slowest = &run;
            if (!slowest) continue;
            const std::string by = sub.path + " on " + slowest->test_case + " (" + rule.source + ")";
            if (lower && slowest->cpu_seconds >= times.slowest_accepted) {
                times.slowest_accepted = slowest->cpu_seconds;
                times.slowest_accepted_by = by;
            }
            if (upper && (!times.fastest_required_tle || slowest->cpu_seconds < *times.fastest_required_tle)) {
                times.fastest_required_tle = slowest->cpu_seconds;
                times.fastest_required_tle_by = by;
            }
        }
    }
    time_limit_record limit = infer_time_limit(times);
    if (times.slowest_accepted_by.empty() && limit.error.empty()) {
        limit.limit.reset();
        limit.error = "no submission bounds the time limit from below (an accepted one, or a rule with "
                      "use_for_time_limit: lower, must run)";
    }
    return limit;
}

package_check check_any_package(check_context& context, const std::string& folder_given,
                                const language_table& languages) {
    package_check result;
    fs::path folder = fs::absolute(folder_given).lexically_normal();
    if (folder.filename().empty()) folder = folder.parent_path();
    package_model& model = result.model;
    problem_record& record = result.record;
    model = read_package(folder.string());
    record.slug = model.slug.empty() ? folder.filename().string() : model.slug;
    record.name = model.name;
    copy_findings(model, record);
    if (model.refused()) return result;
    refuse_unknown_languages(model, languages, record);
    if (!record.refusals.empty()) return result;

    problem_spec& spec = result.spec;
    spec = spec_of(model);
    copy_problem_facts(spec, record);
    const std::string builds = compile_cache(context.options.work_dir) + "/programs";
    context.options.work_dir = (fs::path(context.options.work_dir) / "package-check" / record.slug).string();
    context.options.bin_dir = context.options.work_dir + "/bin";

    auto start = std::chrono::steady_clock::now();
    std::vector<build_task> tasks = build_programs(context, model, languages, builds, record);
    std::vector<int> run_index;
    place_programs(tasks, model, spec, record, run_index);
    check_submission_limits(model, tasks, record);
    warn_of_repeated_inputs(model, record);
    if (spec.input_validators.empty())
        record.errors.push_back("input_validators: no input validator could run, so no input is shown valid");
    if (model.output_validator && !spec.has_output_validator) return result; // nothing can be judged

    for (const auto& c : model.cases) {
        spec.case_args[c.name] = arguments_of(c, spec);
        // A data folder's arguments as its first case has them: what the
        // strict proof of our packages compares between folders.
        spec.output_validator_args.try_emplace(c.kind, c.settings.output_validator_args);
        const std::string rest = c.name.substr(c.kind.size() + 1);
        if (c.kind == "sample" || c.kind == "secret") {
            record.test_cases.push_back(c.name);
            (c.kind == "sample" ? spec.sample_cases : spec.secret_cases).push_back(rest);
        } else if (c.kind == "invalid_input") {
            spec.invalid_inputs.push_back(rest);
            spec.case_args["invalid_input/" + rest] = arguments_of(c, spec);
        } else {
            spec.other_valid_inputs.push_back(c.name);
        }
    }
    if (!spec.input_validators.empty()) {
        validate_inputs(context, spec, record);
        warn_of_junk_accepted(context, spec, record);
    }
    warn_of_case_files(model, record, record.warnings);
    check_output_files(context, model, spec, record);
    record.validation_seconds = seconds_since(start);

    start = std::chrono::steady_clock::now();
    const std::vector<std::string> errors_before_runs = record.errors;
    std::vector<std::vector<std::string>> judge_messages;
    run_submissions(context, spec, record, &judge_messages);
    // The limit the rules give, over the cases each names. When it is not the
    // one the runs assumed, the runs are made again under it: a submission
    // that may time out ran under the assumed limit's cap.
    time_limit_record limit = time_limit_from_rules(model, spec, record);
    if (limit.limit && record.time_limit.limit != limit.limit) {
        problem_spec again = spec;
        again.time_limit = limit.limit;
        record.errors = errors_before_runs;
        run_submissions(context, again, record, &judge_messages);
        limit = time_limit_from_rules(model, spec, record);
    }
    std::erase_if(record.errors, [](const std::string& e) { return e.rfind("sensitive to the time limit: ", 0) == 0; });
    record.time_limit = limit;
    if (limit.limit) {
        for (auto& sub : record.submissions)
            for (auto& run : sub.runs)
                if (run.cpu_seconds > *limit.limit && run.result != verdict::TLE) {
                    run.result = verdict::TLE;
                    run.reason = "CPU time " + seconds_text(run.cpu_seconds) + " over the limit " + seconds_text(*limit.limit);
                }
        for (auto& message : time_sensitive_submissions(record.submissions, limit))
            record.errors.push_back("sensitive to the time limit: " + message);
    }
    record.run_seconds = seconds_since(start);

    // Every rule at once, and the submissions that did not run, on lines of
    // their own.
    std::vector<submission_record> ordered;
    for (size_t s = 0; s < model.submissions.size(); ++s) {
        const auto& sub = model.submissions[s];
        submission_record r;
        if (run_index[s] >= 0) {
            const size_t ran = static_cast<size_t>(run_index[s]);
            r = record.submissions[ran];
            apply_rules(r, sub.rules, judge_messages[ran]);
        } else {
            r.program = sub.path;
            r.not_run = "not run";
            for (const auto& line : record.not_run)
                if (line.rfind(sub.program.shown + ": ", 0) == 0) r.not_run = line.substr(sub.program.shown.size() + 2);
            for (const auto& line : record.errors)
                if (line.rfind(sub.program.shown + ": ", 0) == 0) r.not_run = "does not build";
        }
        r.expected = sub.shown;
        for (const auto& t : tasks)
            if (t.what == build_task::kind::submission && t.submission == s && !t.built.language.empty())
                r.language = language_name(languages, t.built.language);
        ordered.push_back(std::move(r));
    }
    record.submissions = std::move(ordered);
    record.passed = record.refusals.empty() && record.errors.empty() && record.not_run.empty() &&
                    record.time_limit.limit.has_value() &&
                    std::all_of(record.validations.begin(), record.validations.end(), [](const auto& v) { return v.passed; }) &&
                    std::all_of(record.submissions.begin(), record.submissions.end(),
                                [](const auto& s) { return s.held && s.not_run.empty(); });
    return result;
}

} // namespace problemset

// `problemset check --package DIR`: a written package proven from what is
// inside it alone. Its single files are compiled with g++ into a scratch
// folder that then stands for the bin folder, its data is copied into a work
// folder laid out as the check's, and from there the check's own steps run:
// input validation, the runs in the two phases of the time-limit inference,
// the expectations. Only the rules differ: they come from the package's
// folders and submissions.yaml, each applied on its own.
#include "check/any_package.h"
#include "check/check_steps.h"
#include "check/judging.h"
#include "package/package.h"
#include "run/compile.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace problemset {

namespace {

// The contest build (contest_flags) with every kind of undefined behaviour the compiler can check
// trapping on the spot (no run-time library, so the memory limit still
// fits). A submission whose verdict changes under it relies on behaviour the
// language leaves undefined, such as signed overflow: another compiler, or
// the same one with other flags, may judge it differently.
const std::vector<std::string> trapping_flags = {"-std=c++20", "-O2", "-fsanitize=undefined",
                                                 "-fsanitize-undefined-trap-on-error"};
const std::string trapping_folder = "trapping-undefined";

// How the systems that take legacy packages build C++: the newest standard
// with GNU extensions, linked statically. A submission written for C++20 is
// built so too, and its time limit comes from that build.
const std::vector<std::string> legacy_flags = {"-g", "-O2", "-std=gnu++23", "-static"};
const std::vector<std::string> legacy_trapping_flags = {"-O2", "-std=gnu++23", "-fsanitize=undefined",
                                                        "-fsanitize-undefined-trap-on-error"};

// Compiles every job; the failures, each with the compiler's first lines.
std::vector<std::string> compile_all(check_context& context, const std::string& slug, const std::vector<compile_job>& jobs,
                                     const std::string& cache) {
    std::vector<std::string> out;
    for (auto& f : compile_programs(context, slug, jobs, cache))
        if (!f.empty()) out.push_back(std::move(f));
    return out;
}

std::vector<std::string> case_names(const fs::path& dir, const std::string& extension = ".in") {
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string file = entry.path().filename().string();
        if (file.size() > extension.size() && file.compare(file.size() - extension.size(), extension.size(), extension) == 0)
            names.push_back(file.substr(0, file.size() - extension.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Verifiers feed a custom output validator altered copies of each sample's
// answer that are still right unless the package says otherwise: letters'
// case swapped (unless output_validator_args say case_sensitive), spaces and
// line ends changed, CR LF line ends (unless they say
// space_change_sensitive). A validator that rejects one without its flag
// draws a warning there, a failure here.
void check_altered_answers(check_context& context, const problem_spec& spec, problem_record& record) {
    if (!spec.has_output_validator || spec.interactive) return;
    // A flag said for the samples holds for every case judged like them.
    for (const auto& flag : validator_args_of(spec, "sample"))
        for (const char* kind : {"secret", "valid_output"}) {
            std::error_code ec;
            const auto& args = validator_args_of(spec, kind);
            if (fs::is_directory(fs::path(spec.folder) / "data" / kind, ec) &&
                std::find(args.begin(), args.end(), flag) == args.end())
                record.errors.push_back("format: data/" + std::string(kind) + "/test_group.yaml: output_validator_args do not say " +
                                        flag + ", which data/sample/test_group.yaml says");
        }
    for (const auto& name : spec.sample_cases) {
        const std::string test_case = "sample/" + name;
        const std::vector<std::string> args = output_args_of(spec, test_case);
        auto said = [&](const char* flag) { return std::find(args.begin(), args.end(), flag) != args.end(); };
        const std::string base = case_base(context, spec, test_case);
        const std::string answer = read_whole(base + ".ans").value_or("");
        std::string swapped = answer, spaced, crlf;
        for (char& c : swapped) c = std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c))
                                    : std::islower(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(c))
                                                                                   : c;
        for (char c : answer) {
            spaced += c == ' ' ? std::string("  ") : c == '\n' ? std::string(" \n") : std::string(1, c);
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        struct altered {
            const char* what;
            const std::string* text;
            const char* flag;
        };
        for (const altered& a : {altered{"its letters' case swapped", &swapped, "case_sensitive"},
                                 altered{"its spaces and line ends changed", &spaced, "space_change_sensitive"},
                                 altered{"CR LF line ends", &crlf, "space_change_sensitive"}}) {
            if (*a.text == answer || said(a.flag)) continue;
            const std::string scratch = problem_work(context, spec) + "/altered-answers/" + name;
            fs::create_directories(scratch);
            const std::string out = scratch + "/out";
            if (!write_atomic(out, *a.text)) continue;
            output_judgement j = judge_output_file(context, spec, base + ".in", base + ".ans", out, scratch + "/judge", args);
            if (j.accepted) continue;
            record.errors.push_back("format: data/" + test_case + ": the output validator " +
                                    (j.judge_fault ? "fails (" + j.detail + ")" : "rejects") + " the answer with " + a.what +
                                    ", and the output_validator_args of data/sample/test_group.yaml do not say " + a.flag +
                                    " (verifiers warn: say it there, in data/secret and data/valid_output too)");
        }
    }
}

// Runs every submission again, built with FLAGS (the contest build with every
// kind of undefined behaviour trapping), and names each
// whose verdict on some case differs from the plain build's. Time-outs are
// left out: the checks make a program slower, and speed is not the point. So
// a case the plain build ran out of time on is not run again (its verdict
// there would be left out anyway, after a run as long as the cap), and a
// trapping run over the limit is no difference either. Each run gets the
// CPU cap its plain run had in the check's two phases.
void check_undefined_behaviour(check_context& context, const problem_spec& spec, const std::string& package,
                               const std::string& cache, const std::vector<std::string>& flags, problem_record& record) {
    std::vector<compile_job> jobs;
    problem_spec trapping = spec;
    for (auto& sub : trapping.submissions) {
        jobs.push_back({package + "/submissions/" + sub.program,
                        program_path(context, trapping_folder + "/" + sub.program), flags});
        sub.program = trapping_folder + "/" + sub.program;
    }
    std::vector<std::string> failures = compile_all(context, spec.slug, jobs, cache);
    for (auto& failure : failures) record.errors.push_back(std::move(failure));
    if (!failures.empty() || !record.time_limit.limit) return;
    const double limit = *record.time_limit.limit;

    struct pair_run {
        size_t submission, test_case;
        run_record checked;
    };
    std::vector<pair_run> pairs;
    for (size_t s = 0; s < record.submissions.size() && s < trapping.submissions.size(); ++s)
        for (size_t c = 0; c < record.submissions[s].runs.size() && c < record.test_cases.size(); ++c)
            if (record.submissions[s].runs[c].result != verdict::TLE) pairs.push_back({s, c, {}});
    // Larger inputs first, as in the check: the slow runs start early.
    const std::vector<uintmax_t> case_size = input_sizes(context, spec, record.test_cases);
    std::vector<size_t> order(pairs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return case_size[pairs[a].test_case] > case_size[pairs[b].test_case];
    });
    progress_phase(context.line, spec.slug, "running the trapping builds", pairs.size());
    parallel_for(pairs.size(), context.options.jobs, [&](size_t t, int worker) {
        pair_run& p = pairs[order[t]];
        const auto& sub = trapping.submissions[p.submission];
        p.checked = run_on_case(context, trapping, sub.program, record.test_cases[p.test_case],
                                run_cap(spec, sub.expected, limit), worker).record;
        progress_step(context.line, sub.program + " on " + record.test_cases[p.test_case]);
    });
    progress_clear(context.line);

    std::vector<bool> named(record.submissions.size(), false);
    for (const pair_run& p : pairs) {
        const run_record& plain = record.submissions[p.submission].runs[p.test_case];
        const run_record& checked = p.checked;
        if (named[p.submission] || plain.result == checked.result || checked.result == verdict::TLE ||
            checked.cpu_seconds > limit)
            continue;
        named[p.submission] = true;
        record.errors.push_back(spec.submissions[p.submission].program + ": " + verdict_word(plain.result) + " on " +
                                plain.test_case + ", but " + verdict_word(checked.result) + " when built with " +
                                flags_text(flags) +
                                (checked.reason.empty() ? "" : " (" + checked.reason + ")") +
                                ": it relies on behaviour the language leaves undefined, so its verdict "
                                "depends on the compiler and its flags");
    }
}

// The one source of a program folder of a legacy package
// (output_validators/NAME/NAME.cpp) or the file itself (output_validators/NAME.cpp).
std::string legacy_program_source(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "";
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".cpp") sources.push_back(entry.path());
        if (entry.is_directory())
            for (const auto& inner : fs::directory_iterator(entry.path()))
                if (inner.is_regular_file() && inner.path().extension() == ".cpp") sources.push_back(inner.path());
    }
    return sources.size() == 1 ? sources[0].string() : "";
}

// What the two phases of the runs need of a legacy submission: its folder's
// verdict as the one it requires (an accepted one is permitted AC alone).
expectation legacy_timing(verdict v) {
    expectation timing;
    if (v == verdict::AC) timing.permitted = {verdict::AC};
    else timing.required = {v};
    return timing;
}

// The legacy rule on a finished run: it ends with its folder's verdict.
void apply_legacy_folder(submission_record& sub, const legacy_submission& legacy) {
    sub.held = true;
    sub.failure.clear();
    if (fail_on_runs_without_a_verdict(sub)) return;
    verdict ended = legacy_run_verdict(sub.runs);
    if (ended == legacy.expected) return;
    sub.held = false;
    std::string where;
    for (const auto& run : sub.runs)
        if (run.result == ended) {
            where = " on " + run.test_case + (run.reason.empty() ? "" : " (" + run.reason + ")");
            break;
        }
    sub.failure = "folder " + legacy.path.substr(0, legacy.path.find('/')) + ": the run ends with " +
                  verdict_word(ended) + where + ", the first case that is not AC, not " + verdict_word(legacy.expected);
}

} // namespace

namespace {

// A package of the legacy version: the rules our legacy packages are written
// by, its folders as its expected verdicts, C++ built as the systems that
// take it build it. What those rules do not cover (other languages, several
// input validators, test groups) is refused before anything runs.
problem_record check_legacy_package(const check_options& options, const fs::path& package) {
    problem_record record;
    problem_spec spec;
    spec.slug = package.filename().string();
    spec.folder = package.string();
    record.slug = spec.slug;
    std::vector<std::string> ignored; // the same breaches as the static rules name
    // What the check does not cover is refused, not laid at the package's
    // door: a system of the legacy version may well take it.
    for (const auto& breach : legacy_rule_breaches(package.string(), record.refusals))
        record.errors.push_back("format: " + breach);
    // Several validators are beyond this check; none at all is the
    // package's fault, which the rules above named.
    const std::string input_validator = legacy_program_source(package / "input_validators");
    std::error_code ec;
    const bool any_validator = fs::is_directory(package / "input_validators", ec) &&
                               !fs::is_empty(package / "input_validators", ec);
    if (input_validator.empty() && record.refusals.empty() && any_validator)
        record.refusals.push_back("input_validators: the check of a legacy package runs exactly one input validator, "
                                  "one C++ file");
    if (!record.refusals.empty()) {
        record.refusals.push_back("(a legacy package is checked by the rules our own legacy packages are written by; "
                                  "a package of the 2025-09 version is checked in any language)");
        return record;
    }
    if (input_validator.empty()) return record;
    read_legacy_problem_yaml(package.string(), spec, ignored);
    spec.legacy = true;
    if (spec.name.empty()) return record;
    copy_problem_facts(spec, record);

    check_context context(options);
    fs::path scratch = fs::path(options.work_dir) / "package-check" / spec.slug;
    fs::remove_all(scratch, ec);
    context.options.bin_dir = (scratch / "bin").string();
    context.options.work_dir = (scratch / "work").string();

    std::vector<compile_job> jobs;
    jobs.push_back({input_validator, program_path(context, spec.slug + "_input_validator"), legacy_flags});
    if (spec.has_output_validator) {
        std::string source = legacy_program_source(package / "output_validators");
        if (source.empty()) return record; // a breach already
        jobs.push_back({source, program_path(context, spec.slug + "_output_validator"), legacy_flags});
    }
    std::vector<legacy_submission> legacy_submissions = read_legacy_submissions(package.string(), ignored, ignored);
    for (const auto& sub : legacy_submissions) {
        jobs.push_back({(package / "submissions" / sub.path).string(), program_path(context, sub.path), legacy_flags});
        spec.submissions.push_back({sub.path, legacy_timing(sub.expected), 0});
    }
    const std::string cache = compile_cache(options.work_dir);
    for (auto& failure : compile_all(context, spec.slug, jobs, cache)) record.errors.push_back(std::move(failure));
    for (const auto& job : jobs)
        if (!fs::exists(job.binary, ec)) return record; // a program that did not compile: nothing to run

    spec.sample_cases = case_names(package / "data/sample");
    spec.secret_cases = case_names(package / "data/secret");
    for (const auto& [kind, names] : {std::pair{"sample", &spec.sample_cases}, std::pair{"secret", &spec.secret_cases}}) {
        for (const auto& name : *names) {
            for (const char* extension : {".in", ".ans"}) {
                fs::path to = fs::path(case_base(context, spec, std::string(kind) + "/" + name) + extension);
                fs::create_directories(to.parent_path());
                fs::copy_file(package / "data" / kind / (name + extension), to, fs::copy_options::overwrite_existing, ec);
                if (ec) record.errors.push_back("cannot copy data/" + std::string(kind) + "/" + name + extension + ": " + ec.message());
            }
            record.test_cases.push_back(std::string(kind) + "/" + name);
        }
    }
    auto start = std::chrono::steady_clock::now();
    validate_inputs(context, spec, record);
    record.validation_seconds = seconds_since(start);
    start = std::chrono::steady_clock::now();
    run_submissions(context, spec, record);
    check_undefined_behaviour(context, spec, package.string(), cache, legacy_trapping_flags, record);
    record.run_seconds = seconds_since(start);
    progress_clear(context.line);
    for (size_t s = 0; s < record.submissions.size(); ++s) apply_legacy_folder(record.submissions[s], legacy_submissions[s]);
    record.passed =
        record.errors.empty() && record.time_limit.limit.has_value() &&
        std::all_of(record.validations.begin(), record.validations.end(), [](const auto& v) { return v.passed; }) &&
        std::all_of(record.submissions.begin(), record.submissions.end(), [](const auto& s) { return s.held; });
    return record;
}

// What our own packages meet besides the format: the static rules we write
// by (standard C++ only, no repeated inputs, the limit stated, no warning at
// all), the zip beside the folder the same as the folder, a custom
// validator that takes the answers verifiers alter, and no verdict that
// changes when undefined behaviour traps.
void prove_ours(check_context& context, package_check& checked, bool time_limit_needed) {
    problem_record& record = checked.record;
    const std::string package = checked.model.folder;
    for (const auto& breach : package_rule_breaches(package, time_limit_needed)) {
        const std::string line = "format: " + breach;
        if (std::find(record.errors.begin(), record.errors.end(), line) == record.errors.end()) record.errors.push_back(line);
    }
    for (const auto& warning : record.warnings) record.errors.push_back("format (a warning, which our packages may not have): " + warning);
    record.warnings.clear();
    fs::path zip = package + ".zip";
    std::error_code ec;
    if (fs::exists(zip, ec)) {
        std::string difference = zip_differs(zip.string(), package);
        if (!difference.empty()) record.errors.push_back("format: " + zip.filename().string() + ": " + difference);
    }
    problem_spec& spec = checked.spec;
    check_altered_answers(context, spec, record);
    if (std::all_of(spec.submissions.begin(), spec.submissions.end(),
                    [](const submission_spec& s) { return fs::path(s.program).extension() == ".cpp"; }))
        check_undefined_behaviour(context, spec, package, compile_cache(context.options.work_dir), trapping_flags, record);
    else
        record.errors.push_back("submissions: our packages hold C++ submissions only, each one file");
    progress_clear(context.line);
    record.passed = record.passed && record.errors.empty();
}

} // namespace

problem_record check_package(const check_options& options, bool time_limit_needed) {
    fs::path package = fs::absolute(options.package_dir).lexically_normal();
    if (package.filename().empty()) package = package.parent_path();
    if (is_legacy_package(package.string())) return check_legacy_package(options, package);
    check_context context(options);
    const language_table languages = load_language_table(options.languages_file);
    package_check checked = check_any_package(context, package.string(), languages);
    if (options.strict && checked.record.refusals.empty()) prove_ours(context, checked, time_limit_needed);
    return checked.record;
}

} // namespace problemset

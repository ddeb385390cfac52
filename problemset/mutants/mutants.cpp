// The run of `problemset mutants`, one problem after the other. Everything
// of a problem lands in WORK/mutants/<slug>/: the solver's export (source/),
// the mutants' sources (src/), a bin folder holding the compiled mutants and
// links to the problem's validators (bin/), the data as the check prepared
// it (data/sample and data/secret link to WORK/<slug>/data) beside the
// fresh inputs (data/fresh), and the runs. Runs and judging are the check's
// own (run_on_case), so a mutant is judged exactly as a submission is; a
// mutant skips the inputs that never reach its edit (coverage.cpp).
#include "mutants/mutants.h"

#include "check/time_limit.h"
#include "mutants/machine_code.h"
#include "run/compile.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;

namespace problemset {

namespace {

bool accepted(const run_outcome& o) { return o.record.result == verdict::AC; }

std::string verdict_text(const run_outcome& o) {
    return verdict_word(o.record.result) + (o.record.reason.empty() ? "" : " (" + o.record.reason + ")");
}

// The export's line mapped back to the project file it came from, through
// the exporter's "// single_source: PATH" markers: PATH:line when that
// file's line reads the same, else the export's own file and line.
std::string place_of(const std::string& exported, int line, const std::string& export_path, const std::string& root) {
    std::vector<std::string> lines{""};
    for (char c : exported) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    const std::string marker = "// single_source: ";
    for (int at = line - 1; at >= 1; --at) {
        if (lines[static_cast<size_t>(at)].rfind(marker, 0) != 0) continue;
        std::string path = lines[static_cast<size_t>(at)].substr(marker.size());
        auto original = read_whole((fs::path(root) / path).string());
        if (!original) break;
        std::vector<std::string> file_lines{""};
        for (char c : *original) {
            if (c == '\n') file_lines.emplace_back();
            else file_lines.back() += c;
        }
        // The exporter drops a few lines (#pragma once, project includes):
        // the same text is looked for near where it would be.
        const std::string& text = lines[static_cast<size_t>(line)];
        int guess = line - at;
        for (int delta = 0; delta <= 40; ++delta) {
            for (int candidate : {guess + delta, guess - delta}) {
                if (candidate >= 1 && static_cast<size_t>(candidate) <= file_lines.size() &&
                    file_lines[static_cast<size_t>(candidate - 1)] == text)
                    return path + ":" + std::to_string(candidate);
            }
        }
        break;
    }
    return fs::path(export_path).filename().string() + ":" + std::to_string(line);
}

// The source root the exporter's paths are relative to: the problems
// folder's parent.
std::string source_root(const check_options& options) { return fs::absolute(options.problems_dir).parent_path().string(); }

void link_into(const std::string& target, const std::string& link) {
    std::error_code ec;
    fs::remove_all(link, ec);
    fs::create_directory_symlink(fs::absolute(target), link, ec);
    if (ec) fs::create_symlink(fs::absolute(target), link, ec);
    if (ec) throw std::runtime_error("cannot link " + link + " to " + target + ": " + ec.message());
}

// For each compiled job, the first earlier job whose executable loads the
// very same image, if any.
std::vector<std::optional<size_t>> earlier_same_code(const std::vector<compile_job>& jobs,
                                                     const std::vector<std::string>& failures) {
    std::vector<std::string> binaries;
    for (size_t j = 0; j < jobs.size(); ++j) binaries.push_back(failures[j].empty() ? jobs[j].binary : "");
    std::vector<std::optional<size_t>> same(jobs.size());
    for (const auto& repeat : repeated_files(binaries, loaded_image)) same[repeat.index] = repeat.first;
    return same;
}

// Each mutant that compiled to the machine code of the solver (job 0) or of
// an earlier mutant (job i + 1 is mutant i) takes that program's fate.
void take_fates_of_same_code(const std::vector<std::optional<size_t>>& same_code, problem_mutants& result) {
    for (size_t i = 0; i < result.mutants.size(); ++i) {
        std::optional<size_t> same = same_code[i + 1];
        if (!same) continue;
        mutant_result& r = result.mutants[i];
        if (*same == 0) {
            r.fate = mutant_fate::presumed_equivalent;
            r.same_code_as = "the solver";
            continue;
        }
        const mutant_result& twin = result.mutants[*same - 1];
        r.fate = twin.fate;
        r.killed_on = twin.killed_on;
        r.distinguished_by = twin.distinguished_by;
        r.difference = twin.difference;
        r.input_file = twin.input_file;
        r.same_code_as = mutant_name(twin.edit);
    }
}

// The export of the solver, compiled, on every case of the data: each must
// be AC. Returns the cases cheapest first, sets the CPU limit and records
// how long each run took in SECONDS_OF.
std::vector<std::string> run_original(check_context& runs, const problem_spec& spec, const std::vector<std::string>& cases,
                                      problem_mutants& result, std::map<std::string, double>& seconds_of) {
    std::vector<run_outcome> outcomes(cases.size());
    progress_phase(runs.line, spec.slug, "running the solver's export", cases.size());
    parallel_for(cases.size(), runs.options.jobs, [&](size_t c, int worker) {
        outcomes[c] = run_on_case(runs, spec, original_program, cases[c], 10.0, worker);
        progress_step(runs.line, cases[c]);
    });
    progress_clear(runs.line);
    time_inputs times;
    times.ac_to_time_limit = spec.ac_to_time_limit;
    times.time_limit_to_tle = spec.time_limit_to_tle;
    times.resolution = spec.time_resolution;
    times.given = spec.time_limit;
    for (size_t c = 0; c < cases.size(); ++c) {
        if (!accepted(outcomes[c]))
            result.errors.push_back("the export of " + result.solver + " is " + verdict_text(outcomes[c]) + " on " +
                                    cases[c] + ": a mutant could not be told from it");
        times.slowest_accepted = std::max(times.slowest_accepted, outcomes[c].record.cpu_seconds);
        seconds_of[cases[c]] = outcomes[c].record.wall_seconds;
    }
    result.time_limit = infer_time_limit(times).limit.value_or(10.0);
    std::vector<size_t> order(cases.size());
    for (size_t c = 0; c < order.size(); ++c) order[c] = c;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return outcomes[a].record.cpu_seconds < outcomes[b].record.cpu_seconds;
    });
    std::vector<std::string> cheap_first;
    for (size_t c : order) cheap_first.push_back(cases[c]);
    return cheap_first;
}

problem_mutants measure_problem(check_context& data, const problem_spec& spec) {
    auto start = std::chrono::steady_clock::now();
    const check_options& options = data.options;
    problem_mutants result;
    result.slug = spec.slug;
    result.solver = options.solver.empty() ? spec.submissions[static_cast<size_t>(spec.main_solver)].program : options.solver;
    if (std::none_of(spec.submissions.begin(), spec.submissions.end(),
                     [&](const submission_spec& s) { return s.program == result.solver; })) {
        result.errors.push_back(result.solver + " is no submission of " + spec.slug);
        return result;
    }

    problem_record record;
    record.slug = spec.slug;
    prepare_test_data(data, spec, record);
    for (auto& e : record.errors) result.errors.push_back(std::move(e));
    if (!result.errors.empty()) return result;

    // The run's own context: its bin folder holds the mutants and links to
    // the validators, its work folder the data links and fresh inputs.
    check_context runs(options);
    runs.options.work_dir = (fs::path(options.work_dir) / "mutants").string();
    std::string root = problem_work(runs, spec);
    runs.options.bin_dir = root + "/bin";
    fs::remove_all(root);
    for (const char* dir : {"/bin", "/src", "/source", "/data", "/gaps"}) fs::create_directories(root + dir);
    link_into(problem_work(data, spec) + "/data/sample", root + "/data/sample");
    link_into(problem_work(data, spec) + "/data/secret", root + "/data/secret");
    if (spec.has_output_validator || spec.interactive) {
        std::string validator = spec.slug + "_output_validator";
        fs::create_symlink(fs::absolute(program_path(data, validator)), program_path(runs, validator));
    }

    result.source = root + "/source/" + result.solver + ".cpp";
    run_limits export_limits;
    export_limits.cpu_seconds = 30;
    export_limits.wall_seconds = 60;
    process_end exported = run_process({program_path(data, "single_source"), result.solver, "-o", result.source},
                                       {"", "", result.source + ".err"}, export_limits);
    auto source = read_whole(result.source);
    if (!exported.exited || exported.exit_status != 0 || !source) {
        result.errors.push_back("no single-file export of " + result.solver + ": " + describe_end(exported) + " " +
                                read_whole(result.source + ".err").value_or(""));
        return result;
    }

    std::vector<mutant> all = make_mutants(*source);
    result.all_mutants = all.size();
    // Mutants never touch #include lines: their shared prefix is parsed once.
    std::vector<std::string> flags = contest_flags;
    if (std::string prefix = include_prefix(*source); !prefix.empty()) {
        std::string header = root + "/source/prefix.h";
        write_atomic(header, prefix);
        if (compile_programs(runs, spec.slug, {precompiled_header_job(header)}, compile_cache(options.work_dir))[0].empty())
            flags = flags_including(header);
    }
    // They link through mold when it is installed: the default linker takes
    // about a fifth of each mutant's build, mold a few hundredths, and which
    // linker laid the program out changes nothing a run can tell.
    if (!find_in_path("mold").empty()) flags.push_back("-fuse-ld=mold");
    std::vector<compile_job> jobs{{result.source, program_path(runs, original_program), flags}};
    std::string root_dir = source_root(options);
    for (auto& m : sample_mutants(all, options.max_mutants)) {
        mutant_result r;
        r.place = place_of(*source, m.line, result.source, root_dir);
        std::string file = root + "/src/" + mutant_name(m) + ".cpp";
        write_atomic(file, apply_mutant(*source, m));
        jobs.push_back({file, program_path(runs, mutant_name(m)), flags});
        r.edit = std::move(m);
        result.mutants.push_back(std::move(r));
    }
    std::vector<std::string> compiled = compile_programs(runs, spec.slug, jobs, compile_cache(options.work_dir));
    if (!compiled[0].empty()) {
        result.errors.push_back("the export of " + result.solver + " does not compile: " + compiled[0]);
        return result;
    }

    // A mutant the compiler turned into the solver's own machine code, or
    // into an earlier mutant's, behaves as that program on every input: it
    // is not run, and takes that program's fate at the end.
    std::vector<std::optional<size_t>> same_code = earlier_same_code(jobs, compiled);

    std::map<std::string, double> seconds_of;
    std::vector<std::string> cases = run_original(runs, spec, record.test_cases, result, seconds_of);
    if (!result.errors.empty()) return result;

    // The fresh inputs are made before any mutant runs, so that a mutant
    // the data lets through goes on to them in the same task; then what
    // each input reaches, the data's and the fresh ones'.
    make_fresh_inputs(data, runs, spec, cases, result.time_limit, result);
    // The data's cases that take the solver past 32 bits: a narrowing the
    // data ran past such values had its chance there.
    std::set<std::string> large_cases;
    for (const auto& c : cases)
        if (reaches_large_values(spec.slug, read_whole(case_base(runs, spec, c) + ".in").value_or("")))
            large_cases.insert(c);
    std::vector<std::string> fresh_cases;
    for (const auto& f : result.fresh) {
        fresh_cases.push_back(f.name);
        seconds_of[f.name] = f.seconds;
    }
    export_coverage coverage = build_coverage_probes(runs, result.source);
    std::vector<std::string> every_input = cases;
    every_input.insert(every_input.end(), fresh_cases.begin(), fresh_cases.end());
    measure_coverage(runs, spec, every_input, coverage);

    std::atomic<size_t> runs_made = 0, runs_spared = 0;
    // Whether the mutant needs running on the case; counts what it spares.
    auto worth_running = [&](const mutant& m, const std::string& test_case) {
        bool spare = unreached(coverage, *source, m, test_case);
        ++(spare ? runs_spared : runs_made);
        return !spare;
    };

    std::vector<size_t> alive;
    for (size_t i = 0; i < result.mutants.size(); ++i) {
        result.mutants[i].compile_error = compiled[i + 1];
        if (compiled[i + 1].empty() && !same_code[i + 1]) alive.push_back(i);
    }
    // Longest first, by what the solver's runs on the inputs that reach the
    // mutant took (a run also costs its two process starts): the costliest
    // mutants, the ones the data lets through, do not end the phase alone
    // on one core. The order changes no fate.
    std::vector<double> cost(result.mutants.size(), 0.0);
    for (size_t i : alive) {
        for (const auto* inputs : {&cases, &fresh_cases})
            for (const auto& c : *inputs)
                if (!unreached(coverage, *source, result.mutants[i].edit, c)) cost[i] += seconds_of[c] + 0.005;
    }
    std::stable_sort(alive.begin(), alive.end(), [&](size_t a, size_t b) { return cost[a] > cost[b]; });

    // Each mutant runs the data's cases cheapest first, until one is not AC;
    // one the data lets through runs the fresh inputs, smallest first, until
    // one answers otherwise.
    progress_phase(runs.line, spec.slug, "running mutants", alive.size());
    parallel_for(alive.size(), options.jobs, [&](size_t t, int worker) {
        mutant_result& r = result.mutants[alive[t]];
        std::string name = mutant_name(r.edit);
        r.fate = mutant_fate::presumed_equivalent;
        bool large_reached = false;
        for (const auto& c : cases) {
            if (!worth_running(r.edit, c)) continue;
            large_reached = large_reached || large_cases.count(c) > 0;
            run_outcome o = run_on_case(runs, spec, name, c, result.time_limit, worker);
            if (!accepted(o)) {
                r.fate = mutant_fate::killed;
                r.killed_on = c + ": " + verdict_text(o);
                break;
            }
        }
        for (size_t f = 0; f < result.fresh.size() && r.fate == mutant_fate::presumed_equivalent; ++f) {
            if (!worth_running(r.edit, result.fresh[f].name)) continue;
            ++r.fresh_reaching;
            large_reached = large_reached || result.fresh[f].large;
            run_outcome o = run_on_case(runs, spec, name, result.fresh[f].name, result.time_limit, worker);
            if (!accepted(o)) {
                r.fate = mutant_fate::gap;
                r.distinguished_by = f;
                r.difference = verdict_text(o);
                r.input_file = root + "/gaps/" + name + ".in";
                fs::copy_file(case_base(runs, spec, result.fresh[f].name) + ".in", r.input_file,
                              fs::copy_options::overwrite_existing);
            }
        }
        // A narrowing shows only on values past 32 bits: without an input,
        // of the data or fresh, that took one to its edit, the search had no
        // fair chance.
        if (r.fate == mutant_fate::presumed_equivalent && r.edit.op == "narrow" && !large_reached)
            r.fate = mutant_fate::large_values_unreached;
        std::error_code ec;
        fs::remove_all(root + "/runs/" + name, ec);
        progress_step(runs.line, name);
    });
    progress_clear(runs.line);
    take_fates_of_same_code(same_code, result);
    result.runs = runs_made;
    result.runs_spared = runs_spared;
    if (options.add_tests) add_gap_tests(data, spec, result);
    result.seconds = seconds_since(start);
    return result;
}

} // namespace

std::string fate_words(mutant_fate fate) {
    switch (fate) {
    case mutant_fate::compile_failure: return "compile failure";
    case mutant_fate::killed: return "killed";
    case mutant_fate::gap: return "gap";
    case mutant_fate::presumed_equivalent: return "presumed equivalent";
    case mutant_fate::large_values_unreached: return "not told apart (no input reached large values there)";
    }
    return "";
}

size_t problem_mutants::count(mutant_fate fate) const {
    return static_cast<size_t>(std::count_if(mutants.begin(), mutants.end(), [&](const auto& m) { return m.fate == fate; }));
}

std::optional<double> problem_mutants::strength() const {
    size_t killed = count(mutant_fate::killed), gaps = count(mutant_fate::gap);
    if (killed + gaps == 0) return std::nullopt;
    return static_cast<double>(killed) / static_cast<double>(killed + gaps);
}

mutants_record run_mutants(const std::vector<problem_spec>& problems, const check_options& options) {
    auto start = std::chrono::steady_clock::now();
    check_context data(options);
    mutants_record record;
    for (const auto& spec : problems) record.problems.push_back(measure_problem(data, spec));
    record.seconds = seconds_since(start);
    return record;
}

} // namespace problemset

// `problemset package`: each problem folder written as a package of the open
// format. The test data comes from the check's own steps (generated inputs,
// the main solver's answers, the input validator's approval), the programs
// from the single-file exporter, so the package holds proven data and sources
// no one keeps by hand. A package is first written into a staging folder and
// held to the format's static rules; only then does it replace the old one.
#include "check/check_steps.h"
#include "check/judging.h"
#include "check/time_limit.h"
#include "package/package.h"
#include "report/cells.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace problemset {

// A missing `from` is no error, so the optional folders of a problem can be asked for without a
// test first. The copy itself reports through no errors list: a failure in the last two calls
// throws.
void copy_folder_files(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return;
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Creates the parent folders first, so callers may name any depth of the stage. A failure is only
// noted and the caller runs on, which lets one run gather several reasons before write_package
// stops at its next test of errors.
void write_text(const fs::path& path, const std::string& text, std::vector<std::string>& errors) {
    fs::create_directories(path.parent_path());
    if (!write_atomic(path.string(), text)) errors.push_back("cannot write " + path.string());
}

// Only an unreadable source counts as a failure here; an empty file is copied as an empty file.
void copy_file_to(const std::string& from, const fs::path& to, std::vector<std::string>& errors) {
    auto bytes = read_whole(from);
    if (!bytes) {
        errors.push_back("cannot read " + from);
        return;
    }
    write_text(to, *bytes, errors);
}

void publish_package(const fs::path& stage, const fs::path& out, package_result& result) {
    // Both paths are filled in before anything is done, so they are set on failure too; `written`
    // alone tells whether the package went out.
    result.folder = (out / result.slug).string();
    result.zip = result.folder + ".zip";
    std::error_code ec;
    // The old folder must go before the rename, because a rename onto a folder that still holds
    // files fails. The error code of the removal is dropped; the rename takes none and throws if
    // it cannot be done. Stage and target both lie under OUT, which keeps the rename a move and
    // not a copy.
    fs::remove_all(result.folder, ec);
    fs::rename(stage, result.folder);
    std::string why;
    if (!write_zip(result.folder, result.zip, why)) {
        result.errors.push_back(why);
        return;
    }
    // The proof ran on the staged folder; the zip is what gets uploaded, so
    // it must hold exactly those files.
    std::string difference = zip_differs(result.zip, result.folder);
    if (!difference.empty()) {
        result.errors.push_back(fs::path(result.zip).filename().string() + ": " + difference);
        return;
    }
    result.written = true;
}

namespace {

// One run of the exporter: the program name it is given and the file it must produce.
struct export_job {
    std::string program;
    std::string target; // path inside the staging folder
};

// Puts the README together from what the spec declares, leaving out the part on handwritten or
// generated cases when there are none. A declaration with program gen_a, arguments 5 and 7 and
// name 01-small becomes the command "generators/gen_a 5 7 > data/secret/01-small.in".
std::string generators_readme(const problem_spec& spec, const std::string& main_path) {
    std::string text = "# How the secret test data was made\n\n";
    std::vector<std::string> hand = spec.secret_cases;
    if (!hand.empty()) {
        text += "Written by hand: ";
        for (size_t i = 0; i < hand.size(); ++i) text += (i ? ", " : "") + hand[i] + ".in";
        text += ".\n\n";
    }
    if (!spec.generated.empty()) {
        text += "Generated: each file below is the standard output of one run of a generator of\n"
                "this folder, which is deterministic in its arguments. Build a generator with\n\n"
                "    g++ -std=c++20 -O2 -o generators/NAME generators/NAME.cpp\n\n"
                "and run, from the package folder:\n\n";
        for (const auto& decl : spec.generated) {
            text += "    generators/" + decl.program;
            for (const auto& a : decl.args) text += " " + a;
            text += " > data/secret/" + decl.name + ".in\n";
        }
        text += "\n";
    }
    if (spec.interactive) {
        text += "The .ans files are empty: the output validator judges from the .in alone.\n";
    } else {
        if (!hand.empty())
            text += "The .ans of the cases written by hand were written or read by a person.\n";
        // The sentence on the brute force is added only if at least one submission carries that
        // expectation; otherwise the paragraph ends after the digests.
        if (!spec.generated.empty())
            text += "The .ans of the generated cases are the output of the main solver, " + main_path +
                    ", on the .in beside it\n(with a line feed added at the end where it wrote none); the problem's "
                    "sources pin a digest of each" +
                    (std::any_of(spec.submissions.begin(), spec.submissions.end(),
                                 [](const submission_spec& s) { return brute_force_expectation(s.expected); })
                         ? std::string(",\nand the brute force of submissions/brute_force/ confirms those it finishes.\n")
                         : std::string(".\n"));
    }
    return text;
}

// The data steps of the check on one problem; false with the reasons when any
// failed (then no package is written from it).
bool prove_data(check_context& context, const problem_spec& spec, package_result& result) {
    // A reference into the result, so what the steps record outlives this call: write_package
    // later walks record.test_cases, and the closing message counts them.
    problem_record& record = result.record;
    copy_problem_facts(spec, record);
    prepare_test_data(context, spec, record);
    refuse_identical_inputs(context, spec, record);
    check_pinned_answers(context, spec, record);
    validate_inputs(context, spec, record);
    progress_clear(context.line);
    // The steps above are not cut short by a failure here; their records are read afterwards, so
    // one run reports all the failures they noted.
    for (const auto& g : record.generated)
        if (!g.passed) result.errors.push_back(g.test_case + " (" + g.command + "): " + g.detail);
    // Failing goes both ways: a good input that was rejected, and an input meant to be invalid
    // that was accepted. The wording follows should_be_valid, so the second kind reads "the input
    // validator accepted it".
    for (const auto& v : record.validations)
        if (!v.passed)
            result.errors.push_back(v.input + ": the input validator " + (v.should_be_valid ? "rejected" : "accepted") +
                                    " it" + (v.detail.empty() ? "" : " (" + v.detail + ")"));
    for (const auto& e : record.errors) result.errors.push_back(e);
    return result.errors.empty();
}

// Infers the limit a second time with the slowest accepted time raised by measurement_headroom. A
// measured 0.8 s enters as 1.0 s, so with an ac_to_time_limit of 2 the limit has to reach 2.0 s
// and not just 1.6 s. The fastest required TLE enters as measured. If the raised time leaves no
// limit that fits, the limit of the proof is used as it is, so the proof must hold one.
double written_limit(const problem_spec& spec, const problem_record& proof) {
    time_inputs in;
    in.slowest_accepted = proof.time_limit.slowest_accepted * measurement_headroom;
    in.slowest_accepted_by = proof.time_limit.slowest_accepted_by;
    in.fastest_required_tle = proof.time_limit.fastest_required_tle;
    in.fastest_required_tle_by = proof.time_limit.fastest_required_tle_by;
    in.ac_to_time_limit = spec.ac_to_time_limit;
    in.time_limit_to_tle = spec.time_limit_to_tle;
    in.resolution = spec.time_resolution;
    time_limit_record roomy = infer_time_limit(in);
    return roomy.limit ? *roomy.limit : *proof.time_limit.limit;
}

void write_output_cases(check_context& context, const problem_spec& spec, const fs::path& stage,
                        std::vector<std::string>& errors) {
    std::string validator = spec.has_output_validator ? program_path(context, spec.slug + "_output_validator") : "";
    std::string scratch = problem_work(context, spec) + "/package-judge";
    // The output cases are made from the samples, so the validator is told
    // about them what it is told about the samples.
    const std::vector<std::string>& args = validator_args_of(spec, "sample");
    // An interactive problem yields no cases, so nothing is written for it and neither output
    // folder is created here.
    for (const output_case& oc : make_output_cases(spec)) {
        const std::string kind = oc.valid ? "valid_output" : "invalid_output";
        // The validator arguments must travel with the package, since its proof reads only what
        // the package holds. The exists test copies the file once per kind, on the first case of
        // that kind.
        if (!args.empty() && !fs::exists(stage / "data" / kind / "test_group.yaml"))
            copy_file_to((fs::path(spec.folder) / "data/sample/test_group.yaml").string(), stage / "data" / kind / "test_group.yaml",
                         errors);
        fs::path base = stage / "data" / kind / oc.name;
        // The three files must be in place before judge_output, which is given their paths and not
        // their contents.
        write_text(base.string() + ".in", oc.in, errors);
        write_text(base.string() + ".ans", oc.ans, errors);
        write_text(base.string() + ".out", oc.out, errors);
        // The case goes out only with the verdict it was made for.
        output_judgement j = judge_output(validator, base.string() + ".in", base.string() + ".ans",
                                          base.string() + ".out", scratch, -1, args);
        // A judge fault is an error even for a case made to be rejected: a validator that breaks
        // down has not given the verdict "rejected".
        if (j.judge_fault || j.accepted != oc.valid)
            errors.push_back("output case " + oc.name + ": made to be " + (oc.valid ? "accepted" : "rejected") +
                             ", but " + (j.judge_fault ? j.detail : j.accepted ? "accepted" : "rejected: " + j.detail));
    }
}

// Fills the stage, exports the sources, checks the format, proves the stage, settles the time
// limit, checks the format again and publishes. Each stage of this ends in a test of errors, and
// an early return leaves the package of an earlier run untouched, since only publish_package
// replaces it.
void write_package(check_context& context, const problem_spec& spec, const std::string& exporter, package_result& result) {
    std::vector<std::string>& errors = result.errors;
    fs::path out = context.options.out_dir;
    // A hidden staging folder: its name keeps it out of any listing of
    // packages, and the rename into place is atomic.
    fs::path stage = out / ".staging" / spec.slug;
    std::error_code ec;
    // Files left by an earlier run that failed would otherwise be checked, zipped and published
    // with the new ones.
    fs::remove_all(stage, ec);
    fs::create_directories(stage);
    fs::path folder = spec.folder;

    copy_file_to((folder / "problem.yaml").string(), stage / "problem.yaml", errors);
    copy_folder_files(folder / "statement", stage / "statement");
    copy_folder_files(folder / "data/sample", stage / "data/sample");
    copy_folder_files(folder / "data/invalid_input", stage / "data/invalid_input");
    // Tested first because the file is optional and copy_file_to would report a missing one as an
    // error.
    if (fs::exists(folder / "data/secret/test_group.yaml", ec))
        copy_file_to((folder / "data/secret/test_group.yaml").string(), stage / "data/secret/test_group.yaml", errors);
    std::set<std::string> hand(spec.secret_cases.begin(), spec.secret_cases.end());
    for (const auto& test_case : result.record.test_cases) {
        // Keeps only the secret cases; the samples were copied as a folder above. The prefix is
        // seven characters long, so "secret/01-small" gives the name "01-small".
        if (test_case.rfind("secret/", 0) != 0) continue;
        std::string name = test_case.substr(7);
        std::string work = case_base(context, spec, test_case);
        fs::path target = stage / "data/secret" / name;
        copy_file_to(work + ".in", target.string() + ".in", errors);
        // The format wants a line feed at the end of every non-empty text
        // file; a solver that ends its output without one gets it here. Both
        // the default comparison and our validators read white space as a
        // separator only, so the answer means the same.
        auto answer = read_whole(work + ".ans");
        if (!answer) {
            errors.push_back("cannot read " + work + ".ans");
        } else {
            // The test for empty comes first because back() on an empty string is undefined. It
            // also keeps an empty answer empty, as the answers of an interactive problem are.
            if (!answer->empty() && answer->back() != '\n') *answer += '\n';
            write_text(target.string() + ".ans", *answer, errors);
        }
        // Only handwritten cases can have a yaml of their own in the problem folder; that of a
        // generated case is made from its description below.
        if (hand.count(name)) {
            fs::path yaml = folder / "data/secret" / (name + ".yaml");
            if (fs::exists(yaml, ec)) copy_file_to(yaml.string(), target.string() + ".yaml", errors);
        }
    }
    for (const auto& decl : spec.generated)
        if (!decl.description.empty())
            write_text(stage / "data/secret" / (decl.name + ".yaml"), "description: " + yaml_quoted(decl.description) + "\n", errors);
    write_output_cases(context, spec, stage, errors);

    std::vector<export_job> jobs;
    std::vector<std::string> paths;
    for (const auto& sub : spec.submissions) {
        std::string why;
        std::string verdicts = verdict_folder(sub.expected, why);
        if (verdicts.empty()) {
            // A submission with no folder for its verdicts is skipped but noted, so paths may end
            // up shorter than spec.submissions.
            errors.push_back(sub.program + ": " + why);
            continue;
        }
        paths.push_back(verdicts + "/" + sub.program + ".cpp");
        jobs.push_back({sub.program, (stage / "submissions" / paths.back()).string()});
    }
    // Paths and submissions are matched by position. One skipped submission would shift the later
    // paths onto the wrong programs, so the file is written only when none was skipped.
    if (paths.size() == spec.submissions.size())
        write_text(stage / "submissions/submissions.yaml", submissions_yaml_text(spec.submissions, paths), errors);
    jobs.push_back({spec.slug + "_input_validator", (stage / "input_validators" / (spec.slug + "_input_validator.cpp")).string()});
    if (spec.has_output_validator)
        jobs.push_back({spec.slug + "_output_validator", (stage / "output_validator" / (spec.slug + "_output_validator.cpp")).string()});
    std::set<std::string> generators;
    // Many cases may share one generator. insert().second is true only the first time a name is
    // seen, so each generator is exported once and no two parallel jobs write the same target.
    for (const auto& decl : spec.generated)
        if (generators.insert(decl.program).second)
            jobs.push_back({decl.program, (stage / "generators" / (decl.program + ".cpp")).string()});
    // main_solver is an index into the submissions, and paths follows the same numbering only when
    // none was skipped. After a skip, errors is no longer empty, so a README naming the wrong file
    // is never published.
    std::string main_path = spec.main_solver >= 0 && static_cast<size_t>(spec.main_solver) < paths.size()
                                ? "submissions/" + paths[static_cast<size_t>(spec.main_solver)]
                                : "";
    write_text(stage / "generators/README.md", generators_readme(spec, main_path), errors);

    // One slot per job lets the parallel jobs report without a lock, and merging the slots
    // afterwards puts the messages in job order, not in order of finishing.
    std::vector<std::string> export_errors(jobs.size());
    progress_phase(context.line, spec.slug, "exporting", jobs.size());
    parallel_for(jobs.size(), context.options.jobs, [&](size_t i, int) {
        fs::create_directories(fs::path(jobs[i].target).parent_path());
        std::string err = jobs[i].target + ".err";
        run_limits limits;
        limits.cpu_seconds = 60;
        limits.wall_seconds = 120;
        process_end end = run_process({exporter, jobs[i].program, "-o", jobs[i].target}, {"", "", err}, limits);
        std::string message = read_whole(err).value_or("");
        // The message file lies beside the target inside the stage, so it has to be gone before
        // the stage is checked and zipped.
        std::remove(err.c_str());
        // Exit status 0 is not enough: the target must exist as well. Only the first line of the
        // exporter's message is passed on.
        if (!end.exited || end.exit_status != 0 || !fs::exists(jobs[i].target))
            export_errors[i] = "exporting " + jobs[i].program + ": " + describe_end(end) +
                               (message.empty() ? "" : ": " + message.substr(0, message.find('\n')));
        progress_step(context.line, jobs[i].program);
    });
    progress_clear(context.line);
    for (auto& e : export_errors)
        if (!e.empty()) errors.push_back(std::move(e));
    // Everything above collects its errors and runs on. An incomplete stage stops here, before the
    // rules and the proof could add failures that merely follow from the gap.
    if (!errors.empty()) return;

    // This pass comes before the costly proof, while problem.yaml may still have no time limit.
    for (const auto& breach : package_rule_breaches(stage.string(), false)) errors.push_back("format: " + breach);
    if (!errors.empty()) return;

    // The limit a contest system should judge with is the one inferred from
    // what the package holds, built as such a system builds it: the staged
    // package is proven on its own, and its limit is written into it.
    check_options proof = context.options;
    // `proof` is a copy, so the settings made here do not reach the context that the next problems
    // share.
    proof.package_dir = stage.string();
    proof.strict = true;
    proof.quiet = true;
    progress_phase(context.line, spec.slug, "proving the package", 0);
    // The false lets the stage pass without a stated time limit, since the limit is worked out
    // from the times this very run measures.
    result.proof = check_package(proof, false);
    progress_clear(context.line);
    if (!result.proof.passed) {
        errors.push_back("the package does not pass its own check (problemset check --package shows it):");
        for (const auto& e : result.proof.errors) errors.push_back("  " + e);
        for (const auto& v : result.proof.validations)
            if (!v.passed) errors.push_back("  " + v.input + ": " + v.detail);
        for (const auto& sub : result.proof.submissions)
            if (!sub.held) errors.push_back("  " + sub.program + ": " + sub.failure);
        if (!result.proof.time_limit.limit) errors.push_back("  no time limit: " + result.proof.time_limit.error);
        return;
    }
    // A limit stated by the problem itself is kept, and problem.yaml stays as it was copied.
    if (!spec.time_limit) {
        std::string yaml, why;
        if (!with_time_limit(read_whole((stage / "problem.yaml").string()).value_or(""), written_limit(spec, result.proof),
                             yaml, why)) {
            errors.push_back(why);
            return;
        }
        write_text(stage / "problem.yaml", yaml, errors);
    }
    result.limit = spec.time_limit ? *spec.time_limit : written_limit(spec, result.proof);
    // Repeated because problem.yaml may have been rewritten since the first pass. The test below
    // also catches a failure of that write.
    for (const auto& breach : package_rule_breaches(stage.string())) errors.push_back("format: " + breach);
    if (!errors.empty()) return;

    publish_package(stage, out, result);
}

} // namespace

std::vector<package_result> write_packages(const std::vector<problem_spec>& problems, const check_options& options) {
    check_context context(options);
    // The default goes into the context's own options, not the caller's, so code further down must
    // read out_dir from the context.
    if (context.options.out_dir.empty()) context.options.out_dir = options.work_dir + "/packages";
    std::string exporter = options.exporter.empty() ? options.bin_dir + "/single_source" : options.exporter;
    exporter = fs::absolute(exporter).string();
    fs::create_directories(context.options.out_dir);

    std::vector<package_result> results;
    for (const auto& spec : problems) {
        package_result result;
        result.slug = spec.slug;
        // Tested for each problem, so every result carries the reason, and before prove_data, so
        // no test data is generated for a package that could not be exported.
        if (!executable(exporter)) {
            result.errors.push_back("no single-file exporter at " + exporter);
        } else if (prove_data(context, spec, result)) {
            write_package(context, spec, exporter, result);
        }
        results.push_back(std::move(result));
    }
    std::error_code ec;
    // fs::remove deletes a folder only when it is empty. The stage of a problem that failed on the
    // way therefore stays for inspection, and the error this gives is dropped.
    fs::remove(fs::path(context.options.out_dir) / ".staging", ec);
    return results;
}

namespace {

std::string notes_text(const package_result& result) {
    std::string text;
    for (const auto& note : result.notes) text += "  note: " + note + "\n";
    return text;
}

} // namespace

std::string format_package_result(const package_result& result) {
    if (result.written) {
        size_t cases = result.record.test_cases.size();
        std::string limit = result.limit ? report::plain_number(*result.limit) + " s" : "?";
        // The case count comes from the data steps, but T_ac and the program behind it come from
        // the package's own proof, the run its time limit was inferred from.
        return result.slug + ": package " + shown_path(result.folder) + "/ and " + shown_path(result.zip) + " (" + std::to_string(cases) +
               " test cases, time limit " + limit + ", T_ac " + report::cell_seconds(result.proof.time_limit.slowest_accepted) +
               " s [" + result.proof.time_limit.slowest_accepted_by + "])\n" + notes_text(result);
    }
    std::string text = result.slug + ": NOT written\n";
    for (const auto& e : result.errors) text += "  " + e + "\n";
    return text + notes_text(result);
}

} // namespace problemset

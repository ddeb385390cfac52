// Test data of a problem in the work folder: hand-written copies, generated
// inputs and the answers, the last two cached across checks.
#include "check/check_steps.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace problemset {

namespace {

// Skips leading blank lines and indentation, then takes the rest of that line: "\n\n  bad n\nmore"
// gives "bad n". A missing or blank file gives "", which callers take as nothing said.
std::string first_line(const std::string& path) {
    auto text = read_whole(path);
    if (!text) return "";
    size_t start = text->find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return "";
    size_t end = text->find('\n', start);
    return text->substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Must run before the error file is removed, since the program's own explanation is read from it
// here.
std::string why_failed(const process_end& end, const std::string& err_path) {
    std::string text = describe_end(end);
    std::string line = first_line(err_path);
    return line.empty() ? text : text + ": " + line;
}

// Copies when the bytes differ, so that an unchanged file keeps its cache.
bool copy_file_content(const std::string& from, const std::string& to) {
    auto bytes = read_whole(from);
    if (!bytes) return false;
    auto old = read_whole(to);
    if (old && *old == *bytes) return true;
    return write_atomic(to, *bytes);
}

} // namespace

// Copies the committed cases first and sweeps the folders afterwards, so that only files of cases
// the spec still names remain. A failed copy is recorded and the others go on.
void copy_hand_written(check_context& context, const problem_spec& spec, problem_record& record) {
    std::string data = problem_work(context, spec) + "/data";
    fs::create_directories(data + "/sample");
    fs::create_directories(data + "/secret");
    for (const auto& name : spec.sample_cases) {
        for (const char* ext : {".in", ".ans"})
            if (!copy_file_content(spec.folder + "/data/sample/" + name + ext, data + "/sample/" + name + ext))
                record.errors.push_back("cannot copy data/sample/" + name + ext + " into " + data);
    }
    for (const auto& name : spec.secret_cases) {
        for (const char* ext : {".in", ".ans"}) {
            if (spec.interactive && std::string(ext) == ".ans") continue; // written empty with the others
            // A committed answer is nobody's cached output: a key left from
            // when the main solver wrote this file must not vouch for it.
            if (std::string(ext) == ".ans") cache_forget(data + "/secret/" + name + ext);
            if (!copy_file_content(spec.folder + "/data/secret/" + name + ext, data + "/secret/" + name + ext))
                record.errors.push_back("cannot copy data/secret/" + name + ext + " into " + data);
        }
    }
    // Files of cases that are gone (a line removed from tests.txt) would
    // otherwise linger beside the current ones.
    std::set<std::string> current_sample(spec.sample_cases.begin(), spec.sample_cases.end());
    std::set<std::string> current_secret(spec.secret_cases.begin(), spec.secret_cases.end());
    // Generated cases live in the same secret folder; without their names here the sweep would
    // delete their inputs and keys, and every check would generate them anew.
    for (const auto& decl : spec.generated) current_secret.insert(decl.name);
    for (auto [kind, current] : {std::pair{"sample", &current_sample}, std::pair{"secret", &current_secret}}) {
        for (const auto& entry : fs::directory_iterator(data + "/" + kind)) {
            std::string file = entry.path().filename().string();
            bool keep = false;
            // A file stays only if cutting one of these endings leaves a current name: "07.in.key"
            // stays while 07 is a case, but a leftover "07.in.gen1" matches no ending and goes.
            for (const char* ext : {".in", ".ans", ".in.key", ".ans.key"}) {
                std::string e = ext;
                if (file.size() > e.size() && file.compare(file.size() - e.size(), e.size(), e) == 0 &&
                    current->count(file.substr(0, file.size() - e.size())))
                    keep = true;
            }
            if (!keep) fs::remove_all(entry.path());
        }
    }
}

// Each generator runs twice with the same arguments, and its output becomes the test input only if
// both runs succeed and agree byte for byte. A target whose cache key still matches is not
// generated again.
void generate_tests(check_context& context, const problem_spec& spec, problem_record& record) {
    std::string dir = problem_work(context, spec) + "/data/secret";
    // One slot per declaration, sized before the workers start: each task writes only its own
    // slot, so no lock is needed and the records keep the declared order.
    std::vector<generation_record> results(spec.generated.size());
    progress_phase(context.line, spec.slug, "generating", spec.generated.size());
    parallel_for(spec.generated.size(), context.options.jobs, [&](size_t i, int worker) {
        const test_declaration& decl = spec.generated[i];
        generation_record& rec = results[i];
        rec.test_case = "secret/" + decl.name;
        rec.command = decl.program;
        for (const auto& a : decl.args) rec.command += " " + a;
        std::string program = program_path(context, decl.program);
        std::string target = dir + "/" + decl.name + ".in";
        // The key is what the bytes depend on: the generator's own bytes and
        // its arguments. The description after '#' is not part of it.
        std::string key = "generator " + program_hash(context.hashes, program) + "\ncommand " + rec.command + "\n";
        if (cache_fresh(target, key)) {
            progress_step(context.line, decl.name);
            return;
        }
        // From here only failures assign passed; a success keeps the value the record started
        // with.
        rec.regenerated = true;
        // The old key goes before anything runs, so that an interrupted generation cannot leave it
        // vouching for the target.
        cache_forget(target);
        std::vector<std::string> argv{program};
        argv.insert(argv.end(), decl.args.begin(), decl.args.end());
        run_limits limits;
        limits.cpu_seconds = 60;
        limits.wall_seconds = 180;
        limits.output_bytes = 1ull << 30;
        limits.core = core_of(context, worker);
        // Both outputs lie beside the target, so the rename below stays within one folder and no
        // half-written file ever bears the target's name.
        std::string first = target + ".gen1", second = target + ".gen2", err = target + ".gen.err";
        process_end a = run_process(argv, {"", first, err}, limits);
        process_end b;
        // If the first run failed, b keeps its initial state; the chain below tests a first and so
        // never reports on b.
        if (a.exited && a.exit_status == 0) b = run_process(argv, {"", second, err}, limits);
        if (!a.exited || a.exit_status != 0) {
            rec.passed = false;
            rec.detail = why_failed(a, err);
        } else if (!b.exited || b.exit_status != 0) {
            rec.passed = false;
            rec.detail = "second run: " + why_failed(b, err);
        } else if (read_whole(first) != read_whole(second)) {
            rec.passed = false;
            rec.detail = "two runs wrote different bytes: the generator is not deterministic in its arguments";
        } else if (std::rename(first.c_str(), target.c_str()) != 0 || !cache_remember(target, key)) {
            rec.passed = false;
            rec.detail = "cannot write " + target;
        }
        std::remove(first.c_str());
        std::remove(second.c_str());
        std::remove(err.c_str());
        // A failed test leaves no input behind, not even one from an earlier check, so later steps
        // cannot use outdated data.
        if (!rec.passed) std::remove(target.c_str());
        progress_step(context.line, decl.name);
    });
    record.generated = std::move(results);
}

// Writes the answers of the secret cases that have no committed one, by running the main solver on
// their inputs. Those inputs must already be in the work folder, so copying and generating come
// first. Sample cases are left alone.
void make_answers(check_context& context, const problem_spec& spec, problem_record& record) {
    std::vector<std::string> secret;
    for (const auto& c : record.test_cases)
        if (c.rfind("secret/", 0) == 0) secret.push_back(c);
    if (spec.interactive) {
        for (const auto& c : secret) {
            std::string ans = case_base(context, spec, c) + ".ans";
            auto old = read_whole(ans);
            // Writes only when the file is missing or has content; an answer that is already empty
            // is not touched.
            if ((!old || !old->empty()) && !write_atomic(ans, "")) record.errors.push_back("cannot write " + ans);
        }
        return;
    }
    // Hand-written cases keep their committed answers: the main solver is
    // judged against them like any other submission.
    std::set<std::string> hand;
    // The prefix makes these names comparable with the entries of test_cases, which carry their
    // folder: "07" becomes "secret/07".
    for (const auto& name : spec.secret_cases) hand.insert("secret/" + name);
    std::erase_if(secret, [&](const std::string& c) { return hand.count(c) > 0; });
    // main_solver must be a valid index into the submissions here. Interactive problems have
    // returned above and do not need one.
    const submission_spec& main = spec.submissions[static_cast<size_t>(spec.main_solver)];
    std::string solver = program_path(context, main.program);
    // Workers leave their messages in their own slots; they reach the shared record only after the
    // parallel part, in case order.
    std::vector<std::string> errors(secret.size());
    progress_phase(context.line, spec.slug, "answering with " + main.program, secret.size());
    parallel_for(secret.size(), context.options.jobs, [&](size_t i, int worker) {
        std::string base = case_base(context, spec, secret[i]);
        std::string in = base + ".in", ans = base + ".ans";
        auto input = read_whole(in);
        if (!input) {
            errors[i] = secret[i] + ": cannot read " + in;
            return;
        }
        // The answer depends on the solver and on the bytes of the input, so a regenerated input
        // with the same content still finds its answer in the cache.
        std::string key = "solver " + program_hash(context.hashes, solver) + "\ninput " + hash_hex(*input) + "\n";
        if (!cache_fresh(ans, key)) {
            cache_forget(ans);
            run_limits limits;
            // The shift turns MiB into bytes: 256 becomes 268435456.
            limits.memory_bytes = spec.memory_mib << 20;
            limits.cpu_seconds = 10;
            limits.wall_seconds = 60;
            limits.core = core_of(context, worker);
            // The solver writes under a temporary name, so an answer cut short by a crash or a
            // limit is never found under the .ans name.
            std::string tmp = ans + ".part", err = ans + ".err";
            process_end end = run_process({solver}, {in, tmp, err}, limits);
            if (!end.exited || end.exit_status != 0) {
                errors[i] = secret[i] + ": the main solver " + main.program + " failed making the answer: " + why_failed(end, err);
                std::remove(tmp.c_str());
                // Any answer from an earlier check goes too, so a failing solver leaves no
                // outdated one to judge against.
                std::remove(ans.c_str());
            } else if (std::rename(tmp.c_str(), ans.c_str()) != 0 || !cache_remember(ans, key)) {
                errors[i] = secret[i] + ": cannot write " + ans;
            }
            std::remove(err.c_str());
        }
        progress_step(context.line, secret[i]);
    });
    for (auto& e : errors)
        if (!e.empty()) record.errors.push_back(std::move(e));
}

void refuse_identical_inputs(check_context& context, const problem_spec& spec, problem_record& record) {
    std::vector<std::string> inputs; // an unreadable one is left to the validation to name
    // Pushed in the order of test_cases, so the indices that repeated_files returns for this list
    // also name the cases in the messages below.
    for (const auto& test_case : record.test_cases) inputs.push_back(case_base(context, spec, test_case) + ".in");
    for (const auto& repeat : repeated_files(inputs))
        record.errors.push_back(record.test_cases[repeat.index] + ".in is byte-identical to " +
                                record.test_cases[repeat.first] +
                                ".in: a repeated case judges nothing new (samples are judged too); drop one");
}

// Runs every input validator on every input and records whether the outcome is the one wanted:
// test cases and the other valid inputs must be accepted, the invalid ones refused. The input
// arrives on standard input, and exit status 42 means accepted.
void validate_inputs(check_context& context, const problem_spec& spec, problem_record& record) {
    struct job {
        std::string input_path;
        std::string name;
        bool should_be_valid;
    };
    std::vector<job> jobs;
    for (const auto& c : record.test_cases) jobs.push_back({case_base(context, spec, c) + ".in", c, true});
    for (const auto& c : spec.other_valid_inputs) jobs.push_back({case_base(context, spec, c) + ".in", c, true});
    // Invalid inputs are read straight from the problem's own folder, as copy_hand_written does
    // not bring them into the work folder.
    for (const auto& n : spec.invalid_inputs)
        jobs.push_back({spec.folder + "/data/invalid_input/" + n + ".in", "invalid_input/" + n, false});
    const std::vector<std::string> validators = input_validator_names(spec);
    std::string err_dir = problem_work(context, spec) + "/validate";
    fs::create_directories(err_dir);
    std::vector<validation_record> results(jobs.size());
    progress_phase(context.line, spec.slug, "validating", jobs.size());
    parallel_for(jobs.size(), context.options.jobs, [&](size_t i, int worker) {
        const job& j = jobs[i];
        validation_record& rec = results[i];
        rec.input = j.name;
        rec.should_be_valid = j.should_be_valid;
        // A valid input is one every validator accepts; an invalid one must
        // be refused by at least one. The detail names the validator that
        // decided, with its first line of explanation.
        bool all_accept = true;
        std::string rejected_by;
        const case_arguments& args = case_args_of(spec, j.name);
        for (size_t v = 0; v < validators.size(); ++v) {
            const launch program = launch_of(context, spec, validators[v]);
            // Job and validator number together make the name unique, such as 3-1.err, so parallel
            // jobs do not overwrite each other's messages.
            std::string err = err_dir + "/" + std::to_string(i) + "-" + std::to_string(v) + ".err";
            run_limits limits;
            limits.cpu_seconds = 30;
            limits.wall_seconds = 90;
            limits.core = core_of(context, worker);
            limits.directory = program.directory;
            // The validator reads the case's files from its working folder.
            if (!args.files.empty())
                limits.directory = working_folder(program, args, err_dir + "/" + std::to_string(i), static_cast<int>(v));
            std::vector<std::string> command = program.command;
            // Arguments meant for this validator alone come first, then those the case gives to
            // all of them.
            auto own = args.input_validator_args.find(validators[v]);
            if (own != args.input_validator_args.end()) command.insert(command.end(), own->second.begin(), own->second.end());
            command.insert(command.end(), args.args.begin(), args.args.end());
            process_end end = run_process(command, {j.input_path, "", err}, limits);
            const bool accepted = end.exited && end.exit_status == 42;
            std::string said = first_line(err);
            std::remove(err.c_str());
            // There is no early exit after a refusal: the remaining validators still run, but only
            // the first refusal is kept as the detail.
            if (accepted) continue;
            all_accept = false;
            std::string shown = validators.size() > 1 ? validators[v] + ": " : "";
            // Status 43 is a regular refusal and the validator's own words suffice; for any other
            // end the text also says how the process ended.
            if (!end.exited || end.exit_status != 43)
                said = describe_end(end) + (said.empty() ? "" : ": " + said);
            // With several validators the name prefix makes this text non-empty even when nothing
            // was explained, so a later refusal cannot replace the first.
            if (rejected_by.empty()) rejected_by = shown + said;
        }
        // If one validator exits with 42 and another with 43, all_accept is false: a valid input
        // fails and an invalid one passes. With no validators it stays true, so valid inputs pass
        // and invalid ones fail.
        rec.passed = j.should_be_valid ? all_accept : !all_accept;
        rec.detail = rejected_by;
        progress_step(context.line, j.name);
    });
    record.validations = std::move(results);
}

} // namespace problemset

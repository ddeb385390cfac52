// `problemset package --format legacy`: each problem as a package of the
// format's legacy version, which some contest systems still require. It is
// made from the problem's proven 2025-09 package, file by file, then proven
// again by the legacy rules as those systems build and judge it: each
// submission in the folder whose verdict its whole run ends with, and a time
// multiplier under which the limit those systems infer is the one the 2025-09
// package states. What legacy has no place for is left out, each with a note.
#include "check/check_steps.h"
#include "model/files.h"
#include "package/package.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <yaml-cpp/yaml.h>

namespace fs = std::filesystem;

namespace problemset {

namespace {

// Who a legacy package names: the format wants one author string, a source
// and a license other than unknown with its rights owner. Our problem folders
// hold none of them, so the set's own are written.
const char* const legacy_author = "The cutting problem set authors";
const char* const legacy_source = "The cutting problem set";
const char* const legacy_license = "cc by-sa";
const char* const legacy_rights_owner = "The cutting problem set authors";

// The 2025-09 package's problem.yaml, read by the model's own reader; false
// with the reason when legacy cannot say its time limit.
bool read_modern_problem(const fs::path& package, problem_spec& spec, std::vector<std::string>& errors) {
    try {
        load_problem_yaml((package / "problem.yaml").string(), "problem.yaml of the 2025-09 package", spec);
    } catch (const input_error& e) {
        errors.push_back(e.message);
        return false;
    }
    std::error_code ec;
    spec.has_output_validator = fs::is_directory(package / "output_validator", ec);
    if (!spec.time_limit || *spec.time_limit != std::floor(*spec.time_limit)) {
        errors.push_back("the 2025-09 package states no time limit in whole seconds, and a legacy system "
                         "infers only whole seconds");
        return false;
    }
    return true;
}

// "2", "3.25": a number as problem.yaml shows it.
std::string number_text(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string legacy_problem_yaml(const problem_spec& facts, double multiplier) {
    std::string text = "problem_format_version: legacy\n";
    text += "name: " + yaml_quoted(facts.name) + "\n";
    if (!facts.uuid.empty()) text += "uuid: " + facts.uuid + "\n";
    text += "author: " + yaml_quoted(legacy_author) + "\n";
    text += "source: " + yaml_quoted(legacy_source) + "\n";
    text += std::string("license: ") + legacy_license + "\n";
    text += "rights_owner: " + yaml_quoted(legacy_rights_owner) + "\n";
    text += "type: pass-fail\n";
    text += facts.interactive ? "validation: custom interactive\n"
            : facts.has_output_validator ? "validation: custom\n"
                                         : "validation: default\n";
    text += "limits:\n";
    text += "  time_multiplier: " + number_text(multiplier) + "\n";
    text += "  time_safety_margin: " + number_text(facts.time_limit_to_tle) + "\n";
    text += "  memory: " + std::to_string(facts.memory_mib) + "\n";
    return text;
}

// What a legacy system infers from T_ac: whole seconds, at least one.
double legacy_limit(double t_ac, double multiplier) { return std::max(1.0, std::ceil(t_ac * multiplier - 1e-9)); }

// The time multiplier under which T_ac gives the stated limit, and still does
// for T_ac a quarter higher or lower (another machine, another run):
// preferably the 2025-09 package's own ac_to_time_limit; else the middle of
// the multipliers that do, in two decimals (the current one while it still
// does); else, when no multiplier leaves
// that much room, the one that puts T_ac x multiplier half a second under the limit.
double legacy_multiplier(double t_ac, double limit, double preferred, double current) {
    auto robust = [&](double m) {
        return legacy_limit(t_ac / measurement_headroom, m) == limit && legacy_limit(t_ac * measurement_headroom, m) == limit;
    };
    if (t_ac <= 0 || robust(preferred)) return preferred;
    if (robust(current)) return current; // another run's T_ac moves no multiplier that still holds
    const double low = (limit - 1) * measurement_headroom / t_ac; // exclusive; 0 for a limit of 1 s
    const double high = limit / (measurement_headroom * t_ac);
    double m = std::floor((low > 0 ? std::sqrt(low * high) : std::min(preferred, high)) * 100) / 100;
    if (m > 0 && robust(m)) return m;
    return std::floor((limit - 0.5) / t_ac * 100) / 100;
}

// One case file of the 2025-09 package as the legacy one holds it: .in, .ans
// and .interaction as they are, a .yaml's description as NAME.desc; the rest
// (.download files, test_group.yaml) has no meaning there.
void copy_case_file(const fs::path& from, const fs::path& to_dir, std::vector<std::string>& errors, size_t& dropped) {
    std::string file = from.filename().string();
    std::string extension = from.extension().string();
    if (extension == ".in" || extension == ".ans" || extension == ".interaction") {
        copy_file_to(from.string(), to_dir / file, errors);
    } else if (extension == ".yaml" && file != "test_group.yaml") {
        try {
            YAML::Node node = YAML::LoadFile(from.string());
            if (node["description"]) write_text(to_dir / (from.stem().string() + ".desc"), node["description"].as<std::string>() + "\n", errors);
        } catch (const YAML::Exception& e) {
            errors.push_back(from.string() + ": " + e.msg);
        }
    } else {
        ++dropped;
    }
}

size_t count_cases(const fs::path& dir) {
    size_t n = 0;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return 0;
    for (const auto& entry : fs::directory_iterator(dir)) n += entry.path().extension() == ".in" ? 1 : 0;
    return n;
}

// A submission of the 2025-09 package and where the legacy one holds it.
struct placed_submission {
    std::string modern_path; // "brute_force/x.cpp"
    std::string folder;      // its legacy verdict folder, or empty once left out
    std::string why;         // what its legacy run ends with, or why it was left out
    std::string name() const { return modern_path.substr(modern_path.find('/') + 1); }
    std::string legacy_path() const { return folder + "/" + name(); }
};

// The legacy folder a 2025-09 folder's submission is first tried in; the
// proof's runs then say where it belongs.
std::string first_guess(const std::string& modern_folder) {
    verdict v = verdict::AC;
    if (legacy_folder_verdict(modern_folder, v)) return modern_folder;
    return modern_folder == "brute_force" ? "run_time_error" : "wrong_answer";
}

// Whether a run's verdict is the same on any machine within the measurement
// room: a run that is not a time-out well under the limit, or a time-out
// well over it (the legacy systems judge time-outs again at limit x margin).
bool clear_of_the_limit(const run_record& run, double limit, double margin) {
    if (run.result == verdict::TLE) return run.cpu_seconds >= limit * margin || run.reason.find("idle") != std::string::npos;
    return run.cpu_seconds * measurement_headroom * measurement_headroom <= limit;
}

// Where a submission's legacy run ends and whether that is beyond doubt: the
// verdict of the first case that is not AC (AC when none), and every run up
// to it clear of the limit. why says what decided it.
struct run_end {
    verdict ended = verdict::AC;
    bool certain = true;
    std::string why;
};

run_end where_it_ends(const submission_record& sub, double limit, double margin) {
    run_end end;
    end.ended = legacy_run_verdict(sub.runs);
    for (const auto& run : sub.runs) {
        if (!clear_of_the_limit(run, limit, margin)) {
            end.certain = false;
            end.why = run.test_case + " took " + seconds_text(run.cpu_seconds) + " of CPU (" + verdict_word(run.result) +
                      "), too near the limit of " + seconds_text(limit) + " to say what another machine gives";
            return end;
        }
        if (run.result != verdict::AC) {
            end.why = verdict_word(run.result) + " on " + run.test_case + ", its first case that is not AC";
            return end;
        }
    }
    end.why = "AC on every case";
    return end;
}

// Writes the legacy package of one written 2025-09 package into OUT/<slug>
// and its zip, or says why not in result.errors.
void write_legacy_package(check_context& context, const package_result& modern, const fs::path& out, package_result& result) {
    std::vector<std::string>& errors = result.errors;
    const fs::path from = modern.folder;
    problem_spec facts;
    if (!read_modern_problem(from, facts, errors)) return;
    const double limit = *facts.time_limit;

    fs::path stage = out / ".staging" / result.slug;
    std::error_code ec;
    fs::remove_all(stage, ec);
    fs::create_directories(stage);
    copy_folder_files(from / "statement", stage / "problem_statement");
    copy_folder_files(from / "input_validators", stage / "input_validators");
    if (facts.has_output_validator)
        copy_folder_files(from / "output_validator", stage / "output_validators" / (result.slug + "_output_validator"));
    copy_folder_files(from / "generators", stage / "generators");
    size_t dropped = 0;
    for (const char* kind : {"sample", "secret"}) {
        fs::create_directories(stage / "data" / kind);
        for (const auto& entry : fs::directory_iterator(from / "data" / kind))
            copy_case_file(entry.path(), stage / "data" / kind, errors, dropped);
    }
    if (facts.interactive)
        for (const auto& entry : fs::directory_iterator(stage / "data/sample"))
            if (entry.path().extension() == ".in" && !fs::exists(fs::path(entry.path()).replace_extension(".interaction"), ec))
                errors.push_back("data/sample/" + entry.path().stem().string() +
                                 ": an interactive sample needs its .interaction in the legacy format");
    if (dropped > 0)
        result.notes.push_back(std::to_string(dropped) + " files of data/sample and data/secret (.download files, "
                               "test_group.yaml) left out: they mean nothing in the legacy format");
    for (const char* kind : {"invalid_input", "valid_output", "invalid_output"}) {
        size_t n = count_cases(from / "data" / kind);
        if (n > 0)
            result.notes.push_back("data/" + std::string(kind) + " (" + std::to_string(n) +
                                   " cases) left out: the legacy format has no place for it");
    }
    result.notes.push_back("submissions.yaml left out: the legacy format says expected verdicts by folder only");

    std::vector<placed_submission> subs;
    for (const auto& entry : fs::recursive_directory_iterator(from / "submissions"))
        if (entry.is_regular_file() && entry.path().extension() == ".cpp") {
            std::string rel = entry.path().lexically_relative(from / "submissions").generic_string();
            subs.push_back({rel, first_guess(rel.substr(0, rel.find('/'))), ""});
        }
    std::sort(subs.begin(), subs.end(), [](const auto& a, const auto& b) { return a.modern_path < b.modern_path; });
    auto place_all = [&]() {
        fs::remove_all(stage / "submissions", ec);
        for (const auto& sub : subs)
            if (!sub.folder.empty())
                copy_file_to((from / "submissions" / sub.modern_path).string(), stage / "submissions" / sub.legacy_path(), errors);
    };
    place_all();
    double multiplier = facts.ac_to_time_limit;
    write_text(stage / "problem.yaml", legacy_problem_yaml(facts, multiplier), errors);
    if (!errors.empty()) return;

    check_options proof_options = context.options;
    proof_options.package_dir = stage.string();
    proof_options.quiet = true;
    // A proof's runs say what the slowest accepted run takes, and so the
    // multiplier; once that is right, where each submission's legacy run
    // ends. When either moves, the package is proven again as it will be
    // written.
    bool settled = false;
    for (int round = 0; round < 4 && !settled; ++round) {
        progress_phase(context.line, result.slug, round == 0 ? "proving the legacy package" : "proving it again", 0);
        result.proof = check_package(proof_options);
        progress_clear(context.line);
        const problem_record& proof = result.proof;
        if (!proof.time_limit.limit) {
            errors.push_back("the legacy proof finds no time limit: " + proof.time_limit.error);
            return;
        }
        double wanted =
            legacy_multiplier(proof.time_limit.slowest_accepted, limit, facts.ac_to_time_limit, multiplier);
        if (wanted != multiplier) {
            multiplier = wanted;
            write_text(stage / "problem.yaml", legacy_problem_yaml(facts, multiplier), errors);
            if (!errors.empty()) return;
            continue;
        }
        std::map<std::string, const submission_record*> by_path;
        for (const auto& sub : proof.submissions) by_path[sub.program] = &sub;
        settled = true;
        for (auto& sub : subs) {
            if (sub.folder.empty()) continue;
            auto found = by_path.find(sub.legacy_path());
            if (found == by_path.end()) {
                errors.push_back(sub.legacy_path() + ": not run by the legacy proof");
                return;
            }
            run_end end = where_it_ends(*found->second, limit, facts.time_limit_to_tle);
            std::string belongs = legacy_verdict_folder(end.ended);
            if (sub.folder == "accepted" && (end.ended != verdict::AC || !end.certain)) {
                errors.push_back(sub.legacy_path() + ": accepted in the 2025-09 package, but its legacy run: " + end.why);
                return;
            }
            sub.why = end.why;
            if (!end.certain) {
                sub.folder.clear();
                settled = false;
            } else if (belongs != sub.folder) {
                sub.folder = belongs;
                settled = false;
            }
        }
        if (!settled) place_all();
    }
    if (!settled) {
        errors.push_back("the legacy package did not settle: a verdict or a time stays on the edge from one proof to the next");
        return;
    }
    for (const auto& sub : subs) {
        std::string modern_folder = sub.modern_path.substr(0, sub.modern_path.find('/'));
        if (sub.folder.empty())
            result.notes.push_back(sub.modern_path + " left out: " + sub.why);
        else if (sub.folder != modern_folder)
            result.notes.push_back(sub.modern_path + " goes in " + sub.folder + "/: its legacy run ends with " + sub.why);
    }

    const problem_record& proof = result.proof;
    if (!proof.passed) {
        errors.push_back("the legacy package does not pass its own check (problemset check --package shows it):");
        for (const auto& e : proof.errors) errors.push_back("  " + e);
        for (const auto& v : proof.validations)
            if (!v.passed) errors.push_back("  " + v.input + ": " + v.detail);
        for (const auto& sub : proof.submissions)
            if (!sub.held) errors.push_back("  " + sub.program + ": " + sub.failure);
        return;
    }
    if (*proof.time_limit.limit != limit) {
        errors.push_back("a legacy system would infer " + number_text(*proof.time_limit.limit) + " s (T_ac " +
                         seconds_text(proof.time_limit.slowest_accepted) + " x time_multiplier " + number_text(multiplier) +
                         "), not the " + number_text(limit) + " s the 2025-09 package states");
        return;
    }
    result.limit = limit;
    result.record = modern.record;

    publish_package(stage, out, result);
}

} // namespace

std::vector<package_result> write_legacy_packages(const std::vector<problem_spec>& problems, const check_options& options) {
    check_options modern_options = options;
    modern_options.out_dir = options.work_dir + "/packages";
    modern_options.package_format = "2025-09";
    std::vector<package_result> modern = write_packages(problems, modern_options);

    check_context context(options);
    fs::path out = options.out_dir.empty() ? options.work_dir + "/packages-legacy" : options.out_dir;
    fs::create_directories(out);
    std::vector<package_result> results;
    for (const auto& one : modern) {
        package_result result;
        result.slug = one.slug;
        if (!one.written) {
            result.errors.push_back("no 2025-09 package to make it from:");
            for (const auto& e : one.errors) result.errors.push_back("  " + e);
        } else {
            write_legacy_package(context, one, out, result);
        }
        results.push_back(std::move(result));
    }
    std::error_code ec;
    fs::remove_all(out / ".staging", ec);
    return results;
}

} // namespace problemset

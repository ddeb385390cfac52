// The legacy version of the package format: its problem.yaml, its folders and
// its static rules, as its own verifier holds a package to them. Any breach is
// a failure, as for the current version: that verifier's warnings included.
#include "model/files.h"
#include "model/package_format.h"
#include "model/rule_checker.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <yaml-cpp/yaml.h>

namespace fs = std::filesystem;

namespace problemset {

namespace {

int line_of(const YAML::Node& node) { return node.Mark().line + 1; }

// Where a breach of problem.yaml is: "problem.yaml:LINE".
std::string at(const YAML::Node& node) { return "problem.yaml:" + std::to_string(line_of(node)); }

// The whole scalar must be a number: "5" passes, while "5s" stops at the s and is refused, as are
// 0 and negative numbers. `value` may be overwritten even when the answer is false, so callers
// must look at the answer first.
bool positive_number(const YAML::Node& node, double& value) {
    if (!node.IsScalar()) return false;
    char* end = nullptr;
    value = std::strtod(node.Scalar().c_str(), &end);
    return !node.Scalar().empty() && *end == '\0' && value > 0;
}

// Adds a breach for each bad entry and goes on, so one run reports them together. A limit that is
// refused leaves the default in `spec` as the caller set it.
void read_legacy_limits(const YAML::Node& limits, problem_spec& spec, std::vector<std::string>& breaches) {
    if (!limits.IsMap()) {
        breaches.push_back(at(limits) + ": limits must be a mapping");
        return;
    }
    // These limits are held to the same positive-number rule, but their values are not stored in
    // the spec.
    static const std::set<std::string> other = {"output", "code", "compilation_time", "compilation_memory",
                                                "validation_time", "validation_memory", "validation_output"};
    for (const auto& entry : limits) {
        // A key that is not a plain scalar becomes the empty text, which matches none of the names
        // below and ends as an unknown key.
        std::string key = entry.first.IsScalar() ? entry.first.Scalar() : "";
        double value = 0;
        bool number = positive_number(entry.second, value);
        if (key == "time_multiplier" || key == "time_safety_margin" || key == "memory" || other.count(key)) {
            if (!number) {
                breaches.push_back(at(entry.second) + ": limits." + key + " must be a positive number");
                continue;
            }
            if (key == "time_multiplier") spec.ac_to_time_limit = value;
            if (key == "time_safety_margin") spec.time_limit_to_tle = value;
            // The cast drops a fraction: 512.5 becomes 512.
            if (key == "memory") spec.memory_mib = static_cast<uint64_t>(value);
        } else if (key == "time_limit") {
            breaches.push_back(at(entry.first) +
                               ": limits.time_limit is not a key of the legacy format (its verifier refuses the "
                               "package): the limit is inferred from time_multiplier and time_safety_margin");
        } else {
            breaches.push_back(at(entry.first) + ": unknown key limits." + key);
        }
    }
}

} // namespace

// A mapping without problem_format_version counts as legacy, so the key has to be present to say
// otherwise. A problem.yaml that is missing or does not parse gives false here rather than an
// exception.
bool is_legacy_package(const std::string& folder) {
    try {
        YAML::Node root = YAML::LoadFile((fs::path(folder) / "problem.yaml").string());
        if (!root.IsMap()) return false;
        YAML::Node version = root["problem_format_version"];
        return !version || (version.IsScalar() && version.Scalar() == "legacy");
    } catch (const YAML::Exception&) {
        return false;
    }
}

// The first run that is not AC decides, in the order given: AC, TLE, WA gives TLE, even though a
// WA follows. With no runs at all the answer is AC.
verdict legacy_run_verdict(const std::vector<run_record>& runs) {
    for (const auto& run : runs)
        if (run.result != verdict::AC) return run.result;
    return verdict::AC;
}

// The name must match exactly. For an unknown folder `v` is left untouched, so the caller must
// test the result before using it.
bool legacy_folder_verdict(const std::string& folder, verdict& v) {
    static const std::map<std::string, verdict> folders = {{"accepted", verdict::AC},
                                                           {"wrong_answer", verdict::WA},
                                                           {"time_limit_exceeded", verdict::TLE},
                                                           {"run_time_error", verdict::RTE}};
    auto found = folders.find(folder);
    if (found == folders.end()) return false;
    v = found->second;
    return true;
}

// The inverse of legacy_folder_verdict; a verdict added to one of the two needs its folder in the
// other as well.
std::string legacy_verdict_folder(verdict v) {
    switch (v) {
    case verdict::AC: return "accepted";
    case verdict::WA: return "wrong_answer";
    case verdict::TLE: return "time_limit_exceeded";
    case verdict::RTE: return "run_time_error";
    }
    return "";
}

// Fills `spec` and collects breaches instead of throwing for a file that is missing or does not
// parse. In those cases it returns early, with the defaults below already set but name,
// interactive and has_output_validator as the caller had them.
void read_legacy_problem_yaml(const std::string& folder, problem_spec& spec, std::vector<std::string>& breaches) {
    // The legacy defaults: a limit of five times the slowest accepted run,
    // time-outs judged again at twice the limit, whole seconds.
    spec.ac_to_time_limit = 5;
    spec.time_limit_to_tle = 2;
    spec.time_resolution = 1;
    YAML::Node root;
    try {
        // BadFile is itself a YAML::Exception, so its handler must stand first; otherwise a
        // missing file would be reported as a parse error with a line number.
        root = YAML::LoadFile((fs::path(folder) / "problem.yaml").string());
    } catch (const YAML::BadFile&) {
        breaches.push_back("problem.yaml: no such file");
        return;
    } catch (const YAML::Exception& e) {
        breaches.push_back("problem.yaml:" + std::to_string(e.mark.line + 1) + ": " + e.msg);
        return;
    }
    if (!root.IsMap()) {
        breaches.push_back("problem.yaml: must be a mapping of keys");
        return;
    }
    static const std::set<std::string> licenses = {"unknown", "public domain", "cc0", "cc by", "cc by-sa",
                                                   "educational", "permission"};
    static const std::set<std::string> texts = {"author", "source", "source_url", "rights_owner", "keywords", "name", "uuid"};
    // What an absent key means: without a license line the package is judged as license unknown
    // and gets that breach below, and without a validation line it is judged as default.
    std::string license = "unknown";
    std::string validation = "default";
    YAML::Node validation_node;
    std::set<std::string> seen;
    for (const auto& entry : root) {
        std::string key = entry.first.IsScalar() ? entry.first.Scalar() : "";
        const YAML::Node& value = entry.second;
        // Noted before the value is judged, so a name that is present but empty gives one breach
        // for its value and not a second one for a missing name.
        seen.insert(key);
        if (key == "problem_format_version") {
            if (!value.IsScalar() || value.Scalar() != "legacy")
                breaches.push_back(at(value) + ": problem_format_version of a legacy package is legacy");
        } else if (texts.count(key)) {
            if (!value.IsScalar() || value.Scalar().empty()) {
                breaches.push_back(at(value) + ": " + key + " must be one non-empty text");
                continue;
            }
            if (key == "name") spec.name = value.Scalar();
        } else if (key == "license") {
            license = value.IsScalar() ? value.Scalar() : "";
            // An unlisted license is reported here and still goes through the ownership rule after
            // the loop, so it can give two breaches.
            if (!licenses.count(license)) breaches.push_back(at(value) + ": unknown license " + license);
        } else if (key == "type") {
            std::string type = value.IsScalar() ? value.Scalar() : "";
            if (type == "scoring")
                breaches.push_back(at(value) + ": type scoring: scoring problems are not checked here");
            else if (type != "pass-fail")
                breaches.push_back(at(value) + ": type is pass-fail or scoring in the legacy format, not " + type +
                                   " (an interactive problem says validation: custom interactive)");
        } else if (key == "validation") {
            validation = value.IsScalar() ? value.Scalar() : "";
            validation_node = value;
            if (validation != "default" && validation != "custom" && validation != "custom interactive")
                breaches.push_back(at(value) + ": validation is default, custom or custom interactive, not " + validation);
        } else if (key == "limits") {
            read_legacy_limits(value, spec, breaches);
        } else {
            breaches.push_back(at(entry.first) + ": " + key + " is not a key of the legacy format");
        }
    }
    // Rules on absent keys and on keys taken together wait until the loop is over, because a
    // mapping may list its keys in any order: rights_owner may come before or after license.
    if (!seen.count("name")) breaches.push_back("problem.yaml: no name");
    if (!seen.count("uuid")) breaches.push_back("problem.yaml: no uuid (the legacy verifier warns)");
    // At most one branch applies. For example, cc by with only a source passes, since any one of
    // rights_owner, author and source is enough; public domain with a rights_owner is a breach,
    // and public domain with none of the three passes.
    if (license == "unknown")
        breaches.push_back("problem.yaml: license unknown (the legacy verifier warns): say which license it is under");
    else if (license == "public domain" && seen.count("rights_owner"))
        breaches.push_back("problem.yaml: a problem in the public domain has no rights_owner");
    else if (license != "public domain" && !seen.count("rights_owner") && !seen.count("author") && !seen.count("source"))
        breaches.push_back("problem.yaml: license " + license + " needs a rights_owner (or an author or source)");
    // "custom" gives a validator without interaction, "custom interactive" gives both, "default"
    // neither. A misspelt value has its breach already and counts here as having a validator.
    spec.interactive = validation == "custom interactive";
    spec.has_output_validator = validation != "default";
    std::error_code ec;
    bool folder_there = fs::is_directory(fs::path(folder) / "output_validators", ec);
    // Compared in both directions: a validator announced without its folder, and a folder that
    // validation does not mention. The flag in `spec` keeps following problem.yaml, whatever the
    // folder says.
    if (spec.has_output_validator != folder_there)
        breaches.push_back((validation_node ? at(validation_node) : std::string("problem.yaml")) + ": validation " +
                           validation + (folder_there ? ", but there is an output_validators folder"
                                                      : ", but there is no output_validators folder"));
}

// Gives each program with the verdict its folder stands for, as "accepted/a.cpp" with AC. What
// breaks the format goes to `breaches`; what sits in a proper verdict folder but is not a single
// .cpp file goes to `beyond`.
std::vector<legacy_submission> read_legacy_submissions(const std::string& folder, std::vector<std::string>& breaches,
                                                       std::vector<std::string>& beyond) {
    std::vector<legacy_submission> found;
    fs::path dir = fs::path(folder) / "submissions";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        breaches.push_back("submissions: no such folder");
        // Returning here keeps a missing folder to one breach, without the one about accepted
        // submissions below, and directory_iterator would throw on it.
        return found;
    }
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(dir)) entries.push_back(entry.path());
    // directory_iterator promises no order; sorting makes the submissions and the messages come
    // out the same on every run.
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
        std::string name = entry.filename().string();
        verdict v = verdict::AC;
        // Tested before the name, so a plain file called accepted is reported as a file out of
        // place and is never opened as a folder.
        if (!fs::is_directory(entry, ec)) {
            breaches.push_back("submissions/" + name +
                               (name == "submissions.yaml" ? ": the legacy format says expected verdicts by folder only"
                                                           : ": not in a verdict folder"));
            continue;
        }
        if (!legacy_folder_verdict(name, v)) {
            breaches.push_back("submissions/" + name + ": not a verdict folder of the legacy format (accepted, "
                               "wrong_answer, time_limit_exceeded, run_time_error)");
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& file : fs::directory_iterator(entry)) files.push_back(file.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::string rel = name + "/" + file.filename().string();
            if (fs::is_regular_file(file, ec) && file.extension() == ".cpp")
                found.push_back({rel, v});
            else
                beyond.push_back("submissions/" + rel + ": only single .cpp programs are handled here");
        }
    }
    // none_of is also true for an empty list, so a submissions folder without programs is caught
    // here, as is an accepted folder that holds nothing but programs passed to `beyond`.
    if (std::none_of(found.begin(), found.end(), [](const auto& s) { return s.expected == verdict::AC; }))
        breaches.push_back("submissions/accepted: no accepted submission (the time limit is inferred from them)");
    return found;
}

namespace {

// data/sample or data/secret of a legacy package: NAME.in with NAME.ans,
// optionally NAME.desc and, in an interactive problem's samples, NAME.interaction.
void check_legacy_cases(rule_checker& c, const std::string& kind, bool interactive) {
    fs::path dir = c.root / "data" / kind;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        c.breach("data/" + kind, "no such folder");
        return;
    }
    // Case name to the extensions found for it: 1.in and 1.ans become "1" with {".ans", ".in"}.
    // Collecting first lets the pairs be judged after the loop, whatever order the folder is read
    // in.
    std::map<std::string, std::set<std::string>> cases;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string file = entry.path().filename().string();
        std::string rel = "data/" + kind + "/" + file;
        // A subfolder adds no case, so a folder holding nothing but subfolders also gets the "no
        // test case" breach.
        if (!entry.is_regular_file()) {
            c.beyond_check(rel, "test groups in subfolders are not handled here");
            continue;
        }
        std::string extension = entry.path().extension().string();
        // Both outcomes fall through to the insertion below, so an .interaction file counts
        // towards its case and is reported if it has no .in beside it.
        if (extension == ".interaction") {
            if (!interactive) c.breach(rel, "an .interaction file in a problem that is not interactive");
            else check_interaction_lines(c, entry.path());
        } else if (extension == ".download" || extension == ".yaml") {
            c.breach(rel, "means nothing in the legacy format (a case's description is NAME.desc)");
            // Skipping the insertion keeps a refused file from creating a case: a lone 1.yaml
            // gives this breach and no further one about a missing 1.in.
            continue;
        } else if (extension != ".in" && extension != ".ans" && extension != ".desc") {
            c.breach(rel, "unexpected file in data/" + kind);
            continue;
        }
        cases[entry.path().stem().string()].insert(extension);
    }
    if (cases.empty()) c.breach("data/" + kind, "no test case");
    for (const auto& [name, present] : cases) {
        std::string base = "data/" + kind + "/" + name;
        // `present` is never empty, since a case comes into being with its first extension. The
        // set is sorted, so a case with .desc and .ans but no .in is reported as NAME.ans. The
        // else keeps it to one breach per case.
        if (!present.count(".in")) c.breach(base + *present.begin(), "no " + name + ".in beside it");
        else if (!present.count(".ans")) c.breach(base + ".ans", "missing (every .in needs its .ans, which may be empty)");
    }
}

// `needed` is true for input validators. A missing output_validators folder is passed over here
// because read_legacy_problem_yaml already holds that folder against the validation key.
void check_legacy_programs(rule_checker& c, const std::string& folder, bool needed) {
    fs::path dir = c.root / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        if (needed) c.breach(folder, "no such folder");
        return;
    }
    size_t programs = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // Every entry counts, handled or not: a folder with just a .py file is put beyond the
        // check, but it is not reported as having no program.
        ++programs;
        bool single_file = entry.is_regular_file() && entry.path().extension() == ".cpp";
        bool folder_of_one = false;
        if (entry.is_directory()) {
            size_t sources = 0, others = 0;
            // The conditional picks which counter to raise. main.cpp alone gives 1 and 0 and
            // passes; with a header beside it the counts are 1 and 1, and the folder is put beyond
            // the check.
            for (const auto& inner : fs::directory_iterator(entry.path()))
                (inner.is_regular_file() && inner.path().extension() == ".cpp" ? sources : others) += 1;
            folder_of_one = sources == 1 && others == 0;
        }
        if (!single_file && !folder_of_one)
            c.beyond_check(c.rel(entry.path()), "only a single .cpp program, or a folder holding one, is handled here");
    }
    if (programs == 0) c.breach(folder, "no program");
}

// Files that the legacy format reads as text; the verifier warns about the
// same faults in them as the current version's.
bool legacy_exempt_from_text_rules(const std::string&) { return false; }

} // namespace

// Runs the static rules one after another on a single rule_checker and returns its breaches. A
// breach does not stop the later rules; only a missing package folder does. `beyond` is added to,
// so what the caller already had there stays.
std::vector<std::string> legacy_rule_breaches(const std::string& folder, std::vector<std::string>& beyond) {
    rule_checker c;
    c.root = fs::path(folder).lexically_normal();
    // "pkg/" still ends in a separator after normalising and has an empty last part; its parent is
    // "pkg", whose name the next rule needs.
    if (c.root.filename().empty()) c.root = c.root.parent_path();
    std::error_code ec;
    if (!fs::is_directory(c.root, ec)) return {folder + ": no such folder"};
    if (!valid_package_name(c.root.filename().string()))
        c.breach(c.root.filename().string(), "a package folder's name is only a-z and 0-9");
    check_names_and_text(c, legacy_exempt_from_text_rules);

    // An empty text marks a name that belongs in the package; any other text is the breach to
    // report for it. Names not listed at all get the general message below.
    static const std::map<std::string, std::string> top = {
        {"problem.yaml", ""}, {"problem_statement", ""}, {"data", ""}, {"generators", ""}, {"submissions", ""},
        {"input_validators", ""}, {"output_validators", ""},
        {"statement", "the legacy format's statement is problem_statement/ (the verifier warns about a leftover statement/)"},
        {"output_validator", "the legacy format's output validators are in output_validators/ (the verifier warns about this one)"}};
    for (const auto& entry : fs::directory_iterator(c.root)) {
        auto known = top.find(entry.path().filename().string());
        if (known == top.end()) c.breach(c.rel(entry.path()), "not part of a legacy package");
        else if (!known->second.empty()) c.breach(c.rel(entry.path()), known->second);
    }

    problem_spec spec;
    // Must come before the statement and test case checks, which use the name and the interactive
    // flag read here. If problem.yaml cannot be read they still run, on the values a fresh
    // problem_spec holds.
    read_legacy_problem_yaml(c.root.string(), spec, c.breaches);
    check_statement(c, "problem_statement/problem.en.tex", spec.name, spec.interactive);
    // Iterating a missing folder would throw, hence the guard; the absence of data is still
    // reported, by check_legacy_cases for sample and for secret.
    if (fs::is_directory(c.root / "data", ec)) {
        for (const auto& entry : fs::directory_iterator(c.root / "data")) {
            std::string kind = entry.path().filename().string();
            if (kind == "invalid_input" || kind == "valid_output" || kind == "invalid_output")
                c.breach(c.rel(entry.path()), "the legacy format has no place for " + kind + " (its verifier refuses it)");
            else if (kind != "sample" && kind != "secret")
                c.breach(c.rel(entry.path()), "not a folder of test data (only sample/ and secret/)");
        }
    }
    check_legacy_cases(c, "sample", spec.interactive);
    check_legacy_cases(c, "secret", spec.interactive);
    check_legacy_programs(c, "input_validators", true);
    check_legacy_programs(c, "output_validators", false);
    // Called for its breaches alone; the list of submissions it returns is dropped.
    read_legacy_submissions(c.root.string(), c.breaches, c.beyond);
    check_portable_submissions(c);
    check_identical_inputs(c);
    beyond.insert(beyond.end(), c.beyond.begin(), c.beyond.end());
    return c.breaches;
}

} // namespace problemset

// The static rules of the package format, checked on a package folder the way
// an independent verifier would: any breach is a failure, since the systems'
// verifiers treat a warning as one too.
#include "model/files.h"
#include "model/package_format.h"
#include "model/portable_source.h"
#include "model/rule_checker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <yaml-cpp/yaml.h>

namespace fs = std::filesystem;

namespace problemset {

namespace {
// Files whose bytes are the point of the case: invalid inputs and the outputs
// judged are faulty on purpose and are not held to the text rules.
bool exempt_from_text_rules(const std::string& rel) {
    // The rfind(prefix, 0) == 0 tests are "starts with". Folder and extension must both match:
    // data/invalid_output/x.out is exempt, while the x.in and x.ans beside it are still held to
    // the text rules.
    auto ends = [&](const std::string& e) { return rel.size() >= e.size() && rel.compare(rel.size() - e.size(), e.size(), e) == 0; };
    return (rel.rfind("data/invalid_input/", 0) == 0 && ends(".in")) ||
           ((rel.rfind("data/valid_output/", 0) == 0 || rel.rfind("data/invalid_output/", 0) == 0) && ends(".out"));
}


// Checks the optional NAME.yaml beside a case: a map whose one known key is description, with a
// scalar value. An empty file loads as a null node, not a map, so it is a breach too. A key that
// is not a scalar is reported as an unknown key with an empty name. Failures to open or parse the
// file arrive as YAML::Exception and become breaches, so the remaining cases are still checked.
void check_case_yaml(rule_checker& c, const fs::path& path) {
    try {
        YAML::Node node = YAML::LoadFile(path.string());
        if (!node.IsMap()) {
            c.breach(c.rel(path), "must map description to a text");
            return;
        }
        for (const auto& entry : node) {
            std::string key = entry.first.IsScalar() ? entry.first.Scalar() : "";
            if (key != "description") c.breach(c.rel(path), "unknown key " + key);
            else if (!entry.second.IsScalar()) c.breach(c.rel(path), "description must be a text");
        }
    } catch (const YAML::Exception& e) {
        c.breach(c.rel(path), e.msg);
    }
}

// One folder of data/: every case NAME.in with the companions its kind needs
// and allows.
void check_cases(rule_checker& c, const std::string& kind, bool interactive) {
    fs::path dir = c.root / "data" / kind;
    std::error_code ec;
    // Only secret must exist. Any other kind may be absent, and its checks are then skipped
    // without a breach.
    if (!fs::is_directory(dir, ec)) {
        if (kind == "secret") c.breach("data/secret", "no such folder (the judged test cases)");
        return;
    }
    bool outputs = kind == "valid_output" || kind == "invalid_output";
    if (outputs && interactive) c.breach("data/" + kind, "an interactive problem has no output cases");
    // needed lists what each case must have, allowed what it may have. Everything needed is added
    // to allowed below, so a companion added to needed is accepted without a second edit.
    std::vector<std::string> needed = {".in"};
    std::vector<std::string> allowed = {".in", ".yaml"};
    if (kind == "sample" || kind == "secret" || outputs) needed.push_back(".ans");
    if (outputs) needed.push_back(".out");
    if (kind == "sample") allowed.insert(allowed.end(), {".interaction", ".in.download", ".ans.download"});
    allowed.insert(allowed.end(), needed.begin(), needed.end());

    std::map<std::string, std::set<std::string>> cases; // name -> extensions present
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string file = entry.path().filename().string();
        std::string rel = "data/" + kind + "/" + file;
        if (!entry.is_regular_file()) {
            c.breach(rel, "test groups in subfolders are not used by these packages");
            continue;
        }
        // Must come before the extension search: test_group.yaml ends in .yaml and would otherwise
        // count as a case named test_group that lacks its .in.
        if (file == "test_group.yaml") {
            try {
                std::vector<std::string> args;
                load_test_group_yaml(entry.path().string(), rel, args);
            } catch (const input_error& e) {
                c.breaches.push_back(e.message);
            }
            continue;
        }
        // The longest allowed suffix splits the file name, and the part before it must not be
        // empty, so a file named just ".in" is unexpected. In sample, 01.in.download gives case 01
        // with .in.download; in secret that suffix is not allowed and the file is a breach.
        std::string extension;
        for (const auto& e : allowed)
            if (file.size() > e.size() && file.compare(file.size() - e.size(), e.size(), e) == 0 && e.size() > extension.size())
                extension = e;
        if (extension.empty()) {
            c.breach(rel, "unexpected file in data/" + kind);
            continue;
        }
        cases[file.substr(0, file.size() - extension.size())].insert(extension);
        if (extension == ".yaml") check_case_yaml(c, entry.path());
        if (extension == ".interaction") check_interaction_lines(c, entry.path());
    }
    if (kind == "secret" && cases.empty()) c.breach("data/secret", "no test case");
    // Entries of cases are made only by the insert above, so present holds at least one extension
    // and *present.begin() exists. A lone 07.yaml in secret makes case 07 and yields two breaches,
    // for 07.in and 07.ans, each saying the case has .yaml.
    for (const auto& [name, present] : cases) {
        std::string base = "data/" + kind + "/" + name;
        for (const auto& e : needed)
            if (!present.count(e)) c.breach(base + e, "missing (the case has " + *present.begin() + ")");
        if (present.count(".interaction"))
            for (const char* e : {".in.download", ".ans.download"})
                if (!present.count(e)) c.breach(base + e, "missing: a sample with an .interaction needs it");
    }
}

// needed decides only whether the folder may be absent; a folder that exists is checked either
// way. single limits it to one source. Anything but a regular .cpp file, a subfolder included, is
// a breach and does not count as a program.
void check_programs(rule_checker& c, const std::string& folder, bool needed, bool single) {
    fs::path dir = c.root / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        if (needed) c.breach(folder, "no such folder");
        return;
    }
    size_t sources = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".cpp") {
            ++sources;
        } else {
            c.breach(c.rel(entry.path()), "only single .cpp programs are handled here");
        }
    }
    if (sources == 0) c.breach(folder, "no program");
    if (single && sources > 1) c.breach(folder, "one program: one .cpp file");
}

} // namespace

// Works line by line on the text instead of loading and re-emitting the YAML, so comments and key
// order survive. out is filled as the lines are read, so after a false return it holds only part
// of the text and must not be used.
bool with_time_limit(const std::string& yaml, double limit, std::string& out, std::string& why) {
    char number[32];
    // Whole limits keep one decimal: 2 is written as 2.0, and 1.5 as 1.5.
    std::snprintf(number, sizeof number, limit == std::floor(limit) ? "%.1f" : "%g", limit);
    std::istringstream in(yaml);
    std::string line;
    bool added = false;
    out.clear();
    while (std::getline(in, line)) {
        // Only a limits: key in the first column counts. Anything but blanks after the colon, such
        // as {memory: 512} or a comment, is refused, because the new line is put directly below as
        // the block's first entry.
        if (line.rfind("limits:", 0) == 0) {
            if (line.find_first_not_of(" \t", 7) != std::string::npos) {
                why = "problem.yaml: limits is not a block of its own lines; cannot add time_limit to it";
                return false;
            }
            out += line + "\n  time_limit: " + number + "\n";
            added = true;
            continue;
        }
        // Looks anywhere in the line, since the key is normally indented inside its block. This
        // can still return false after time_limit was added above, when the block turns out to
        // hold one further down.
        if (line.find("time_limit:") != std::string::npos && line.find("time_limit_to_tle") == std::string::npos) {
            why = "problem.yaml already gives a time_limit";
            return false;
        }
        out += line + "\n";
    }
    // Every line copied above ends in a newline, even if the input's last one did not, so the new
    // block starts in the first column.
    if (!added) out += std::string("limits:\n  time_limit: ") + number + "\n";
    return true;
}

std::vector<std::string> package_rule_breaches(const std::string& folder, bool time_limit_needed) {
    rule_checker c;
    // A path such as "pkg/" has an empty filename after normalising; taking the parent path gives
    // "pkg", from which the package name is read.
    c.root = fs::path(folder).lexically_normal();
    if (c.root.filename().empty()) c.root = c.root.parent_path();
    std::error_code ec;
    if (!fs::is_directory(c.root, ec)) return {folder + ": no such folder"};
    std::string slug = c.root.filename().string();
    if (!valid_package_name(slug))
        c.breach(slug, "a package folder's name is only a-z and 0-9");

    check_names_and_text(c, exempt_from_text_rules);
    static const std::set<std::string> top = {"problem.yaml", "statement", "data", "generators", "submissions",
                                              "input_validators", "output_validator"};
    for (const auto& entry : fs::directory_iterator(c.root))
        if (!top.count(entry.path().filename().string())) c.breach(c.rel(entry.path()), "not part of a package");

    // spec outlives the load on purpose: the statement, case and validator checks below read its
    // name and interactive. When problem.yaml is absent or cannot be loaded they run with whatever
    // spec holds by then, so one call still reports breaches from the other parts of the package.
    problem_spec spec;
    if (!fs::is_regular_file(c.root / "problem.yaml", ec)) {
        c.breach("problem.yaml", "no such file");
    } else {
        try {
            load_problem_yaml((c.root / "problem.yaml").string(), "problem.yaml", spec);
            if (time_limit_needed && !spec.time_limit)
                c.breach("problem.yaml", "no limits.time_limit: a contest system would take its own default "
                                         "(1 s), not the limit the package was checked with");
        } catch (const input_error& e) {
            c.breaches.push_back(e.message);
        }
        check_statement(c, "statement/problem.en.tex", spec.name, spec.interactive);
    }
    std::error_code dir_ec;
    if (fs::is_directory(c.root / "data", dir_ec)) {
        static const std::set<std::string> kinds = {"sample", "secret", "invalid_input", "valid_output", "invalid_output"};
        for (const auto& entry : fs::directory_iterator(c.root / "data"))
            if (!kinds.count(entry.path().filename().string())) c.breach(c.rel(entry.path()), "not a folder of test data");
    }
    for (const char* kind : {"sample", "secret", "invalid_input", "valid_output", "invalid_output"})
        check_cases(c, kind, spec.interactive);
    check_programs(c, "input_validators", true, false);
    // The output validator is required only for an interactive problem, but when the folder exists
    // it must hold exactly one program in either case.
    check_programs(c, "output_validator", spec.interactive, true);
    // Called for the breaches it adds; the submissions it returns are not needed here.
    read_package_submissions(c.root.string(), c.breaches);
    check_portable_submissions(c);
    check_identical_inputs(c);
    return c.breaches;
}

} // namespace problemset

// The static rules of the package format, checked on a package folder the way
// an independent verifier would: any breach is a failure, since the systems'
// verifiers treat a warning as one too.
#include "model/files.h"
#include "model/package_format.h"
#include "model/portable_source.h"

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

struct rule_checker {
    fs::path root;
    std::vector<std::string> breaches;

    void breach(const std::string& path, const std::string& what) { breaches.push_back(path + ": " + what); }
    std::string rel(const fs::path& p) const { return p.lexically_relative(root).generic_string(); }
};

// The first fault of a text file: a byte order mark, bytes that are not
// UTF-8, a CR, no line feed at the end. Empty when it has none.
std::string text_fault(const std::string& bytes) {
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return "starts with a byte order mark";
    size_t line = 1;
    for (size_t i = 0; i < bytes.size();) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r') return "line " + std::to_string(line) + " ends with CR LF (LF only)";
        if (c == '\n') ++line;
        size_t extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
        if (extra == 9 || i + extra >= bytes.size()) return "line " + std::to_string(line) + ": not UTF-8";
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 2) return "line " + std::to_string(line) + ": not UTF-8";
        i += extra + 1;
    }
    if (!bytes.empty() && bytes.back() != '\n') return "no line feed at the end";
    return "";
}

// Files whose bytes are the point of the case: invalid inputs and the outputs
// judged are faulty on purpose and are not held to the text rules.
bool exempt_from_text_rules(const std::string& rel) {
    auto ends = [&](const std::string& e) { return rel.size() >= e.size() && rel.compare(rel.size() - e.size(), e.size(), e) == 0; };
    return (rel.rfind("data/invalid_input/", 0) == 0 && ends(".in")) ||
           ((rel.rfind("data/valid_output/", 0) == 0 || rel.rfind("data/invalid_output/", 0) == 0) && ends(".out"));
}

bool alphanumeric(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

// ^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$, the format's rule for every file and
// folder name, tested by hand: short and plain, and free of <regex>.
bool valid_entry_name(const std::string& name) {
    if (name.empty() || name.size() > 255) return false;
    if (!alphanumeric(name[0]) && name[0] != '_') return false;
    return std::all_of(name.begin() + 1, name.end(),
                       [](char ch) { return alphanumeric(ch) || ch == '_' || ch == '.' || ch == '-'; });
}

// ^[a-z0-9]+$, the rule for a package folder's name.
bool valid_package_name(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
    });
}

void check_names_and_text(rule_checker& c) {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::recursive_directory_iterator(c.root)) entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    for (const fs::path& path : entries) {
        std::string rel = c.rel(path);
        if (!valid_entry_name(path.filename().string()))
            c.breach(rel, "the name breaks ^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$");
        if (fs::is_symlink(path)) {
            c.breach(rel, "a symbolic link");
        } else if (fs::is_regular_file(path) && !exempt_from_text_rules(rel)) {
            std::string fault = text_fault(read_whole(path.string()).value_or(""));
            if (!fault.empty()) c.breach(rel, fault);
        } else if (!fs::is_regular_file(path) && !fs::is_directory(path)) {
            c.breach(rel, "neither a file nor a folder");
        }
    }
}

void check_statement(rule_checker& c, const problem_spec& spec) {
    std::string path = "statement/problem.en.tex";
    auto text = read_whole((c.root / path).string());
    if (!text) {
        c.breach(path, "no such file");
        return;
    }
    std::string first = text->substr(0, text->find('\n'));
    if (first != "\\problemname{" + spec.name + "}")
        c.breach(path, "the first line must be \\problemname{" + spec.name + "} (the name of problem.yaml), not " + first);
    std::vector<std::string> needed = {"Input", "Output"};
    if (spec.interactive) needed.push_back("Interaction");
    for (const auto& env : needed)
        if (text->find("\\begin{" + env + "}") == std::string::npos || text->find("\\end{" + env + "}") == std::string::npos)
            c.breach(path, "no \\begin{" + env + "} ... \\end{" + env + "}");
    for (const char* whole : {"\\documentclass", "\\begin{document}"})
        if (text->find(whole) != std::string::npos) c.breach(path, std::string("holds ") + whole + ": the body only");
}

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
    if (!fs::is_directory(dir, ec)) {
        if (kind == "secret") c.breach("data/secret", "no such folder (the judged test cases)");
        return;
    }
    bool outputs = kind == "valid_output" || kind == "invalid_output";
    if (outputs && interactive) c.breach("data/" + kind, "an interactive problem has no output cases");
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
        if (extension == ".interaction") {
            std::istringstream lines(read_whole(entry.path().string()).value_or(""));
            int number = 0;
            for (std::string line; std::getline(lines, line);) {
                ++number;
                if (line.empty() || (line[0] != '<' && line[0] != '>'))
                    c.breach(rel, "line " + std::to_string(number) + " starts with neither < nor >");
            }
        }
    }
    if (kind == "secret" && cases.empty()) c.breach("data/secret", "no test case");
    for (const auto& [name, present] : cases) {
        std::string base = "data/" + kind + "/" + name;
        for (const auto& e : needed)
            if (!present.count(e)) c.breach(base + e, "missing (the case has " + *present.begin() + ")");
        if (present.count(".interaction"))
            for (const char* e : {".in.download", ".ans.download"})
                if (!present.count(e)) c.breach(base + e, "missing: a sample with an .interaction needs it");
    }
}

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

// Every submission compiles on any contest system: standard C++ only,
// platform code behind a guard.
void check_submission_sources(rule_checker& c) {
    fs::path dir = c.root / "submissions";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    std::vector<fs::path> sources;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".cpp") sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    for (const auto& source : sources)
        for (const auto& breach : portability_breaches(read_whole(source.string()).value_or("")))
            c.breach(c.rel(source), breach);
}

// A test case whose input repeats another's byte for byte, a sample's
// included, judges nothing new; verifiers warn about it.
void check_identical_inputs(rule_checker& c) {
    std::vector<fs::path> inputs; // the samples, then the secret cases, each by name
    for (const char* kind : {"sample", "secret"}) {
        fs::path dir = c.root / "data" / kind;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<fs::path> of_kind;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file() && entry.path().extension() == ".in") of_kind.push_back(entry.path());
        std::sort(of_kind.begin(), of_kind.end());
        inputs.insert(inputs.end(), of_kind.begin(), of_kind.end());
    }
    std::vector<std::string> paths;
    for (const auto& input : inputs) paths.push_back(input.string());
    for (const auto& repeat : repeated_files(paths))
        c.breach(c.rel(inputs[repeat.index]), "byte-identical to " + c.rel(inputs[repeat.first]));
}

} // namespace

bool with_time_limit(const std::string& yaml, double limit, std::string& out, std::string& why) {
    char number[32];
    std::snprintf(number, sizeof number, limit == std::floor(limit) ? "%.1f" : "%g", limit);
    std::istringstream in(yaml);
    std::string line;
    bool added = false;
    out.clear();
    while (std::getline(in, line)) {
        if (line.rfind("limits:", 0) == 0) {
            if (line.find_first_not_of(" \t", 7) != std::string::npos) {
                why = "problem.yaml: limits is not a block of its own lines; cannot add time_limit to it";
                return false;
            }
            out += line + "\n  time_limit: " + number + "\n";
            added = true;
            continue;
        }
        if (line.find("time_limit:") != std::string::npos && line.find("time_limit_to_tle") == std::string::npos) {
            why = "problem.yaml already gives a time_limit";
            return false;
        }
        out += line + "\n";
    }
    if (!added) out += std::string("limits:\n  time_limit: ") + number + "\n";
    return true;
}

std::vector<std::string> package_rule_breaches(const std::string& folder, bool time_limit_needed) {
    rule_checker c;
    c.root = fs::path(folder).lexically_normal();
    if (c.root.filename().empty()) c.root = c.root.parent_path();
    std::error_code ec;
    if (!fs::is_directory(c.root, ec)) return {folder + ": no such folder"};
    std::string slug = c.root.filename().string();
    if (!valid_package_name(slug))
        c.breach(slug, "a package folder's name is only a-z and 0-9");

    check_names_and_text(c);
    static const std::set<std::string> top = {"problem.yaml", "statement", "data", "generators", "submissions",
                                              "input_validators", "output_validator"};
    for (const auto& entry : fs::directory_iterator(c.root))
        if (!top.count(entry.path().filename().string())) c.breach(c.rel(entry.path()), "not part of a package");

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
        check_statement(c, spec);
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
    check_programs(c, "output_validator", spec.interactive, true);
    read_package_submissions(c.root.string(), c.breaches);
    check_submission_sources(c);
    check_identical_inputs(c);
    return c.breaches;
}

} // namespace problemset

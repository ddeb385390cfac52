// The static rules that every version of the package format shares, for the
// checks of each version (package_rules.cpp, legacy_rules.cpp).
#include "model/rule_checker.h"

#include "model/files.h"
#include "model/portable_source.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace problemset {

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

namespace {

bool alphanumeric(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

} // namespace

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

void check_names_and_text(rule_checker& c, bool (*exempt_from_text_rules)(const std::string& rel)) {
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

void check_statement(rule_checker& c, const std::string& path, const std::string& name, bool interactive) {
    auto text = read_whole((c.root / path).string());
    if (!text) {
        c.breach(path, "no such file");
        return;
    }
    std::string first = text->substr(0, text->find('\n'));
    if (first != "\\problemname{" + name + "}")
        c.breach(path, "the first line must be \\problemname{" + name + "} (the name of problem.yaml), not " + first);
    std::vector<std::string> needed = {"Input", "Output"};
    if (interactive) needed.push_back("Interaction");
    for (const auto& env : needed)
        if (text->find("\\begin{" + env + "}") == std::string::npos || text->find("\\end{" + env + "}") == std::string::npos)
            c.breach(path, "no \\begin{" + env + "} ... \\end{" + env + "}");
    for (const char* whole : {"\\documentclass", "\\begin{document}"})
        if (text->find(whole) != std::string::npos) c.breach(path, std::string("holds ") + whole + ": the body only");
}

void check_interaction_lines(rule_checker& c, const fs::path& file) {
    std::istringstream lines(read_whole(file.string()).value_or(""));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.empty() || (line[0] != '<' && line[0] != '>'))
            c.breach(c.rel(file), "line " + std::to_string(number) + " starts with neither < nor >");
    }
}

// Every submission compiles on any contest system: standard C++ only,
// platform code behind a guard.
void check_portable_submissions(rule_checker& c) {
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

} // namespace problemset

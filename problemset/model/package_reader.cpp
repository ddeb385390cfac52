// Any package of the 2025-09 version, read whole and run not at all: its
// top level, its statements, then each of its pieces (problem.yaml, data/, the
// programs, submissions/) in a file of its own, and the globs of
// submissions.yaml.
#include "model/package_reader_parts.h"
#include "model/rule_checker.h"

#include <map>
#include <regex>
#include <set>
#include <string_view>

namespace fs = std::filesystem;

namespace problemset {

namespace {

// The top level: what the format knows, and the names its earlier versions
// gave some of it (a package still using one is read as if it were absent,
// so the new name is what a setter needs to hear).
void read_top_level(package_model& model) {
    static const std::set<std::string> known = {
        "problem.yaml",     "statement",        "attachments",      "solution",          "data",
        "generators",       "include",          "submissions",      "input_validators",  "static_validator",
        "output_validator", "input_visualizer", "output_visualizer"};
    static const std::map<std::string, std::string> renamed = {
        {"problem_statement", "statement/"},
        {"output_validators", "output_validator/ (one program, singular)"},
        {"input_format_validators", "input_validators/"}};
    for (const auto& entry : present_entries(model.folder, "", nullptr, model.findings)) {
        const std::string name = entry.path().filename().string();
        if (known.count(name)) continue;
        if (auto now = renamed.find(name); now != renamed.end())
            add_finding(model, finding_level::error, name, "renamed " + now->second + " in the 2025-09 version: not read");
        else
            add_finding(model, finding_level::warning, name, "not in the format's layout: ignored");
    }
}

// attachments/ holds files for solvers; its only folder is templates/, of
// one folder per language code (or default).
void read_attachments(package_model& model) {
    const fs::path dir = fs::path(model.folder) / "attachments";
    for (const auto& entry : present_entries(dir, "attachments", nullptr, model.findings)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory()) continue;
        if (name != "templates") {
            add_finding(model, finding_level::error, "attachments/" + name, "attachments/ holds files, and no folder but templates/");
            continue;
        }
        for (const auto& lang : present_entries(entry.path(), "attachments/templates", nullptr, model.findings))
            if (!lang.is_directory())
                add_finding(model, finding_level::error, "attachments/templates/" + lang.path().filename().string(),
                            "templates/ holds one folder per language code (or default)");
    }
}

void read_statements(package_model& model) {
    static const std::regex statement_name(R"(problem\.([a-z]{2,3}(-[A-Z]{2})?)\.(tex|md|pdf))");
    const fs::path dir = fs::path(model.folder) / "statement";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        add_finding(model, finding_level::error, "statement", "no such folder: the format requires statement/problem.<language>.{tex,md,pdf}");
        return;
    }
    for (const auto& entry : present_entries(dir, "statement", nullptr, model.findings)) {
        const std::string name = entry.path().filename().string();
        std::smatch m;
        if (!entry.is_regular_file() || !std::regex_match(name, m, statement_name)) continue;
        const std::string lang = m[1];
        if (model.statements.count(lang))
            add_finding(model, finding_level::error, "statement/" + name, "a second statement in " + lang + " (besides " +
                                                                     model.statements[lang] + "): one per language");
        else
            model.statements[lang] = "statement/" + name;
    }
    if (model.statements.empty()) {
        add_finding(model, finding_level::error, "statement", "holds no problem.<language>.tex, .md or .pdf");
        return;
    }
    if (model.names.empty()) return;
    const std::string name_at = "problem.yaml:" + std::to_string(model.key_lines["name"]);
    for (const auto& [lang, name] : model.names)
        if (!model.statements.count(lang)) add_finding(model, finding_level::error, name_at, "name in " + lang + " has no statement in " + lang);
    for (const auto& [lang, shown] : model.statements)
        if (!model.names.count(lang)) add_finding(model, finding_level::error, shown, "problem.yaml gives the problem no name in " + lang);
}

// A map of input_validator_args keyed by a name no validator has would give
// its arguments to nobody.
void check_validator_arg_names(package_model& model) {
    std::set<std::string> warned;
    for (const auto& c : model.cases) {
        if (!c.settings.input_validator_args_by_validator) continue;
        for (const auto& [key, args] : c.settings.input_validator_args_by_name) {
            bool named = false;
            for (const auto& v : model.input_validators)
                named = named || validator_name_matches(key, fs::path(v.path).filename().string());
            if (!named && warned.insert(key).second)
                add_finding(model, finding_level::warning, "data/" + c.name,
                    "input_validator_args names " + key + ", which is no input validator's name");
        }
    }
}

// The alternatives of PATTERN's first {a,b}, each with the rest expanded
// too; a '{' without its '}' is a plain character.
std::vector<std::string> brace_expansions(const std::string& pattern) {
    const size_t open = pattern.find('{');
    if (open == std::string::npos) return {pattern};
    std::vector<std::string> alternatives{""};
    int depth = 0;
    size_t close = std::string::npos;
    for (size_t i = open + 1; i < pattern.size() && close == std::string::npos; ++i) {
        const char c = pattern[i];
        if (c == '}' && depth == 0) close = i;
        else if (c == ',' && depth == 0) alternatives.emplace_back();
        else {
            depth += c == '{' ? 1 : c == '}' ? -1 : 0;
            alternatives.back() += c;
        }
    }
    if (close == std::string::npos) {
        std::vector<std::string> rest = brace_expansions(pattern.substr(open + 1));
        for (auto& r : rest) r = pattern.substr(0, open + 1) + r;
        return rest;
    }
    std::vector<std::string> out;
    for (const auto& alternative : alternatives)
        for (const auto& rest : brace_expansions(alternative + pattern.substr(close + 1)))
            out.push_back(pattern.substr(0, open) + rest);
    return out;
}

// '*' takes any run of characters but '/'; every other character itself.
bool star_match(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return text.empty();
    if (pattern[0] != '*') return !text.empty() && text[0] == pattern[0] && star_match(pattern.substr(1), text.substr(1));
    for (size_t i = 0;; ++i) {
        if (star_match(pattern.substr(1), text.substr(i))) return true;
        if (i == text.size() || text[i] == '/') return false;
    }
}

} // namespace

bool format_glob_match(const std::string& pattern, const std::string& text) {
    for (const auto& plain : brace_expansions(pattern))
        if (star_match(plain, text)) return true;
    return false;
}

bool format_path_match(const std::string& pattern, const std::string& path) {
    for (size_t end = path.find('/'); end != std::string::npos; end = path.find('/', end + 1))
        if (format_glob_match(pattern, path.substr(0, end))) return true;
    return format_glob_match(pattern, path);
}

package_model read_package(const std::string& folder) {
    package_model model;
    fs::path root = fs::absolute(folder).lexically_normal();
    if (root.filename().empty()) root = root.parent_path();
    model.folder = root.string();
    model.slug = root.filename().string();
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        add_finding(model, finding_level::refusal, folder, "no such folder");
        return model;
    }
    if (!valid_package_name(model.slug))
        add_finding(model, finding_level::warning, model.slug, "a package folder's name is only a-z and 0-9");
    // The readers check each node's kind before they look into it; a fault
    // of the package that slips past them is still a finding, never a throw.
    try {
        read_problem_yaml((root / "problem.yaml").string(), "problem.yaml", model);
        if (model.refused()) return model;
        read_top_level(model);
        read_statements(model);
        read_attachments(model);
        read_package_data(model);
        read_package_programs(model);
        read_package_submission_rules(model);
        check_validator_arg_names(model);
    } catch (const YAML::Exception& e) {
        add_finding(model, finding_level::refusal, folder, "could not be read: " + e.msg);
    } catch (const fs::filesystem_error& e) {
        add_finding(model, finding_level::refusal, folder, std::string("could not be read: ") + e.what());
    }
    return model;
}

} // namespace problemset

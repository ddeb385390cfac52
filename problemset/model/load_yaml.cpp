// Our problem folders' problem.yaml, submissions.yaml and test settings, read
// strictly: unknown keys, wrong types and missing required keys are errors
// naming the file and the line. problem.yaml goes through the package
// reader, the one reader of it, with this tool's own limits on top.
#include "model/package_reader.h"
#include "model/problem_spec.h"
#include "model/text_lines.h"

#include <fstream>
#include <set>
#include <sstream>
#include <yaml-cpp/yaml.h>

namespace problemset {

namespace {

int line_of(const YAML::Node& node) { return node.Mark().line + 1; }

// Returns the value as written, without converting it: 1e-6 stays the text "1e-6". A key with
// nothing after it is null, not a scalar, and is refused, while a quoted empty string passes.
std::string scalar(const YAML::Node& node, const std::string& shown, const std::string& key) {
    if (!node.IsScalar()) fail(shown, line_of(node), key + " must be a plain value");
    return node.Scalar();
}

// An empty file loads as a null node, so it is refused here too; an explicit {} passes.
void require_map(const YAML::Node& node, const std::string& shown, const std::string& what) {
    if (!node.IsMap()) fail(shown, line_of(node), what + " must be a mapping");
}

YAML::Node load_yaml_file(const std::string& path, const std::string& shown) {
    try {
        return YAML::LoadFile(path);
    } catch (const YAML::BadFile&) {
        // BadFile derives from YAML::Exception, so this handler must stand before the general one.
        // Nothing was parsed, hence no line in the message.
        throw input_error{shown + ": cannot be read"};
    } catch (const YAML::Exception& e) {
        // The function has no return after this call, so it relies on fail not returning.
        fail(shown, e.mark.line + 1, e.msg);
    }
}

// The comment line just above line `line` (1-based) of the raw text, without '#'.
std::string comment_above(const std::vector<std::string>& lines, int line) {
    if (line < 2 || line - 2 >= static_cast<int>(lines.size())) return "";
    std::string text = lines[line - 2];
    size_t start = text.find_first_not_of(" \t");
    // A blank line in between cuts the comment off, and of a block of several comment lines only
    // the lowest is taken.
    if (start == std::string::npos || text[start] != '#') return "";
    return trimmed(std::string_view(text).substr(start + 1));
}

// Keeps the order of the file and any repeated verdict.
std::vector<verdict> verdict_list(const YAML::Node& node, const std::string& shown, const std::string& key) {
    if (!node.IsSequence() || node.size() == 0)
        fail(shown, line_of(node), key + " must be a non-empty list of AC, WA, TLE, RTE");
    std::vector<verdict> list;
    for (const auto& item : node) {
        // A nested list or map has no plain text to parse, so it counts as unknown and is shown as
        // '?'.
        auto v = item.IsScalar() ? parse_verdict(item.Scalar()) : std::nullopt;
        if (!v) fail(shown, line_of(item), key + ": unknown verdict '" + (item.IsScalar() ? item.Scalar() : "?") + "'");
        list.push_back(*v);
    }
    return list;
}

} // namespace

void load_problem_yaml(const std::string& path, const std::string& shown, problem_spec& spec) {
    package_model model;
    read_problem_yaml(path, shown, model);
    // The first refusal or error ends the load; warnings are passed over without a word.
    for (const finding& f : model.findings)
        if (f.level != finding_level::warning) throw input_error{finding_text(f)};
    auto line_of_key = [&](const std::string& key) {
        auto found = model.key_lines.find(key);
        return found == model.key_lines.end() ? 1 : found->second;
    };
    // Our problem folders, on top of the format: only what the check
    // honours. A key it would read and then not act on (an output limit, a
    // constant, a language list) would let a problem promise what no run
    // keeps.
    static const std::set<std::string> honoured = {
        "problem_format_version", "type", "name", "uuid", "license", "rights_owner", "credits", "source", "limits",
        "limits.memory", "limits.time_limit", "limits.time_resolution", "limits.time_multipliers",
        "limits.time_multipliers.ac_to_time_limit", "limits.time_multipliers.time_limit_to_tle"};
    // The map is sorted by key, so of several unwelcome keys the first by name is reported, not
    // the first in the file. Nested keys are dotted and each needs its own entry in the set,
    // except those under credits, which pass by prefix.
    for (const auto& [key, line] : model.key_lines)
        if (!honoured.count(key) && key.rfind("credits.", 0) != 0)
            fail(shown, line, "key " + key + " is one the check does not honour in a problem folder");
    if (model.multi_pass) fail(shown, line_of_key("type"), "type must be interactive or pass-fail: the check runs no multi-pass problem");
    if (model.names.size() != 1 || !model.names.count("en"))
        fail(shown, line_of_key("name"), "name must be one English name (the statements are problem.en.tex)");
    // 36 characters are 32 hex digits and four hyphens, in groups of 8-4-4-4-12, which puts the
    // hyphens at 8, 13, 18 and 23. The loop stops at the first character that does not fit.
    // Version digits are not looked at.
    bool lower_uuid = model.uuid.size() == 36;
    for (size_t i = 0; lower_uuid && i < model.uuid.size(); ++i) {
        const char c = model.uuid[i];
        lower_uuid = (i == 8 || i == 13 || i == 18 || i == 23) ? c == '-' : (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    }
    if (!lower_uuid) fail(shown, line_of_key("uuid"), "uuid is not a lower-case UUID: " + model.uuid);
    spec.name = model.name;
    spec.uuid = model.uuid;
    spec.interactive = model.interactive;
    spec.memory_mib = model.memory_mib;
    spec.ac_to_time_limit = model.ac_to_time_limit;
    spec.time_limit_to_tle = model.time_limit_to_tle;
    spec.time_resolution = model.time_resolution;
    spec.time_limit = model.time_limit;
}

// Only checks the file: the description must be a plain value, but it is not handed back.
void load_case_yaml(const std::string& path, const std::string& shown) {
    YAML::Node root = load_yaml_file(path, shown);
    require_map(root, shown, "a test case's description file");
    for (const auto& entry : root) {
        std::string key = entry.first.as<std::string>();
        if (key != "description") fail(shown, line_of(entry.first), "unknown key '" + key + "' (only description)");
        scalar(entry.second, shown, key);
    }
}

// Without the key, args keeps what the caller passed in.
void load_test_group_yaml(const std::string& path, const std::string& shown, std::vector<std::string>& args) {
    YAML::Node root = load_yaml_file(path, shown);
    require_map(root, shown, "test_group.yaml");
    for (const auto& entry : root) {
        std::string key = scalar(entry.first, shown, "a key");
        if (key != "output_validator_args")
            fail(shown, line_of(entry.first), "unknown key '" + key + "' (only output_validator_args)");
        if (!entry.second.IsSequence()) fail(shown, line_of(entry.second), "output_validator_args must be a list of words");
        // The list replaces the caller's arguments whole instead of adding to them, so an empty
        // list removes them.
        args.clear();
        for (const auto& word : entry.second) args.push_back(scalar(word, shown, "output_validator_args"));
    }
}

// Looks up by the first folder alone: "secret/g1/05" is found under "secret", and a name without a
// slash is used whole. The result refers into spec, so it must not outlive it; the empty list is
// static so that a reference to it stays valid.
const std::vector<std::string>& validator_args_of(const problem_spec& spec, const std::string& test_case) {
    static const std::vector<std::string> none;
    auto found = spec.output_validator_args.find(test_case.substr(0, test_case.find('/')));
    return found == spec.output_validator_args.end() ? none : found->second;
}

// Appends to spec.submissions in the order of the file.
void load_submissions_yaml(const std::string& path, const std::string& shown, problem_spec& spec) {
    YAML::Node root = load_yaml_file(path, shown);
    // The parser drops comments, so the file is read a second time as raw lines for comment_above.
    std::vector<std::string> lines;
    {
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    if (!root.IsMap() || root.size() == 0) fail(shown, 1, "must map program names to expectations");
    // Lives for one call, so it catches a program repeated in this file, not one already in spec.
    std::set<std::string> seen;
    try {
        for (const auto& entry : root) {
            submission_spec sub;
            sub.program = scalar(entry.first, shown, "a program name");
            sub.line = line_of(entry.first);
            if (!seen.insert(sub.program).second) fail(shown, sub.line, sub.program + " given twice");
            const YAML::Node& rules = entry.second;
            // Any one of the three keys is enough, but a program with none is refused.
            if (!rules.IsMap() || rules.size() == 0)
                fail(shown, line_of(rules), sub.program + ": expected permitted, required and/or message");
            for (const auto& rule : rules) {
                std::string key = scalar(rule.first, shown, "a key");
                if (key == "permitted") {
                    sub.expected.permitted = verdict_list(rule.second, shown, key);
                } else if (key == "required") {
                    sub.expected.required = verdict_list(rule.second, shown, key);
                } else if (key == "message") {
                    sub.expected.message = scalar(rule.second, shown, key);
                    // A quoted empty string gets through scalar, so it has to be caught here.
                    if (sub.expected.message.empty()) fail(shown, line_of(rule.second), "message is empty");
                } else {
                    fail(shown, line_of(rule.first), sub.program + ": unknown key " + key);
                }
            }
            sub.expected.comment = comment_above(lines, sub.line);
            spec.submissions.push_back(std::move(sub));
        }
    } catch (const YAML::Exception& e) {
        // Parse errors were already reported by load_yaml_file; this covers what yaml-cpp throws
        // while the nodes are walked.
        fail(shown, e.mark.line + 1, e.msg);
    }
}

} // namespace problemset

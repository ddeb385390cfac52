// problem.yaml and submissions.yaml, read strictly: unknown keys, wrong types
// and missing required keys are errors naming the file and the line.
#include "model/problem_spec.h"
#include "model/text_lines.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <yaml-cpp/yaml.h>

namespace problemset {

namespace {

int line_of(const YAML::Node& node) { return node.Mark().line + 1; }

std::string scalar(const YAML::Node& node, const std::string& shown, const std::string& key) {
    if (!node.IsScalar()) fail(shown, line_of(node), key + " must be a plain value");
    return node.Scalar();
}

double positive_number(const YAML::Node& node, const std::string& shown, const std::string& key) {
    std::string text = scalar(node, shown, key);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0)
        fail(shown, line_of(node), key + " must be a positive number, not '" + text + "'");
    return value;
}

uint64_t positive_integer(const YAML::Node& node, const std::string& shown, const std::string& key) {
    std::string text = scalar(node, shown, key);
    bool digits = !text.empty() && text.size() <= 12;
    for (char c : text) digits = digits && c >= '0' && c <= '9';
    if (!digits || std::strtoull(text.c_str(), nullptr, 10) == 0)
        fail(shown, line_of(node), key + " must be a positive integer, not '" + text + "'");
    return std::strtoull(text.c_str(), nullptr, 10);
}

void require_map(const YAML::Node& node, const std::string& shown, const std::string& what) {
    if (!node.IsMap()) fail(shown, line_of(node), what + " must be a mapping");
}

YAML::Node load_yaml_file(const std::string& path, const std::string& shown) {
    try {
        return YAML::LoadFile(path);
    } catch (const YAML::BadFile&) {
        throw input_error{shown + ": cannot be read"};
    } catch (const YAML::Exception& e) {
        fail(shown, e.mark.line + 1, e.msg);
    }
}

void read_limits(const YAML::Node& limits, const std::string& shown, problem_spec& spec) {
    require_map(limits, shown, "limits");
    for (const auto& entry : limits) {
        std::string key = scalar(entry.first, shown, "a key");
        const YAML::Node& value = entry.second;
        if (key == "memory") {
            spec.memory_mib = positive_integer(value, shown, "limits.memory");
        } else if (key == "time_resolution") {
            spec.time_resolution = positive_number(value, shown, "limits.time_resolution");
        } else if (key == "time_limit") {
            spec.time_limit = positive_number(value, shown, "limits.time_limit");
        } else if (key == "time_multipliers") {
            require_map(value, shown, "limits.time_multipliers");
            for (const auto& m : value) {
                std::string name = scalar(m.first, shown, "a key");
                if (name == "ac_to_time_limit") {
                    spec.ac_to_time_limit = positive_number(m.second, shown, "ac_to_time_limit");
                } else if (name == "time_limit_to_tle") {
                    spec.time_limit_to_tle = positive_number(m.second, shown, "time_limit_to_tle");
                } else {
                    fail(shown, line_of(m.first), "unknown key limits.time_multipliers." + name);
                }
            }
        } else {
            fail(shown, line_of(entry.first), "unknown key limits." + key);
        }
    }
}

void read_credits(const YAML::Node& credits, const std::string& shown) {
    if (credits.IsScalar()) return; // a single author
    require_map(credits, shown, "credits");
    static const std::set<std::string> known = {"authors", "contributors", "testers", "translators",
                                                "packagers", "acknowledgements"};
    for (const auto& entry : credits) {
        std::string key = scalar(entry.first, shown, "a key");
        if (!known.count(key)) fail(shown, line_of(entry.first), "unknown key credits." + key);
    }
}

// The comment line just above line `line` (1-based) of the raw text, without '#'.
std::string comment_above(const std::vector<std::string>& lines, int line) {
    if (line < 2 || line - 2 >= static_cast<int>(lines.size())) return "";
    std::string text = lines[line - 2];
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos || text[start] != '#') return "";
    return trimmed(std::string_view(text).substr(start + 1));
}

std::vector<verdict> verdict_list(const YAML::Node& node, const std::string& shown, const std::string& key) {
    if (!node.IsSequence() || node.size() == 0)
        fail(shown, line_of(node), key + " must be a non-empty list of AC, WA, TLE, RTE");
    std::vector<verdict> list;
    for (const auto& item : node) {
        auto v = item.IsScalar() ? parse_verdict(item.Scalar()) : std::nullopt;
        if (!v) fail(shown, line_of(item), key + ": unknown verdict '" + (item.IsScalar() ? item.Scalar() : "?") + "'");
        list.push_back(*v);
    }
    return list;
}

} // namespace

void load_problem_yaml(const std::string& path, const std::string& shown, problem_spec& spec) {
    YAML::Node root = load_yaml_file(path, shown);
    if (!root.IsMap()) fail(shown, root.IsDefined() && !root.IsNull() ? line_of(root) : 1, "must be a mapping of keys");
    static const std::set<std::string> licenses = {"unknown", "public domain", "cc0", "cc by", "cc by-sa",
                                                   "educational", "permission"};
    std::set<std::string> seen;
    std::string license = "unknown";
    try {
        for (const auto& entry : root) {
            std::string key = scalar(entry.first, shown, "a key");
            const YAML::Node& value = entry.second;
            if (!seen.insert(key).second) fail(shown, line_of(entry.first), "key " + key + " given twice");
            if (key == "problem_format_version") {
                if (scalar(value, shown, key) != "2025-09")
                    fail(shown, line_of(value), "problem_format_version must be 2025-09, not " + value.Scalar());
            } else if (key == "type") {
                std::string type = scalar(value, shown, key);
                if (type == "interactive") {
                    spec.interactive = true;
                } else if (type != "pass-fail") {
                    fail(shown, line_of(value), "type must be interactive or pass-fail, not " + type);
                }
            } else if (key == "name") {
                spec.name = scalar(value, shown, key);
                if (spec.name.empty()) fail(shown, line_of(value), "name is empty");
            } else if (key == "uuid") {
                std::string uuid = scalar(value, shown, key);
                bool ok = uuid.size() == 36;
                for (size_t i = 0; ok && i < uuid.size(); ++i) {
                    char c = uuid[i];
                    ok = (i == 8 || i == 13 || i == 18 || i == 23) ? c == '-'
                                                                   : (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                }
                if (!ok) fail(shown, line_of(value), "uuid is not a lower-case UUID: " + uuid);
                spec.uuid = uuid;
            } else if (key == "license") {
                license = scalar(value, shown, key);
                if (!licenses.count(license)) fail(shown, line_of(value), "unknown license " + license);
            } else if (key == "rights_owner") {
                scalar(value, shown, key);
            } else if (key == "credits") {
                read_credits(value, shown);
            } else if (key == "source") {
                if (!value.IsScalar() && !value.IsMap()) fail(shown, line_of(value), "source must be a value or a mapping");
            } else if (key == "limits") {
                read_limits(value, shown, spec);
            } else {
                fail(shown, line_of(entry.first), "unknown key " + key);
            }
        }
    } catch (const YAML::Exception& e) {
        fail(shown, e.mark.line + 1, e.msg);
    }
    for (const char* key : {"problem_format_version", "name", "uuid"})
        if (!seen.count(key)) fail(shown, 1, std::string("missing key ") + key);
    if (license != "unknown" && license != "public domain" && !seen.count("rights_owner") && !seen.count("credits") &&
        !seen.count("source"))
        fail(shown, 1, "license " + license + " needs a rights owner (rights_owner, credits or source)");
}

void load_case_yaml(const std::string& path, const std::string& shown) {
    YAML::Node root = load_yaml_file(path, shown);
    require_map(root, shown, "a test case's description file");
    for (const auto& entry : root) {
        std::string key = entry.first.as<std::string>();
        if (key != "description") fail(shown, line_of(entry.first), "unknown key '" + key + "' (only description)");
        scalar(entry.second, shown, key);
    }
}

void load_test_group_yaml(const std::string& path, const std::string& shown, std::vector<std::string>& args) {
    YAML::Node root = load_yaml_file(path, shown);
    require_map(root, shown, "test_group.yaml");
    for (const auto& entry : root) {
        std::string key = scalar(entry.first, shown, "a key");
        if (key != "output_validator_args")
            fail(shown, line_of(entry.first), "unknown key '" + key + "' (only output_validator_args)");
        if (!entry.second.IsSequence()) fail(shown, line_of(entry.second), "output_validator_args must be a list of words");
        args.clear();
        for (const auto& word : entry.second) args.push_back(scalar(word, shown, "output_validator_args"));
    }
}

const std::vector<std::string>& validator_args_of(const problem_spec& spec, const std::string& test_case) {
    static const std::vector<std::string> none;
    auto found = spec.output_validator_args.find(test_case.substr(0, test_case.find('/')));
    return found == spec.output_validator_args.end() ? none : found->second;
}

void load_submissions_yaml(const std::string& path, const std::string& shown, problem_spec& spec) {
    YAML::Node root = load_yaml_file(path, shown);
    std::vector<std::string> lines;
    {
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    if (!root.IsMap() || root.size() == 0) fail(shown, 1, "must map program names to expectations");
    std::set<std::string> seen;
    try {
        for (const auto& entry : root) {
            submission_spec sub;
            sub.program = scalar(entry.first, shown, "a program name");
            sub.line = line_of(entry.first);
            if (!seen.insert(sub.program).second) fail(shown, sub.line, sub.program + " given twice");
            const YAML::Node& rules = entry.second;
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
                    if (sub.expected.message.empty()) fail(shown, line_of(rule.second), "message is empty");
                } else {
                    fail(shown, line_of(rule.first), sub.program + ": unknown key " + key);
                }
            }
            sub.expected.comment = comment_above(lines, sub.line);
            spec.submissions.push_back(std::move(sub));
        }
    } catch (const YAML::Exception& e) {
        fail(shown, e.mark.line + 1, e.msg);
    }
}

} // namespace problemset

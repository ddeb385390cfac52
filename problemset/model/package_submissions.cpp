// Expected verdicts in a package: the folder a submission goes in, the
// folders' default rules, submissions.yaml written and applied.
#include "model/package_format.h"

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <yaml-cpp/yaml.h>

namespace fs = std::filesystem;

namespace problemset {

namespace {

bool subset(const std::vector<verdict>& part, const std::vector<verdict>& whole) {
    return std::all_of(part.begin(), part.end(), [&](verdict v) { return contains(whole, v); });
}

std::string list_text(const std::vector<verdict>& list) {
    std::string text = "[";
    for (size_t i = 0; i < list.size(); ++i) text += (i ? ", " : "") + verdict_word(list[i]);
    return text + "]";
}

} // namespace

std::string yaml_quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

bool folder_default(const std::string& folder, expectation& rule) {
    using enum verdict;
    rule = expectation{};
    if (folder == "accepted") {
        rule.permitted = {AC};
    } else if (folder == "wrong_answer") {
        rule.permitted = {AC, WA};
        rule.required = {WA};
    } else if (folder == "time_limit_exceeded") {
        rule.permitted = {AC, TLE};
        rule.required = {TLE};
    } else if (folder == "run_time_error") {
        rule.permitted = {AC, RTE};
        rule.required = {RTE};
    } else if (folder == "brute_force") {
        rule.permitted = {AC, RTE, TLE};
        rule.required = {RTE, TLE};
    } else if (folder == "rejected") {
        rule.required = {RTE, TLE, WA};
    } else {
        return false;
    }
    return true;
}

std::string verdict_folder(const expectation& expected, std::string& why) {
    using enum verdict;
    std::string folder = "rejected";
    if (expected.permitted == std::vector<verdict>{AC} && expected.required.empty()) {
        folder = "accepted";
    } else if (expected.required == std::vector<verdict>{WA}) {
        folder = "wrong_answer";
    } else if (expected.required == std::vector<verdict>{TLE}) {
        folder = "time_limit_exceeded";
    } else if (expected.required == std::vector<verdict>{RTE}) {
        folder = "run_time_error";
    } else if (brute_force_expectation(expected)) {
        folder = "brute_force";
    }
    // A system applies the folder's rule besides submissions.yaml, so the
    // expectation must imply it: otherwise a submission that does exactly
    // what the problem folder expects would fail there.
    expectation rule;
    folder_default(folder, rule);
    const auto& p = expected.permitted;
    const auto& r = expected.required;
    bool permitted_ok = rule.permitted.empty() || (!p.empty() && subset(p, rule.permitted));
    bool required_ok = rule.required.empty() || (!r.empty() && subset(r, rule.required)) ||
                       (!p.empty() && subset(p, rule.required));
    if (permitted_ok && required_ok) return folder;
    why = "permitted " + list_text(p) + ", required " + list_text(r) + " does not imply the rule of " + folder +
          " (every case in " + list_text(rule.permitted) + ", at least one in " + list_text(rule.required) + ")";
    return "";
}

bool glob_match(const std::string& pattern, const std::string& text) {
    return ::fnmatch(pattern.c_str(), text.c_str(), FNM_PATHNAME) == 0;
}

std::string submissions_yaml_text(const std::vector<submission_spec>& submissions,
                                  const std::vector<std::string>& paths) {
    std::string text;
    for (size_t i = 0; i < submissions.size(); ++i) {
        const expectation& e = submissions[i].expected;
        if (i) text += "\n";
        if (!e.comment.empty()) text += "# " + e.comment + "\n";
        text += paths[i] + ":\n";
        if (!e.permitted.empty()) text += "  permitted: " + list_text(e.permitted) + "\n";
        if (!e.required.empty()) text += "  required: " + list_text(e.required) + "\n";
        if (!e.message.empty()) text += "  message: " + yaml_quoted(e.message) + "\n";
    }
    return text;
}

void apply_rules(submission_record& submission, const std::vector<submission_rule>& rules,
                 const std::vector<std::string>& judge_messages) {
    submission.held = true;
    submission.failure.clear();
    for (const submission_rule& rule : rules) {
        submission_record part;
        part.expected = rule.expected;
        std::vector<std::string> messages;
        for (size_t i = 0; i < submission.runs.size(); ++i) {
            if (!rule.case_glob.empty() && !glob_match(rule.case_glob, submission.runs[i].test_case)) continue;
            part.runs.push_back(submission.runs[i]);
            messages.push_back(i < judge_messages.size() ? judge_messages[i] : "");
        }
        apply_expectation(part, messages);
        if (!part.held) {
            submission.held = false;
            submission.failure = rule.source + ": " + part.failure;
            return;
        }
    }
}

namespace {

struct yaml_rule_reader {
    std::string shown;
    std::vector<std::string>& breaches;

    void breach(const YAML::Node& at, const std::string& what) {
        breaches.push_back(shown + ":" + std::to_string(at.Mark().line + 1) + ": " + what);
    }

    std::vector<verdict> verdicts(const YAML::Node& node, const std::string& key) {
        std::vector<verdict> list;
        if (!node.IsSequence() || node.size() == 0) {
            breach(node, key + " must be a non-empty list of AC, WA, TLE, RTE");
            return list;
        }
        for (const auto& item : node) {
            auto v = item.IsScalar() ? parse_verdict(item.Scalar()) : std::nullopt;
            if (v) {
                list.push_back(*v);
            } else {
                breach(item, key + ": unknown verdict");
            }
        }
        return list;
    }

    // permitted / required / message of one mapping; test group entries
    // (a nested mapping under a test case glob) go to groups.
    expectation read(const YAML::Node& map, const std::string& key, std::vector<std::pair<std::string, expectation>>* groups) {
        expectation e;
        if (!map.IsMap()) {
            breach(map, key + " must map permitted, required or message");
            return e;
        }
        for (const auto& entry : map) {
            std::string name = entry.first.IsScalar() ? entry.first.Scalar() : "";
            if (name == "permitted") {
                e.permitted = verdicts(entry.second, key + ".permitted");
            } else if (name == "required") {
                e.required = verdicts(entry.second, key + ".required");
            } else if (name == "message") {
                if (!entry.second.IsScalar() || entry.second.Scalar().empty()) breach(entry.second, key + ".message must be a non-empty text");
                else e.message = entry.second.Scalar();
            } else if (groups && entry.second.IsMap()) {
                groups->emplace_back(name, read(entry.second, key + "." + name, nullptr));
            } else {
                breach(entry.first, key + ": unknown key " + name);
            }
        }
        return e;
    }
};

} // namespace

std::vector<package_submission> read_package_submissions(const std::string& folder, std::vector<std::string>& breaches) {
    std::vector<package_submission> submissions;
    fs::path dir = fs::path(folder) / "submissions";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        breaches.push_back("submissions: no such folder (at least one accepted submission is needed)");
        return submissions;
    }
    std::vector<std::string> paths;
    for (const auto& sub : fs::directory_iterator(dir)) {
        if (!sub.is_directory()) {
            if (sub.path().filename() != "submissions.yaml")
                breaches.push_back("submissions/" + sub.path().filename().string() + ": not a submission folder");
            continue;
        }
        for (const auto& file : fs::directory_iterator(sub.path())) {
            std::string path = sub.path().filename().string() + "/" + file.path().filename().string();
            if (file.is_regular_file() && file.path().extension() == ".cpp") {
                paths.push_back(path);
            } else {
                breaches.push_back("submissions/" + path + ": only single .cpp submissions are handled here");
            }
        }
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        package_submission s;
        s.path = path;
        std::string folder_name = path.substr(0, path.find('/'));
        submission_rule rule;
        if (folder_default(folder_name, rule.expected)) {
            rule.source = "folder " + folder_name;
            s.shown = rule.expected;
            s.rules.push_back(rule);
        }
        submissions.push_back(std::move(s));
    }

    fs::path yaml = dir / "submissions.yaml";
    std::string shown = "submissions/submissions.yaml";
    std::vector<bool> from_yaml(submissions.size(), false);
    if (fs::exists(yaml, ec)) {
        yaml_rule_reader reader{shown, breaches};
        try {
            YAML::Node root = YAML::LoadFile(yaml.string());
            if (!root.IsNull() && !root.IsMap()) {
                breaches.push_back(shown + ": must map submission globs to expectations");
            } else if (root.IsMap()) {
                for (const auto& entry : root) {
                    std::string key = entry.first.IsScalar() ? entry.first.Scalar() : "";
                    std::vector<std::pair<std::string, expectation>> groups;
                    expectation whole = reader.read(entry.second, key, &groups);
                    bool matched = false;
                    for (size_t i = 0; i < submissions.size(); ++i) {
                        if (!glob_match(key, submissions[i].path)) continue;
                        matched = true;
                        if (!from_yaml[i]) submissions[i].shown = whole;
                        from_yaml[i] = true;
                        submissions[i].rules.push_back({shown + " " + key, whole, "", ""});
                        for (const auto& [glob, e] : groups)
                            submissions[i].rules.push_back({shown + " " + key + " " + glob, e, glob, ""});
                    }
                    if (!matched) reader.breach(entry.first, key + " matches no submission");
                }
            }
        } catch (const YAML::Exception& e) {
            breaches.push_back(shown + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
        }
    }
    bool accepted = false;
    for (const auto& s : submissions) {
        if (s.rules.empty())
            breaches.push_back("submissions/" + s.path + ": no expected verdict (an unknown folder and no submissions.yaml entry)");
        accepted = accepted || s.path.rfind("accepted/", 0) == 0;
    }
    if (!accepted) breaches.push_back("submissions/accepted: no accepted submission");
    return submissions;
}

} // namespace problemset

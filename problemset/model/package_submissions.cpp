// Expected verdicts in a package: the folder a submission goes in, the
// folders' default rules, submissions.yaml written and applied.
#include "model/package_format.h"
#include "model/package_reader.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace problemset {

namespace {

// An empty part is a subset of everything, which is why verdict_folder tests for emptiness before
// relying on it.
bool subset(const std::vector<verdict>& part, const std::vector<verdict>& whole) {
    return std::all_of(part.begin(), part.end(), [&](verdict v) { return contains(whole, v); });
}

std::string list_text(const std::vector<verdict>& list) {
    std::string text = "[";
    // The separator goes before each item but the first, giving "[AC, WA]"; an empty list gives
    // "[]".
    for (size_t i = 0; i < list.size(); ++i) text += (i ? ", " : "") + verdict_word(list[i]);
    return text + "]";
}

} // namespace

std::string yaml_quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // In a double-quoted YAML text a quote would end the value and a backslash would start an
        // escape, so each gets a backslash in front: a\b is written "a\\b".
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

bool folder_default(const std::string& folder, expectation& rule) {
    using enum verdict;
    // Clears whatever the caller's rule held, so an unknown folder returns false with an empty
    // rule. In these rules an empty permitted list sets no limit.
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
        // Permitted stays empty: any verdict may occur, as long as at least one case ends in one
        // of these three.
        rule.required = {RTE, TLE, WA};
    } else {
        return false;
    }
    return true;
}

// First picks the closest folder, then checks that the expectation implies that folder's rule.
// Returns "" and fills why when it does not; on success why is left untouched.
std::string verdict_folder(const expectation& expected, std::string& why) {
    using enum verdict;
    std::string folder = "rejected";
    if (expected.permitted == std::vector<verdict>{AC} && expected.required.empty()) {
        folder = "accepted";
    } else if (expected.required == std::vector<verdict>{WA}) {
        // Here required alone picks the folder and permitted is checked below. Required [WA] with
        // permitted [AC, WA, TLE] picks wrong_answer, then fails because TLE is outside [AC, WA].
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
    // The result can be ignored, as every name assigned above is one that folder_default knows.
    folder_default(folder, rule);
    const auto& p = expected.permitted;
    const auto& r = expected.required;
    // An empty p permits every verdict, so it cannot satisfy a folder that limits them, although
    // subset() alone would say it does.
    bool permitted_ok = rule.permitted.empty() || (!p.empty() && subset(p, rule.permitted));
    // Two ways to guarantee a required verdict: the expectation requires one from the folder's
    // list, or every verdict it permits is in that list. For rejected, permitted [WA] with nothing
    // required passes the second way.
    bool required_ok = rule.required.empty() || (!r.empty() && subset(r, rule.required)) ||
                       (!p.empty() && subset(p, rule.required));
    if (permitted_ok && required_ok) return folder;
    why = "permitted " + list_text(p) + ", required " + list_text(r) + " does not imply the rule of " + folder +
          " (every case in " + list_text(rule.permitted) + ", at least one in " + list_text(rule.required) + ")";
    return "";
}

// The two lists run in parallel: paths[i] is the key for submissions[i], so paths must be at least
// as long.
std::string submissions_yaml_text(const std::vector<submission_spec>& submissions,
                                  const std::vector<std::string>& paths) {
    std::string text;
    for (size_t i = 0; i < submissions.size(); ++i) {
        const expectation& e = submissions[i].expected;
        if (i) text += "\n";
        if (!e.comment.empty()) text += "# " + e.comment + "\n";
        text += paths[i] + ":\n";
        // An empty list is left out rather than written as [], since it stands for no limit.
        if (!e.permitted.empty()) text += "  permitted: " + list_text(e.permitted) + "\n";
        if (!e.required.empty()) text += "  required: " + list_text(e.required) + "\n";
        if (!e.message.empty()) text += "  message: " + yaml_quoted(e.message) + "\n";
    }
    return text;
}

void apply_rules(submission_record& submission, const std::vector<submission_rule>& rules,
                 const std::vector<std::string>& judge_messages) {
    // Starts from success, so a submission without rules counts as held and an old failure text
    // does not linger.
    submission.held = true;
    submission.failure.clear();
    for (const submission_rule& rule : rules) {
        // Each rule is judged on a record of its own, holding only the runs it covers, so that
        // apply_expectation does not see cases outside the glob.
        submission_record part;
        part.expected = rule.expected;
        std::vector<std::string> messages;
        for (size_t i = 0; i < submission.runs.size(); ++i) {
            if (!rule.case_glob.empty() && !format_path_match(rule.case_glob, submission.runs[i].test_case)) continue;
            part.runs.push_back(submission.runs[i]);
            // judge_messages may be shorter than the runs. Filling in "" keeps messages[k] beside
            // part.runs[k] even after the glob has skipped some.
            messages.push_back(i < judge_messages.size() ? judge_messages[i] : "");
        }
        apply_expectation(part, messages);
        if (!part.held) {
            submission.held = false;
            // The first broken rule ends the check, and its source goes in front of the failure to
            // show which entry was not met.
            submission.failure = rule.source + ": " + part.failure;
            return;
        }
    }
}

std::vector<package_submission> read_package_submissions(const std::string& folder, std::vector<std::string>& breaches) {
    package_model model;
    model.folder = folder;
    read_package_submission_rules(model);
    // Findings of every level become breaches here, warnings included.
    for (const finding& f : model.findings) breaches.push_back(finding_text(f));
    std::vector<package_submission> submissions;
    // A submission reported as a breach is still added to the result, so the caller must look at
    // breaches as well as the list.
    for (const auto& entry : model.submissions) {
        // What check --package builds: one C++ file per submission.
        if (entry.program.folder || fs::path(entry.path).extension() != ".cpp")
            breaches.push_back(entry.program.shown + ": only single .cpp submissions are handled here");
        package_submission s{entry.path, entry.rules, entry.shown};
        // The report shows what the package says of this very submission:
        // its first own entry, else its folder's rule.
        for (const auto& rule : entry.rules)
            if (rule.case_glob.empty() && rule.source.rfind("submissions/", 0) == 0) {
                // Replaces the folder's rule copied from entry.shown. Rules with a case glob are
                // passed over because they speak for some cases only.
                s.shown = rule.expected;
                break;
            }
        submissions.push_back(std::move(s));
    }
    return submissions;
}

} // namespace problemset

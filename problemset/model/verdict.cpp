/*
 * Judges a submission's recorded runs against its expectation and answers small questions about
 * verdict lists and case names. apply_expectation resets held and failure, gives up if a run has
 * no verdict, then tests permitted, required and message in that order. The first rule that does
 * not hold writes failure and ends the test, so later rules go unreported.
 */
#include "model/problem_spec.h"

#include <algorithm>

namespace problemset {

bool contains(const std::vector<verdict>& list, verdict v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// verdict_word is the report's; the words are the same both ways.
std::optional<verdict> parse_verdict(const std::string& word) {
    for (verdict v : {verdict::AC, verdict::WA, verdict::TLE, verdict::RTE})
        if (word == verdict_word(v)) return v;
    return std::nullopt;
}

bool brute_force_expectation(const expectation& e) {
    using enum verdict;
    // Compares as sets: [TLE, AC, RTE, TLE] matches {AC, RTE, TLE}. unique drops only adjacent
    // repeats, hence the sorts first; the lists are taken by value, so the expectation keeps its
    // order.
    auto same_set = [](std::vector<verdict> a, std::vector<verdict> b) {
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        a.erase(std::unique(a.begin(), a.end()), a.end());
        b.erase(std::unique(b.begin(), b.end()), b.end());
        return a == b;
    };
    return same_set(e.permitted, {AC, RTE, TLE}) && same_set(e.required, {RTE, TLE});
}

// An unset permitted list allows every verdict, TLE included.
bool may_time_out(const expectation& e) { return e.permitted.empty() || contains(e.permitted, verdict::TLE); }

bool must_time_out(const expectation& e) {
    // all_of is true for an empty list, so without the first test an unset list would count as
    // demanding TLE. [TLE, RTE] gives false, since an RTE alone can satisfy it.
    return !e.required.empty() &&
           std::all_of(e.required.begin(), e.required.end(), [](verdict v) { return v == verdict::TLE; });
}

bool valid_case_name(const std::string& name) {
    if (name.empty()) return false;
    auto plain = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    // The first character is held to a stricter rule: "01-example" passes, "-a" and ".." do not.
    if (!plain(name[0])) return false;
    for (char c : name)
        if (!plain(c) && c != '_' && c != '.' && c != '-') return false;
    return true;
}

namespace {

std::string verdict_list_text(const std::vector<verdict>& list) {
    std::string text = "[";
    for (size_t i = 0; i < list.size(); ++i) text += (i ? ", " : "") + verdict_word(list[i]);
    return text + "]";
}

} // namespace

// Returns true when it has failed the submission; otherwise held and failure stay untouched.
bool fail_on_runs_without_a_verdict(submission_record& submission) {
    std::string cases;
    for (const auto& run : submission.runs)
        if (run.judge_error) cases += (cases.empty() ? "" : ", ") + run.test_case;
    if (cases.empty()) return false;
    submission.held = false;
    submission.failure = "no verdict on " + cases + " (the output validator failed there): not judged";
    return true;
}

void apply_expectation(submission_record& submission, const std::vector<std::string>& judge_messages) {
    const expectation& e = submission.expected;
    submission.held = true;
    submission.failure.clear();
    if (fail_on_runs_without_a_verdict(submission)) return;
    if (!e.permitted.empty()) {
        // Every case outside permitted is named: a fault of a main solver
        // shows on all the cases it breaks, and the setter needs them all.
        std::string cases;
        for (const auto& run : submission.runs) {
            if (contains(e.permitted, run.result)) continue;
            cases += (cases.empty() ? "" : "; ") + verdict_word(run.result) + " on " + run.test_case +
                     (run.reason.empty() ? "" : " (" + run.reason + ")");
        }
        if (!cases.empty()) {
            submission.held = false;
            submission.failure = "permitted " + verdict_list_text(e.permitted) + ": " + cases;
            return;
        }
    }
    if (!e.required.empty()) {
        // One matching run is enough, whichever listed verdict it has. With no runs this fails,
        // while the permitted test above passes.
        bool found = std::any_of(submission.runs.begin(), submission.runs.end(),
                                 [&](const run_record& run) { return contains(e.required, run.result); });
        if (!found) {
            submission.held = false;
            submission.failure = "required " + verdict_list_text(e.required) + ": on no test case";
            return;
        }
    }
    if (!e.message.empty()) {
        // A case-sensitive substring of a single message suffices.
        bool found = std::any_of(judge_messages.begin(), judge_messages.end(),
                                 [&](const std::string& m) { return m.find(e.message) != std::string::npos; });
        if (!found) {
            submission.held = false;
            submission.failure = "message \"" + e.message + "\": in no judge message";
        }
    }
}

} // namespace problemset

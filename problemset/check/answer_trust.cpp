// A second opinion for every answer. The main solver writes the answers of
// the generated cases, so its word alone proves nothing: those answers are
// held to their pinned digests, and after the runs each case is told where
// its answer's trust comes from.
#include "check/check_steps.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace problemset {

namespace {

// Joins bare case names into one line for a message, putting back the folder they are stored
// without: {"a", "b"} gives "secret/a, secret/b", and an empty list gives an empty string.
std::string names_text(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : ", ") + std::string("secret/") + name;
    return out;
}

} // namespace

// Returns the generated cases, written as "secret/NAME", whose answer matches its pin;
// account_answers later takes this set as its last resort for trust. It reads the .ans files of
// the cases in record.test_cases, so prepare_test_data must have run first. Problems found go to
// record.errors and do not stop the check. Interactive problems get an empty set.
std::set<std::string> check_pinned_answers(check_context& context, const problem_spec& spec, problem_record& record) {
    std::set<std::string> held;
    if (spec.interactive) return held;
    std::set<std::string> generated;
    for (const auto& decl : spec.generated) generated.insert(decl.name);
    pinned_answers pins = spec.pins.value_or(pinned_answers{});
    std::map<std::string, std::string> made;
    for (const auto& test_case : record.test_cases) {
        // rfind with position 0 only matches a prefix, and 7 is the length of "secret/". Samples
        // and hand-written secret cases are skipped, since only generated answers are pinned.
        if (test_case.rfind("secret/", 0) != 0 || !generated.count(test_case.substr(7))) continue;
        auto answer = read_whole(case_base(context, spec, test_case) + ".ans");
        // An answer that cannot be read is left out of made, which the size comparison under
        // --accept-answers relies on to spot an incomplete set.
        if (answer) made[test_case.substr(7)] = answer_digest(*answer, pins.comparison);
    }
    std::string file = shown_path(spec.folder + "/" + pinned_answers_file);
    if (context.options.accept_answers) {
        // Only a complete set is written: a case that could not be made
        // would otherwise drop out of the file unnoticed.
        if (made.size() != generated.size()) {
            record.errors.push_back("--accept-answers: not every generated case has an answer; " + file + " left as it was");
            return held;
        }
        // The comparison must come before the digests are replaced, or the note below would report
        // no change every time.
        pin_comparison before = compare_pins(pins, made);
        pins.digests = made;
        if (!write_atomic(file, pinned_answers_text(pins))) {
            record.errors.push_back("cannot write " + file);
            return held;
        }
        size_t moved = before.changed.size() + before.unpinned.size() + before.stale.size();
        record.notes.push_back("answers accepted: " + file + " rewritten (" + std::to_string(before.changed.size()) +
                               " changed, " + std::to_string(before.unpinned.size()) + " new, " +
                               std::to_string(before.stale.size()) + " dropped" +
                               (moved ? "" : ", nothing else") + ")");
        // The file now holds exactly these digests, so each made answer counts as held without a
        // second comparison.
        for (const auto& [name, digest] : made) held.insert("secret/" + name);
        return held;
    }
    if (generated.empty()) return held;
    if (!spec.pins) {
        record.errors.push_back("the answers of the generated cases are pinned nowhere: no " + file +
                                "; check them, then pin them with problemset check --accept-answers");
        return held;
    }
    pin_comparison now = compare_pins(pins, made);
    const std::string accept = "; if the new answers are right, accept them with problemset check --accept-answers";
    if (!now.changed.empty())
        record.errors.push_back("answers changed since they were pinned in " + file + ": " + names_text(now.changed) + accept);
    if (!now.unpinned.empty())
        record.errors.push_back("answers not pinned yet in " + file + ": " + names_text(now.unpinned) + accept);
    if (!now.stale.empty())
        record.errors.push_back("pinned in " + file + " but no longer generated: " + names_text(now.stale) +
                                "; drop them with problemset check --accept-answers");
    // Trust is given case by case: with pins for a and b where only b's digest differs, a is still
    // held although the error above already fails the problem.
    for (const auto& [name, digest] : made) {
        auto found = pins.digests.find(name);
        if (found != pins.digests.end() && found->second == digest) held.insert("secret/" + name);
    }
    return held;
}

void account_answers(const problem_spec& spec, const std::set<std::string>& pins_held, problem_record& record) {
    std::set<std::string> hand;
    for (const auto& name : spec.sample_cases) hand.insert("sample/" + name);
    for (const auto& name : spec.secret_cases) hand.insert("secret/" + name);

    record.answers.clear();
    for (size_t c = 0; c < record.test_cases.size(); ++c) {
        answer_record answer;
        answer.test_case = record.test_cases[c];
        if (spec.interactive) {
            answer.trust = answer_trust::from_input;
        } else if (hand.count(answer.test_case)) {
            answer.trust = answer_trust::by_hand;
        } else {
            // Index s is used for both the spec's and the record's submissions, so the loop is
            // skipped entirely when the two lists differ in length, and the case can then only
            // fall back to its pin.
            for (size_t s = 0; s < spec.submissions.size() && record.submissions.size() == spec.submissions.size(); ++s) {
                if (!brute_force_expectation(spec.submissions[s].expected)) continue;
                const auto& runs = record.submissions[s].runs;
                // Runs are matched to cases by position, so runs[c] has to belong to
                // test_cases[c]; the bound covers a submission with fewer runs than cases. The
                // first brute force accepted on this case is named and the search ends.
                if (c < runs.size() && runs[c].result == verdict::AC) {
                    answer.trust = answer_trust::brute_force;
                    answer.confirmed_by = spec.submissions[s].program;
                    break;
                }
            }
            // Reached with trust still unproven only if no brute force confirmed the case; a case
            // that is not pinned either stays unproven.
            if (answer.trust == answer_trust::unproven && pins_held.count(answer.test_case))
                answer.trust = answer_trust::pinned_only;
        }
        record.answers.push_back(answer);
    }
}

} // namespace problemset

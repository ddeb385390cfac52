/*
 * Tests the verdict lists of an expectation as sets, where order and repeats do not count, and
 * checks the spelling of verdict words and case names.
 */
#include "problem_spec.h"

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
    // The lists are taken by value, so sorting leaves the expectation untouched; {TLE, RTE, TLE}
    // becomes equal to {RTE, TLE}.
    auto same_set = [](std::vector<verdict> a, std::vector<verdict> b) {
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        a.erase(std::unique(a.begin(), a.end()), a.end());
        b.erase(std::unique(b.begin(), b.end()), b.end());
        return a == b;
    };
    return same_set(e.permitted, {AC, RTE, TLE}) && same_set(e.required, {RTE, TLE});
}

// An empty permitted list sets no limit, so it lets TLE through.
bool may_time_out(const expectation& e) { return e.permitted.empty() || contains(e.permitted, verdict::TLE); }

bool must_time_out(const expectation& e) {
    // all_of holds on an empty list, so without this test requiring nothing would count as
    // requiring TLE.
    return !e.required.empty() &&
           std::all_of(e.required.begin(), e.required.end(), [](verdict v) { return v == verdict::TLE; });
}

bool valid_case_name(const std::string& name) {
    if (name.empty()) return false;
    auto plain = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    // The first character is held to a stricter rule: "a-1" passes, "-a" and ".a" do not.
    if (!plain(name[0])) return false;
    for (char c : name)
        if (!plain(c) && c != '_' && c != '.' && c != '-') return false;
    return true;
}

} // namespace problemset

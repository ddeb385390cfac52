/*
 * Reduces answers to digests and compares them with a pinned set, to show which test cases'
 * answers have changed. answer_digest normalises an answer under one of two comparisons before
 * hashing, so digests can be compared only when both were made with the same one.
 * parse_pinned_answers and pinned_answers_text read and write the same text form, so a change to
 * one needs the matching change in the other. compare_pins then sorts the differing names into
 * changed, unpinned and stale.
 */
#include "model/pinned_answers.h"

#include "model/files.h"
#include "model/problem_spec.h"

#include <algorithm>
#include <sstream>

namespace problemset {

namespace {

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string joined(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

bool hex_digest(const std::string& text) {
    return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

const char* comparison_name(answer_comparison comparison) {
    return comparison == answer_comparison::tokens ? "tokens" : "lines in any order";
}

} // namespace

std::string answer_digest(const std::string& answer, answer_comparison comparison) {
    // Line breaks count as plain whitespace here: "1  2\n3" is hashed as "1 2 3".
    if (comparison == answer_comparison::tokens) return hash_hex(joined(words_of(answer), ' '));
    std::vector<std::string> lines;
    std::istringstream in(answer);
    for (std::string line; std::getline(in, line);) {
        std::string words = joined(words_of(line), ' ');
        // Blank lines are dropped and repeated lines kept, so "b a", an empty line and "a  c" hash
        // as "a c" and "b a", whereas a line given twice still differs from one given once.
        if (!words.empty()) lines.push_back(words);
    }
    std::sort(lines.begin(), lines.end());
    return hash_hex(joined(lines, '\n'));
}

pinned_answers parse_pinned_answers(const std::string& text, const std::string& shown) {
    pinned_answers pins;
    std::istringstream in(text);
    int number = 0;
    bool compare_seen = false;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Throws, so parsing ends at the first bad line and the checks below can rely on those
        // before them.
        auto fail = [&](const std::string& what) { throw input_error{shown + ":" + std::to_string(number) + ": " + what}; };
        std::vector<std::string> words = words_of(line);
        if (words.empty() || words[0][0] == '#') continue;
        if (words[0] == "compare:") {
            // Rejoining the words makes the spacing within the value irrelevant.
            std::string how = joined({words.begin() + 1, words.end()}, ' ');
            if (compare_seen) fail("compare: given twice");
            if (how == "tokens") pins.comparison = answer_comparison::tokens;
            else if (how == "lines in any order") pins.comparison = answer_comparison::lines_in_any_order;
            else fail("compare: is 'tokens' or 'lines in any order', not '" + how + "'");
            compare_seen = true;
            continue;
        }
        if (words.size() != 2) fail("expected NAME DIGEST");
        if (!valid_case_name(words[0])) fail("bad test case name '" + words[0] + "'");
        if (!hex_digest(words[1])) fail("the digest is 16 hex digits, not '" + words[1] + "'");
        if (!pins.digests.emplace(words[0], words[1]).second) fail(words[0] + " is pinned twice");
    }
    return pins;
}

std::string pinned_answers_text(const pinned_answers& pins) {
    std::string text =
        "# Digests of the answers the main solver wrote for the generated test cases.\n"
        "# `problemset check` fails when one of them changes; look at the change, and\n"
        "# when it is right, `problemset check --accept-answers` rewrites this file.\n";
    // Uses the same wording the parser accepts after compare:, and the # lines above are skipped
    // when read back.
    text += std::string("compare: ") + comparison_name(pins.comparison) + "\n";
    for (const auto& [name, digest] : pins.digests) text += name + " " + digest + "\n";
    return text;
}

pin_comparison compare_pins(const pinned_answers& pins, const std::map<std::string, std::string>& made) {
    pin_comparison result;
    // With pins a and b and made b and c, c is unpinned, a is stale, and b is changed only if its
    // digest differs.
    for (const auto& [name, digest] : made) {
        auto found = pins.digests.find(name);
        if (found == pins.digests.end()) result.unpinned.push_back(name);
        else if (found->second != digest) result.changed.push_back(name);
    }
    for (const auto& [name, digest] : pins.digests)
        if (!made.count(name)) result.stale.push_back(name);
    return result;
}

} // namespace problemset

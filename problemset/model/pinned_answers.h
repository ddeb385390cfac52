// The answers of generated test cases, pinned. Nothing but the main solver
// writes them, so the check keeps, in a committed file per problem, a digest
// of every one: a solver change that alters an answer fails the check, naming
// the case, until the setter has looked at it and accepts the new answers.
//
// problems/<slug>/pinned_answers.txt:
//
//     # comment lines and blank lines are ignored
//     compare: tokens                     (or: compare: lines in any order)
//     20-random-small 9c1e0b6a35d2f477
//
// The digest is taken of the answer as its judge reads it, so that a change
// the judge cannot see (spacing; tag lines in another order, where the output
// validator takes them in any order) is not a change: "tokens" digests the
// white-space separated words in order, "lines in any order" the lines, each
// with its words, sorted.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace problemset {

enum class answer_comparison { tokens, lines_in_any_order };

struct pinned_answers {
    answer_comparison comparison = answer_comparison::tokens;
    std::map<std::string, std::string> digests; // case name (no folder) -> digest
};

inline const char* const pinned_answers_file = "pinned_answers.txt";

// The digest of an answer as the comparison reads it.
std::string answer_digest(const std::string& answer, answer_comparison comparison);

// Parses the file's text; throws input_error naming shown and the line.
pinned_answers parse_pinned_answers(const std::string& text, const std::string& shown);

// The file's text for these digests, with its explaining header.
std::string pinned_answers_text(const pinned_answers& pins);

// How the answers made now stand against the pins.
struct pin_comparison {
    std::vector<std::string> changed;  // a digest differs
    std::vector<std::string> unpinned; // no digest yet
    std::vector<std::string> stale;    // pinned, but no such generated case any more
};
pin_comparison compare_pins(const pinned_answers& pins, const std::map<std::string, std::string>& made);

} // namespace problemset

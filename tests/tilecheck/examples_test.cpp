// The documented examples of the string query problem and the chosen
// behaviour on input outside its contract, run through both solvers.
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct example {
    const char* what;
    std::string input;
    std::string expected;
};

void expect_answers(const std::string& program, const std::vector<example>& table) {
    for (const example& e : table) {
        auto run = test_support::run_program({program}, e.input);
        EXPECT_EQ(run.status, 0) << program << ": " << e.what;
        EXPECT_EQ(run.out, e.expected) << program << ": " << e.what;
        EXPECT_EQ(run.err, "") << program << ": " << e.what;
    }
}

// Inputs within the contract, plus early end of input: both solvers agree.
const std::vector<example> shared_examples = {
    {"g = 2 from the pattern alone", "1 0\nab\n3\nabab\naba\nba\n", "Yes\nNo\nNo\n"},
    {"a step number of 1 allows single letters", "1 1\nab\n1\n2\naab\nb\n", "Yes\nNo\n"},
    {"step 3 admits the half pattern", "1 1\nabcabc\n3\n2\nabc\nabcabcabc\n", "Yes\nYes\n"},
    {"no step numbers: g = 6", "1 0\nabcabc\n2\nabc\nabcabc\n", "No\nYes\n"},
    {"no patterns: nothing is a piece", "0 1\n3\n3\nabc\na\naaa\n", "No\nNo\nNo\n"},
    {"cover start waits for the longer piece", "1 1\nabcd\n2\n3\nabcd\ncd\nab\n", "Yes\nNo\nYes\n"},
    {"duplicates and prefixes change nothing", "3 1\nabcd ab abcd\n2\n3\nababcd abcdab cdab\n",
     "Yes\nYes\nNo\n"},
    {"a query equal to a pattern", "2 0\nabcab\nab\n2\nabcab\nab\n", "Yes\nYes\n"},
    {"line breaks and tabs carry no meaning", "2\t0 ab\n\n abc 2\tabcab\n\n\nba", "Yes\nNo\n"},
    {"missing queries read as empty and are Yes", "1 0\nab\n4\nab ba", "Yes\nNo\nYes\nYes\n"},
    {"input ending inside the patterns: q reads as 0", "2 1\nabc", ""},
    {"g = 1 with a longer split", "2 1\naab\nab\n1\n2\naabab\nabaab\n", "Yes\nYes\n"},
    // Outside the contract, chosen behaviour: g = 0 has no pieces, so every
    // non-empty query is No; a missing (empty) query is still Yes.
    {"g = 0: no patterns and only a zero step", "0 1\n0\n3\na\nbb\n", "No\nNo\nYes\n"},
    {"g = 0: no patterns and no steps", "0 0\n1\nabc\n", "No\n"},
    // A negative step number folds like its magnitude: gcd(4, -2) is 2.
    {"negative step number", "1 1\nabcd\n-2\n3\nab\nabcd\nabc\n", "Yes\nYes\nNo\n"},
    {"negative steps mixed with a pattern", "1 2\nab\n-2147483648 -1\n2\naab\nb\n", "Yes\nNo\n"},
    // g = INT_MIN folded with -1: a 32-bit remainder would trap here.
    {"INT_MIN then -1 as step numbers", "0 2\n-2147483648 -1\n2\na\nb\n", "No\nNo\n"},
};

TEST(tilecheck_examples, trie_solver) { expect_answers("tilecheck_trie", shared_examples); }
TEST(tilecheck_examples, hash_solver) { expect_answers("tilecheck_hash", shared_examples); }

// Bytes outside 'a'..'z'. The trie has no slot for them, so a stretch holding
// one is never a piece, and a pattern adds only its prefix before the first
// such byte. The hash solver hashes every byte with its signed code; a byte
// >= 0x80 drives a prefix hash below zero, where the one-sided reduction of
// sum keeps it negative while get_hash of the same stretch lands in [0, M):
// such a piece is then not recognised. That is the stated arithmetic, kept
// bit for bit; '{' and '`' hash like letters.
TEST(tilecheck_examples, bytes_outside_the_letters) {
    const std::string input =
        "3 1\na{b\n\xc3\xa9z\nx`y\n1\n"
        "6\na{b\n\xc3\xa9\n\xc3\xa9z\xc3\na\nx\nx`\n";
    expect_answers("tilecheck_trie", {{"trie", input, "No\nNo\nNo\nYes\nYes\nNo\n"}});
    expect_answers("tilecheck_hash", {{"hash", input, "Yes\nNo\nNo\nYes\nYes\nYes\n"}});
    // A high byte after a letter: the prefix hash stays non-negative and the
    // piece is found; the same byte alone is not.
    expect_answers("tilecheck_hash", {{"hash, high byte", "2 1\na\xc3\n\xc3\n1\n2\na\xc3\n\xc3\n", "Yes\nNo\n"}});
}

} // namespace

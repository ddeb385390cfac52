// Both solvers against a direct brute force of the computed function on
// seeded random small inputs.
#include "run_program.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// One generated input, from which both the solvers' text and the brute-force answers are made.
struct query_test {
    std::vector<std::string> patterns;
    std::vector<int> steps;
    std::vector<std::string> queries;
};

// "Yes" exactly when t is a concatenation of one or more pieces: non-empty
// prefixes of patterns whose length is a multiple of g.
std::string brute_answers(const query_test& qt) {
    // Zero is neutral for gcd, so the first length or step sets g: lengths 4 and 6 give 2, and a
    // step of 3 then brings it to 1.
    int g = 0;
    for (const auto& s : qt.patterns) g = std::gcd(g, static_cast<int>(s.size()));
    for (int v : qt.steps) g = std::gcd(g, v);
    std::set<std::string> pieces;
    // Pattern "abcd" with g = 2 adds "ab" and "abcd". Patterns must be non-empty, which keeps g at
    // 1 or more and lets k advance.
    for (const auto& s : qt.patterns)
        for (size_t k = g; k <= s.size(); k += g) pieces.insert(s.substr(0, k));
    std::string out;
    for (const auto& t : qt.queries) {
        std::vector<bool> split(t.size() + 1, false); // split[i]: t[0..i) is covered
        split[0] = true;
        // Each end i looks for a covered start j whose stretch up to i is a piece, stopping at the
        // first. With pieces "ab" and "abcd", "abab" is covered at 2 and then at 4, while "aba"
        // fails because "a" is no piece.
        for (size_t i = 1; i <= t.size(); ++i)
            for (size_t j = 0; j < i && !split[i]; ++j)
                split[i] = split[j] && pieces.count(t.substr(j, i - j)) > 0;
        // The generator never makes an empty query, so the empty case here is not compared with
        // the solvers.
        out += (!t.empty() && split[t.size()]) ? "Yes\n" : "No\n";
    }
    return out;
}

std::string random_word(std::mt19937& rng, const std::string& alphabet, int min_len, int max_len) {
    int len = std::uniform_int_distribution<int>(min_len, max_len)(rng);
    std::string w;
    for (int i = 0; i < len; ++i)
        w += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(rng)];
    return w;
}

query_test random_test(std::mt19937& rng, const std::string& alphabet) {
    query_test qt;
    int n = std::uniform_int_distribution<int>(0, 4)(rng);
    // Without patterns at least one step is drawn, as nothing else could make g non-zero.
    int m = std::uniform_int_distribution<int>(n == 0 ? 1 : 0, 2)(rng); // g >= 1
    for (int i = 0; i < n; ++i) qt.patterns.push_back(random_word(rng, alphabet, 1, 6));
    for (int i = 0; i < m; ++i) qt.steps.push_back(std::uniform_int_distribution<int>(1, 4)(rng));
    // Queries glued from pattern prefixes hit "Yes" often; random ones rarely.
    for (int i = 0; i < 50; ++i) {
        std::string t;
        // Prefixes are cut at any length, not just multiples of g, so a glued query can still be
        // "No": "ab" from "abab" when g is 4. Without patterns all 50 queries are random.
        if (n > 0 && i % 2 == 0) {
            int parts = std::uniform_int_distribution<int>(1, 4)(rng);
            for (int p = 0; p < parts; ++p) {
                const std::string& s = qt.patterns[std::uniform_int_distribution<int>(0, n - 1)(rng)];
                t += s.substr(0, std::uniform_int_distribution<size_t>(1, s.size())(rng));
            }
        } else {
            t = random_word(rng, alphabet, 1, 12);
        }
        qt.queries.push_back(t);
    }
    return qt;
}

// Writes the order the solvers are fed: both counts, patterns, steps on one line, the query count,
// then queries. Pattern "ab", step 1 and query "b" give "1 1", "ab", "1 ", "1", "b".
std::string input_text(const query_test& qt) {
    std::string in = std::to_string(qt.patterns.size()) + " " + std::to_string(qt.steps.size()) + "\n";
    for (const auto& s : qt.patterns) in += s + "\n";
    for (int v : qt.steps) in += std::to_string(v) + " ";
    in += "\n" + std::to_string(qt.queries.size()) + "\n";
    for (const auto& t : qt.queries) in += t + "\n";
    return in;
}

// A fixed seed repeats the same 40 rounds on each run. Each round runs every program once on 50
// queries. A failed ASSERT leaves only this function, so the caller goes on to its next seed.
void compare_on_random_tests(unsigned seed, const std::string& alphabet, std::vector<std::string> programs) {
    std::mt19937 rng(seed);
    for (int round = 0; round < 40; ++round) {
        query_test qt = random_test(rng, alphabet);
        std::string in = input_text(qt);
        std::string expected = brute_answers(qt);
        for (const auto& program : programs) {
            auto run = test_support::run_program({program}, in);
            ASSERT_EQ(run.status, 0) << program << "\n" << in;
            ASSERT_EQ(run.out, expected) << program << " on\n" << in;
        }
    }
}

// Small alphabets make patterns share prefixes and give random queries a chance to match.
TEST(tilecheck_differential, both_solvers_match_brute_force) {
    compare_on_random_tests(20261215, "ab", {"tilecheck_trie", "tilecheck_hash"});
    compare_on_random_tests(7, "abc", {"tilecheck_trie", "tilecheck_hash"});
}

} // namespace

// Every input of the smallest sizes each problem's contract allows. A mutant
// that answers like the main solver on the data usually parts from it on one
// of these (an empty tail, a one-item list, a bound of zero), and such an
// input is short enough to read, check by hand and add as a test. Each
// problem's list is bounded to about a hundred inputs, smallest first: every
// mutant the data lets through and no input tells apart runs on all of them.
#include "mutants.h"

#include <functional>

namespace problemset {

namespace {

// Every word of the given lengths over the alphabet, shortest first.
void words_over(const std::string& alphabet, size_t length, const std::function<void(const std::string&)>& take) {
    std::string word(length, alphabet[0]);
    std::vector<size_t> at(length, 0);
    while (true) {
        for (size_t i = 0; i < length; ++i) word[i] = alphabet[at[i]];
        take(word);
        size_t i = length;
        while (i > 0 && ++at[i - 1] == alphabet.size()) at[--i] = 0;
        if (i == 0) return;
    }
}

// n a b: every ring of at most 6 cells and every pair of positions.
std::vector<std::string> rangeseek() {
    std::vector<std::string> out;
    for (int n = 1; n <= 6; ++n)
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                out.push_back(std::to_string(n) + " " + std::to_string(a) + " " + std::to_string(b) + "\n");
    return out;
}

// x y z: every triple from -2 to 2.
std::vector<std::string> triplan() {
    std::vector<std::string> out;
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            for (int z = -2; z <= 2; ++z)
                out.push_back(std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + "\n");
    return out;
}

// n words: the empty list, then every list of up to three words drawn from
// four words that differ in the first, the last and two positions at once.
std::vector<std::string> wheelrank() {
    const std::vector<std::string> words = {"000000", "000001", "100000", "110011"};
    std::vector<std::string> out{"0\n"};
    for (size_t n = 1; n <= 3; ++n) {
        words_over("0123", n, [&](const std::string& pick) {
            std::string input = std::to_string(n) + "\n";
            for (char c : pick) input += words[static_cast<size_t>(c - '0')] + "\n";
            out.push_back(input);
        });
    }
    return out;
}

// One word: up to three bytes over '#', a tag letter, a digit, and the byte
// just above the tag range ('{' above 'z'); then four bytes over '#' and a
// letter.
std::vector<std::string> sigilcensus() {
    std::vector<std::string> out;
    for (size_t length = 1; length <= 3; ++length)
        words_over("#a0{", length, [&](const std::string& word) { out.push_back(word + "\n"); });
    words_over("#a", 4, [&](const std::string& word) { out.push_back(word + "\n"); });
    return out;
}

// At most two patterns of one or two letters over 'a' and 'b', no step
// number or one of 1 to 3, and as queries every word of one to four letters
// over 'a' and 'b' (30 queries in each input).
std::vector<std::string> tilecheck() {
    std::vector<std::string> patterns;
    for (size_t length = 1; length <= 2; ++length) words_over("ab", length, [&](const std::string& w) { patterns.push_back(w); });
    std::string queries = "30\n";
    for (size_t length = 1; length <= 4; ++length) words_over("ab", length, [&](const std::string& w) { queries += w + "\n"; });
    std::vector<std::vector<std::string>> pattern_sets{{}};
    for (size_t i = 0; i < patterns.size(); ++i) pattern_sets.push_back({patterns[i]});
    for (size_t i = 0; i < patterns.size(); ++i)
        for (size_t j = i + 1; j < patterns.size(); ++j) pattern_sets.push_back({patterns[i], patterns[j]});
    std::vector<std::string> out;
    for (const auto& set : pattern_sets) {
        for (int step = 0; step <= 3; ++step) {
            if (set.empty() && step == 0) continue; // n + m >= 1
            std::string input = std::to_string(set.size()) + " " + (step ? "1" : "0") + "\n";
            for (const auto& p : set) input += p + "\n";
            if (step) input += std::to_string(step) + "\n";
            out.push_back(input + queries);
        }
    }
    return out;
}

// Test files of the cutting problem: every list of heights of up to three
// items with h from 0 to 3, five lists a file (T = 5, the last file of a
// size fewer). The message limit is set per file afterwards from what the
// main solver needs (see mutants.cpp); here it is a placeholder 1000000000.
std::vector<std::string> hew() {
    std::vector<std::string> out;
    for (int n = 1; n <= 3; ++n) {
        for (int h = 0; h <= 3; ++h) {
            std::vector<std::string> lists;
            std::string alphabet;
            for (int v = 0; v <= h; ++v) alphabet += static_cast<char>('0' + v);
            words_over(alphabet, static_cast<size_t>(n), [&](const std::string& heights) {
                std::string line;
                for (char c : heights) line += (line.empty() ? "" : " ") + std::string(1, c);
                lists.push_back(line + "\n");
            });
            for (size_t first = 0; first < lists.size(); first += 5) {
                size_t count = std::min<size_t>(5, lists.size() - first);
                std::string file = std::to_string(count) + "\n" + std::to_string(n) + " " + std::to_string(h) +
                                   " 1000000000\n1\n";
                for (size_t i = first; i < first + count; ++i) file += lists[i];
                out.push_back(file);
            }
        }
    }
    return out;
}

} // namespace

std::vector<std::string> small_inputs(const std::string& slug) {
    if (slug == "rangeseek") return rangeseek();
    if (slug == "triplan") return triplan();
    if (slug == "wheelrank") return wheelrank();
    if (slug == "sigilcensus") return sigilcensus();
    if (slug == "tilecheck") return tilecheck();
    if (slug == "hew") return hew();
    return {};
}

} // namespace problemset

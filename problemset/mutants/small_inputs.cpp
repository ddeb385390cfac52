// Every input of the smallest sizes each problem's contract allows. A mutant
// that answers like the main solver on the data usually parts from it on one
// of these (an empty tail, a one-item list, a bound of zero), and such an
// input is short enough to read, check by hand and add as a test. Each
// problem's list is bounded to about a hundred inputs, smallest first: every
// mutant the data lets through and no input tells apart runs on all of them.
#include "mutants/mutants.h"

#include <cstdint>
#include <functional>
#include <utility>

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

// Heights as one line of a cutting problem's test file.
std::string heights_line(const std::vector<uint64_t>& heights) {
    std::string line;
    for (uint64_t v : heights) line += (line.empty() ? "" : " ") + std::to_string(v);
    return line + "\n";
}

// Test files of the cutting problem holding the given lists of heights, five
// a file (T = 5, the last file fewer). The message limit is set per file
// afterwards from what the main solver needs (see mutants.cpp); here it is a
// placeholder 1000000000.
void add_hew_files(uint64_t n, uint64_t h, const std::vector<std::string>& lists, std::vector<std::string>& out) {
    for (size_t first = 0; first < lists.size(); first += 5) {
        size_t count = std::min<size_t>(5, lists.size() - first);
        std::string file = std::to_string(count) + "\n" + std::to_string(n) + " " + std::to_string(h) + " 1000000000\n1\n";
        for (size_t i = first; i < first + count; ++i) file += lists[i];
        out.push_back(file);
    }
}

// Lists of n heights up to h that a strategy's edge cases hide in: all
// lowest, all highest, one item high at either end, rising and falling
// evenly, alternating ends, everything one below the bound, pairs of equal
// heights, and two fixed scrambles.
std::vector<std::string> hew_patterns(uint64_t n, uint64_t h) {
    std::vector<std::vector<uint64_t>> lists(12, std::vector<uint64_t>(n, 0));
    uint64_t state = n * 1000003 + h;
    for (uint64_t i = 0; i < n; ++i) {
        uint64_t rising = n == 1 ? h : h * i / (n - 1);
        lists[1][i] = h;
        lists[2][i] = i == 0 ? h : 0;
        lists[3][i] = i + 1 == n ? h : 0;
        lists[4][i] = rising;
        lists[5][i] = h - rising;
        lists[6][i] = i % 2 ? 0 : h;
        lists[7][i] = h == 0 ? 0 : h - 1;
        lists[8][i] = n == 1 ? h : h * (i / 2 * 2) / (n - 1);
        lists[9][i] = h / 2;
        for (size_t k : {10, 11}) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            lists[k][i] = (state >> 33) % (h + 1);
        }
    }
    std::vector<std::string> out;
    for (const auto& l : lists) out.push_back(heights_line(l));
    return out;
}

// Every list of heights of up to three items with h from 0 to 3, and of one
// item up to 16 (where the halving cuts run); then the patterns at the
// smallest sizes where each other strategy of the main solver is the
// cheapest: the unit sweep (n = 8, h = 4; n = 12, h = 3), the square-root
// bands (n = 16, h = 32; n = 20, h = 1024), the proportional bands (n = 16,
// h = 31; n = 24, h = 4096; n = 30, h = 10^9), and the halving cuts at a
// power of two and at the largest bound (n = 8, h = 1024; n = 3, h = 10^9).
std::vector<std::string> hew() {
    std::vector<std::string> out;
    // Each list as a word over the bytes 0..h, one height a byte.
    auto every_list = [&](int n, int h) {
        std::string heights_alphabet;
        for (int v = 0; v <= h; ++v) heights_alphabet += static_cast<char>(v);
        std::vector<std::string> lists;
        words_over(heights_alphabet, static_cast<size_t>(n), [&](const std::string& word) {
            lists.push_back(heights_line(std::vector<uint64_t>(word.begin(), word.end())));
        });
        add_hew_files(static_cast<uint64_t>(n), static_cast<uint64_t>(h), lists, out);
    };
    for (int n = 1; n <= 3; ++n)
        for (int h = 0; h <= 3; ++h) every_list(n, h);
    for (int h : {4, 7, 8, 16}) every_list(1, h);
    const std::pair<uint64_t, uint64_t> sizes[] = {{8, 4},   {12, 3},   {16, 32}, {20, 1024},        {16, 31},
                                                   {24, 4096}, {30, 1000000000}, {8, 1024}, {3, 1000000000}};
    for (auto [n, h] : sizes) add_hew_files(n, h, hew_patterns(n, h), out);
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

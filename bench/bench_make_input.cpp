// Writes one benchmark input to standard output, always the same bytes for
// the same kind: the draws use the raw output of a fixed-seed mt19937_64,
// whose sequence the C++ standard fixes, and no library distribution.
//
//   bench_make_input sigil_mixed     one 10^6-byte word, tags from a small vocabulary
//   bench_make_input sigil_distinct  one 10^6-byte word, every tag different
//   bench_make_input sigil_most      one 10^6-byte word with the most distinct tags a word of that length holds
//   bench_make_input wheel           10^6 words of six digits
//   bench_make_input tile            10^6 pattern and 10^6 query characters, patterns of 4 or 8 letters
//   bench_make_input tile_short      the same with patterns of 1 to 3 letters (a trie that fits in cache)
//   bench_make_input tile_binary     10^6 pattern characters over 'a' and 'b' in 50-letter patterns (a trie of 3/4 million nodes)
//   bench_make_input range           the numeric problem at n = 10^18
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

std::mt19937_64 rng(20261215);

uint64_t below(uint64_t bound) { return rng() % bound; }

char lower_letter() { return static_cast<char>('a' + below(26)); }

void sigil_mixed() {
    const std::string tag_chars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    std::vector<std::string> vocabulary(2000);
    for (auto& tag : vocabulary) {
        tag.assign(1, '#');
        const uint64_t length = 3 + below(8);
        for (uint64_t i = 0; i < length; ++i) tag += tag_chars[below(tag_chars.size())];
    }
    std::string word;
    while (word.size() < 1000000) {
        word += vocabulary[below(vocabulary.size())];
        word += "-.,:!"[below(5)];
        const uint64_t filler = below(9);
        for (uint64_t i = 0; i < filler; ++i) word += lower_letter();
        word += '-';
    }
    word.resize(1000000);
    std::cout << word << '\n';
}

void sigil_distinct() {
    std::string word;
    for (uint64_t id = 0; word.size() < 1000000; ++id) {
        word += "#t";
        word += std::to_string(id * 7919 % 1000003);
        word += '-';
    }
    word.resize(1000000);
    std::cout << word << '\n';
}

// The most distinct tags a word of 10^6 bytes can hold: every tag needs its
// own '#', so the shortest tags come first, back to back (the '#' of the next
// tag ends the previous one): the lone '#', the 68 tags of one tag
// character, the 68^2 of two, then tags of three characters (each 4 bytes)
// while one fits. 1 + 68 + 4,624 + 246,497 = 251,190 tags, each once. The
// three-character tags run through a scrambled order (index times a number
// prime to 68^3), so that neighbours in the word are not neighbours in the
// alphabet.
void sigil_most() {
    std::string tag_chars;
    for (char c = '0'; c <= '9'; ++c) tag_chars += c;
    for (char c = 'A'; c <= 'z'; ++c) tag_chars += c;
    const uint64_t k = tag_chars.size(); // 68
    const size_t length = 1000000;
    std::string word = "#";
    for (uint64_t a = 0; a < k; ++a) {
        word += '#';
        word += tag_chars[a];
    }
    for (uint64_t a = 0; a < k * k; ++a) {
        word += '#';
        word += tag_chars[a / k];
        word += tag_chars[a % k];
    }
    for (uint64_t i = 0; i < k * k * k && word.size() + 4 <= length; ++i) {
        const uint64_t a = i * 7919 % (k * k * k);
        word += '#';
        word += tag_chars[a / (k * k)];
        word += tag_chars[a / k % k];
        word += tag_chars[a % k];
    }
    word.resize(length, '-'); // the last bytes, too few for a tag, belong to none
    std::cout << word << '\n';
}

void wheel() {
    const int n = 1000000;
    std::string out = std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < 6; ++j) out += static_cast<char>('0' + below(10));
        out += '\n';
    }
    std::cout << out;
}

// 10^6 pattern letters and 10^6 query letters. Half of the queries are
// chains of pattern prefixes (answer "Yes"), half random letters (mostly
// "No").
// long_patterns: patterns of 4 or 8 letters and one step number 4, so pieces
// are 4 or 8 letters long; the trie grows to about 500,000 nodes (far beyond
// the caches).
// Otherwise: patterns of 1 to 3 letters and no step number (the step is 1);
// the trie has at most 18,279 nodes and stays in cache.
void tile(bool long_patterns) {
    std::vector<std::string> patterns;
    size_t pattern_chars = 0;
    while (pattern_chars < 1000000) {
        std::string p;
        const uint64_t length = long_patterns ? (below(2) ? 4 : 8) : 1 + below(3);
        for (uint64_t i = 0; i < length; ++i) p += lower_letter();
        pattern_chars += p.size();
        patterns.push_back(p);
    }
    std::vector<std::string> queries;
    size_t query_chars = 0;
    while (query_chars < 1000000) {
        std::string t;
        const uint64_t pieces = 1 + below(500);
        const bool chain = below(2) == 0;
        for (uint64_t i = 0; i < pieces; ++i) {
            if (chain) {
                const std::string& p = patterns[below(patterns.size())];
                t += long_patterns ? p.substr(0, below(2) ? 4 : p.size()) : p;
            } else {
                const int letters = long_patterns ? 4 : 2;
                for (int k = 0; k < letters; ++k) t += lower_letter();
            }
        }
        query_chars += t.size();
        queries.push_back(t);
    }
    std::string out = std::to_string(patterns.size()) + (long_patterns ? " 1\n" : " 0\n");
    for (const auto& p : patterns) out += p + "\n";
    if (long_patterns) out += "4\n";
    out += std::to_string(queries.size()) + "\n";
    for (const auto& t : queries) out += t + "\n";
    std::cout << out;
}

// A trie as large as 10^6 pattern characters make while every pattern keeps
// the problem's length bound of 50 letters: 20,000 random patterns of 50
// letters over 'a' and 'b'. The first 14 levels are full (2^14 < 20,000);
// below them almost every character makes a node of its own, about 750,000
// nodes (78 MB of nodes), far beyond the caches and the TLB's reach.
// One step number 25 gives g = 25: pieces are 25- and 50-letter prefixes,
// and a random 25-letter stretch is rarely one (20,000 / 2^25), so the walks
// go below the full levels. Queries: 10^6 letters, half chains of pattern
// prefixes (answer "Yes"), half random 25-letter blocks (mostly "No").
void tile_binary() {
    const size_t count = 20000, length = 50, unit = 25;
    std::vector<std::string> patterns(count);
    for (auto& p : patterns)
        for (size_t i = 0; i < length; ++i) p += static_cast<char>('a' + below(2));
    std::vector<std::string> queries;
    size_t query_chars = 0;
    while (query_chars < 1000000) {
        std::string t;
        const uint64_t pieces = 1 + below(80);
        const bool chain = below(2) == 0;
        for (uint64_t i = 0; i < pieces; ++i) {
            if (chain) t += patterns[below(count)].substr(0, below(2) ? unit : length);
            else
                for (size_t k = 0; k < unit; ++k) t += static_cast<char>('a' + below(2));
        }
        query_chars += t.size();
        queries.push_back(t);
    }
    std::string out = std::to_string(count) + " 1\n";
    for (const auto& p : patterns) out += p + "\n";
    out += std::to_string(unit) + "\n" + std::to_string(queries.size()) + "\n";
    for (const auto& t : queries) out += t + "\n";
    std::cout << out;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::string kind = argc > 1 ? argv[1] : "";
    if (kind == "sigil_mixed") sigil_mixed();
    else if (kind == "sigil_distinct") sigil_distinct();
    else if (kind == "sigil_most") sigil_most();
    else if (kind == "wheel") wheel();
    else if (kind == "tile") tile(true);
    else if (kind == "tile_short") tile(false);
    else if (kind == "tile_binary") tile_binary();
    else if (kind == "range") std::cout << "1000000000000000000 1 300000000000000000\n";
    else {
        std::cerr << "usage: bench_make_input sigil_mixed|sigil_distinct|sigil_most|wheel|tile|tile_short|tile_binary|range\n";
        return 2;
    }
    return 0;
}

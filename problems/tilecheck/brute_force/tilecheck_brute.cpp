// Independent check of the prefix tiles problem, written from the statement
// alone: list every tile outright, then decide each query word by trying
// every cut point (a word can be cut iff some tile ends it and the part
// before that tile can be cut, down to the empty part).
//
// Exit status 3, with nothing printed, for input above the sizes below; the
// check then simply does not vouch for that case.
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// Every tile goes into one hash set (up to 50 per pattern), and each query
// letter costs up to 50 look-ups in it, most of them cache misses once the
// set is large: these two bounds keep the worst accepted input (500 patterns
// of 50 letters, step 1, 25000 query letters with nearly every cut point
// reached) well under 0.1 s. The step numbers only feed one gcd and need no
// bound.
constexpr long long max_patterns = 500;
constexpr long long max_query_letters = 25000;

constexpr int refused = 3;

[[noreturn]] void refuse() { std::exit(refused); }

// Lets the tile set be searched with a view into the query word, without
// copying each candidate piece.
struct text_hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

bool is_blank(int c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f'; }

// One query word, read a letter at a time so that the bound on the query
// letters is enforced the moment it is passed, not after a long word has
// been read in whole.
std::string read_query(long long& letters) {
    constexpr auto end = std::istream::traits_type::eof();
    std::string word;
    auto c = std::cin.get();
    while (c != end && is_blank(c)) c = std::cin.get();
    while (c != end && !is_blank(c)) {
        if (++letters > max_query_letters) refuse();
        word.push_back(static_cast<char>(c));
        c = std::cin.get();
    }
    return word;
}

} // namespace

int main() {
    long long n = 0;
    long long m = 0;
    std::cin >> n >> m;
    if (n > max_patterns) refuse();

    std::vector<std::string> patterns(static_cast<size_t>(n));
    for (auto& p : patterns) std::cin >> p;

    // g: the greatest common divisor of every pattern length and every step
    // number; gcd(0, v) = v, so 0 is the neutral start.
    long long g = 0;
    for (const auto& p : patterns) g = std::gcd(g, static_cast<long long>(p.size()));
    for (long long i = 0; i < m; ++i) {
        long long step = 0;
        std::cin >> step;
        g = std::gcd(g, step);
    }

    long long q = 0;
    std::cin >> q;
    // Each query word has at least one letter.
    if (q > max_query_letters) refuse();

    // A tile: a non-empty prefix of some pattern whose length is a multiple
    // of g. With no patterns there are none.
    std::unordered_set<std::string, text_hash, std::equal_to<>> tiles;
    size_t longest_tile = 0;
    for (const auto& p : patterns) {
        for (size_t len = 1; len <= p.size(); ++len) {
            if (static_cast<long long>(len) % g != 0) continue;
            tiles.insert(p.substr(0, len));
            if (len > longest_tile) longest_tile = len;
        }
    }

    // Nothing is printed before every query is read, so a refusal on the
    // letter count leaves the output empty.
    std::string out;
    long long letters = 0;
    for (long long k = 0; k < q; ++k) {
        const std::string word = read_query(letters);

        // cut[i]: the first i letters can be cut into tiles.
        std::vector<bool> cut(word.size() + 1, false);
        cut[0] = true;
        const std::string_view w(word);
        for (size_t i = 1; i <= word.size(); ++i) {
            // A piece longer than every tile cannot be one, so only the last
            // longest_tile letters need trying as the final piece.
            const size_t from = i > longest_tile ? i - longest_tile : 0;
            for (size_t j = from; j < i && !cut[i]; ++j) {
                if (cut[j] && tiles.find(w.substr(j, i - j)) != tiles.end()) cut[i] = true;
            }
        }
        out += cut[word.size()] ? "Yes\n" : "No\n";
    }
    std::cout << out;
    return 0;
}

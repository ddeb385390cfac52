// Generator of the rotation problem's inputs: n, then n six-digit words.
//
//   wheelrank_gen random N SEED      every digit uniform
//   wheelrank_gen few N K SEED       every digit uniform in 0..K-1 (K = 1..10): many ties
//   wheelrank_gen ascending N SEED   every position non-decreasing down the list
//   wheelrank_gen descending N SEED  every position non-increasing: the most inversions
//   wheelrank_gen rotated N K SEED   an ascending list whose K leading words (1..N-1) hold
//                                    the larger digits: moving exactly K words is the only
//                                    rotation without inversions
//   wheelrank_gen equal N SEED       one word N times
//   wheelrank_gen contract SEED      anything the input validator accepts: n log-uniform
//                                    in 0..9361 (the file stays under 64 KiB), digits in a
//                                    random window lo..hi (one digit: equal words), and
//                                    the list random, sorted up, sorted down or rotated
//                                    (K log-uniform in 1..n-1) as above
//
// N is 0..10^6 (rotated: 2..10^6). The output is a pure function of the
// arguments: the random engine is seeded from their text and every draw is
// mapped to its range here, not by a library distribution.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "seeded_random.h"

namespace {

using seeded::draw;

constexpr int64_t most_words = 1'000'000;
constexpr int positions = 6;

using word = std::array<uint8_t, positions>;

// The contract shape's most words: seven bytes each and a count line of at
// most five, under 64 KiB in all. The committed data already holds the
// largest lists; these must run quickly.
constexpr int64_t most_contract_words = (64 * 1024 - 1 - 5) / (positions + 1);

[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr, "wheelrank_gen: %s\n", why);
    std::fprintf(stderr, "usage: wheelrank_gen random|ascending|descending|equal N SEED\n"
                         "       wheelrank_gen few|rotated N K SEED\n"
                         "       wheelrank_gen contract SEED\n");
    std::exit(2);
}

int64_t parse_number(const char* text, int64_t lo, int64_t hi, const char* what) {
    auto value = seeded::parse_argument(text, lo, hi);
    if (!value) usage(what);
    return *value;
}

// A digit in lo..hi (at most 10 values: the modulo bias is negligible).
uint8_t draw_digit(seeded::engine& rng, int lo, int hi) {
    return static_cast<uint8_t>(seeded::draw(rng, lo, hi));
}

// Words from..to-1 get digits in lo..hi, each position sorted up or down the
// list by counting.
void fill_sorted(seeded::engine& rng, std::vector<word>& words, size_t from, size_t to, int lo, int hi,
                 bool ascending) {
    for (int j = 0; j < positions; ++j) {
        size_t count[10] = {};
        for (size_t i = from; i < to; ++i) ++count[draw_digit(rng, lo, hi)];
        size_t i = from;
        for (int v = 0; v < 10; ++v) {
            const int digit = ascending ? v : 9 - v;
            for (size_t c = 0; c < count[digit]; ++c) words[i++][j] = static_cast<uint8_t>(digit);
        }
    }
}

// Writes n, then the words, one a line.
void write(const std::vector<word>& words) {
    std::string out = std::to_string(words.size()) + "\n";
    out.reserve(out.size() + words.size() * (positions + 1));
    for (const word& w : words) {
        for (uint8_t digit : w) out += static_cast<char>('0' + digit);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// A list drawn over the whole input contract: every n from 0, ties from a
// narrow digit window, and each kind of order the shapes above make.
std::vector<word> contract_words(seeded::engine& rng) {
    const int64_t n = seeded::draw_log_uniform(rng, 0, most_contract_words);
    std::vector<word> words(static_cast<size_t>(n));
    const size_t size = words.size();
    const int lo = draw_digit(rng, 0, 9), hi = draw_digit(rng, lo, 9);
    const size_t order = seeded::pick(rng, 4);
    if (order == 3 && n >= 2 && lo < hi) {
        // Rotated as the rotated shape does it, within lo..hi.
        const int64_t k = seeded::draw_log_uniform(rng, 1, n - 1);
        const int split = draw_digit(rng, lo + 1, hi);
        fill_sorted(rng, words, 0, static_cast<size_t>(k), split, hi, true);
        fill_sorted(rng, words, static_cast<size_t>(k), size, lo, split - 1, true);
    } else if (order == 1 || order == 2) {
        fill_sorted(rng, words, 0, size, lo, hi, order == 1);
    } else {
        for (word& w : words)
            for (uint8_t& digit : w) digit = draw_digit(rng, lo, hi);
    }
    return words;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) usage("no shape");
    const std::string shape = argv[1];
    if (shape == "contract") {
        if (argc != 3) usage("wrong number of arguments");
        parse_number(argv[2], 0, INT64_MAX, "SEED must be a non-negative integer");
        seeded::engine rng = seeded::from_arguments(argc, argv);
        write(contract_words(rng));
        return 0;
    }
    const bool with_k = shape == "few" || shape == "rotated";
    if (argc != (with_k ? 5 : 4)) usage("wrong number of arguments");
    const int64_t n = parse_number(argv[2], shape == "rotated" ? 2 : 0, most_words, "N out of range");
    const int64_t k = !with_k ? 0 : parse_number(argv[3], 1, shape == "few" ? 10 : n - 1, "K out of range");
    parse_number(argv[argc - 1], 0, INT64_MAX, "SEED must be a non-negative integer");
    seeded::engine rng = seeded::from_arguments(argc, argv);

    std::vector<word> words(static_cast<size_t>(n));
    const size_t size = words.size();
    if (shape == "random" || shape == "few") {
        const int hi = shape == "few" ? static_cast<int>(k) - 1 : 9;
        for (word& w : words)
            for (uint8_t& digit : w) digit = draw_digit(rng, 0, hi);
    } else if (shape == "ascending" || shape == "descending") {
        fill_sorted(rng, words, 0, size, 0, 9, shape == "ascending");
    } else if (shape == "rotated") {
        // Leading K words take digits split..9, the rest 0..split-1, each part
        // ascending: moving the K leading words behind the rest sorts every
        // position, and any other rotation leaves a larger digit before a
        // smaller one.
        const int split = draw_digit(rng, 1, 9);
        fill_sorted(rng, words, 0, static_cast<size_t>(k), split, 9, true);
        fill_sorted(rng, words, static_cast<size_t>(k), size, 0, split - 1, true);
    } else if (shape == "equal") {
        word w;
        for (uint8_t& digit : w) digit = draw_digit(rng, 0, 9);
        for (word& each : words) each = w;
    } else {
        usage("unknown shape");
    }

    write(words);
    return 0;
}

// Generator of the tag problem's inputs: one line holding one word.
//
//   sigilcensus_gen random N SEED     every byte uniform over the printable bytes '!'..'~'
//   sigilcensus_gen dense N K SEED    a quarter of the bytes '#', most others tag characters
//                                     from an alphabet of K (1..68): small K repeats tags
//   sigilcensus_gen distinct N SEED   tags back to back, all different, shortest first,
//                                     shuffled: the most distinct tags a length allows
//   sigilcensus_gen edges N SEED      only the bytes at the ends of the tag character
//                                     ranges and their neighbours outside them
//   sigilcensus_gen hashes N SEED     N '#' bytes: the empty tag N times
//   sigilcensus_gen long N SEED       one tag of N bytes
//   sigilcensus_gen none N SEED       no '#' at all
//   sigilcensus_gen contract SEED     anything the input validator accepts: a length, an
//                                     alphabet of tag characters and a longest run, each
//                                     log-uniform, then runs of random kinds (a tag, bytes
//                                     that end one, range-end bytes, any printable bytes)
//                                     of log-uniform lengths; at most 65534 bytes, so that
//                                     the file stays under 64 KiB and quick to run
//
// N is the word's length, 1..10^6. The output is a pure function of the
// arguments: the random engine is seeded from their text and every draw is
// mapped to its range here, not by a library distribution.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "seeded_random.h"

namespace {

using seeded::pick;

constexpr int64_t longest_word = 1'000'000;

[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr, "sigilcensus_gen: %s\n", why);
    std::fprintf(stderr, "usage: sigilcensus_gen random|distinct|edges|hashes|long|none N SEED\n"
                         "       sigilcensus_gen dense N K SEED\n"
                         "       sigilcensus_gen contract SEED\n");
    std::exit(2);
}

int64_t parse_number(const char* text, int64_t lo, int64_t hi, const char* what) {
    auto value = seeded::parse_argument(text, lo, hi);
    if (!value) usage(what);
    return *value;
}

// The 68 tag characters, letters and digits mixed with the six bytes between
// 'Z' and 'a', so that a small alphabet (a prefix) still holds some of each.
const std::string tag_chars = "a_0B[z9\\Z]A^`1bYcXdWeVfUgThSiRjQkPlOmNnMoLpKqJrIsHtGuFvEwDxCy2345678";
// Printable bytes that end a tag, '#' aside.
const std::string non_tag_chars = "!\"$%&'()*+,-./:;<=>?@{|}~";

// The bytes at the ends of the tag character ranges and their neighbours
// outside them.
const std::string range_end_chars = "#/09:@AZ[\\]^_`az{";

// The contract shape's longest word: with its line feed, under 64 KiB. The
// committed data already holds the longest words; these must run quickly.
constexpr int64_t longest_contract_word = 64 * 1024 - 2;

char random_printable(seeded::engine& rng) { return static_cast<char>('!' + pick(rng, '~' - '!' + 1)); }

// A word drawn over the whole input contract: every length, tags of every
// length, few or many distinct tags.
std::string contract_word(seeded::engine& rng) {
    using seeded::draw_log_uniform;
    const int64_t n = draw_log_uniform(rng, 1, longest_contract_word);
    // A short prefix of tag_chars makes tags repeat, the whole of it makes them distinct.
    const size_t alphabet = static_cast<size_t>(draw_log_uniform(rng, 1, static_cast<int64_t>(tag_chars.size())));
    const int64_t longest_run = draw_log_uniform(rng, 1, n);
    std::string word;
    while (static_cast<int64_t>(word.size()) < n) {
        const int64_t run = draw_log_uniform(rng, 1, std::min(longest_run, n - static_cast<int64_t>(word.size())));
        switch (pick(rng, 4)) {
        case 0: // a tag: '#' and run - 1 tag characters (the empty tag when run is 1)
            word += '#';
            for (int64_t i = 1; i < run; ++i) word += tag_chars[pick(rng, alphabet)];
            break;
        case 1:
            for (int64_t i = 0; i < run; ++i) word += non_tag_chars[pick(rng, non_tag_chars.size())];
            break;
        case 2:
            for (int64_t i = 0; i < run; ++i) word += range_end_chars[pick(rng, range_end_chars.size())];
            break;
        default:
            for (int64_t i = 0; i < run; ++i) word += random_printable(rng);
            break;
        }
    }
    return word;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) usage("no shape");
    const std::string shape = argv[1];
    if (shape == "contract") {
        if (argc != 3) usage("wrong number of arguments");
        parse_number(argv[2], 0, INT64_MAX, "SEED must be a non-negative integer");
        seeded::engine rng = seeded::from_arguments(argc, argv);
        const std::string word = contract_word(rng) + '\n';
        std::fwrite(word.data(), 1, word.size(), stdout);
        return 0;
    }
    const bool dense = shape == "dense";
    if (argc != (dense ? 5 : 4)) usage("wrong number of arguments");
    const size_t n = static_cast<size_t>(parse_number(argv[2], 1, longest_word, "N must be 1..10^6"));
    const size_t alphabet = !dense ? 0 : static_cast<size_t>(parse_number(argv[3], 1, 68, "K must be 1..68"));
    parse_number(argv[argc - 1], 0, INT64_MAX, "SEED must be a non-negative integer");
    seeded::engine rng = seeded::from_arguments(argc, argv);

    std::string word;
    word.reserve(n + 1);
    if (shape == "random") {
        while (word.size() < n) word += random_printable(rng);
    } else if (shape == "dense") {
        while (word.size() < n) {
            const size_t r = pick(rng, 8);
            if (r < 2) word += '#';
            else if (r == 2) word += non_tag_chars[pick(rng, non_tag_chars.size())];
            else word += tag_chars[pick(rng, alphabet)];
        }
    } else if (shape == "distinct") {
        // Every suffix of length 0, 1, 2, ... in turn until their tags fill
        // the word (the last one may be cut short by the length).
        std::vector<std::string> tags{"#"};
        size_t total = 1;
        for (size_t at = 0; total < n; ++at) {
            for (char c : tag_chars) {
                tags.push_back(tags[at] + c);
                total += tags.back().size();
                if (total >= n) break;
            }
        }
        for (size_t i = tags.size(); i > 1; --i) std::swap(tags[i - 1], tags[pick(rng, i)]);
        for (const std::string& tag : tags) word += tag;
        word.resize(n);
    } else if (shape == "edges") {
        while (word.size() < n) word += range_end_chars[pick(rng, range_end_chars.size())];
    } else if (shape == "hashes") {
        word.assign(n, '#');
    } else if (shape == "long") {
        word += '#';
        while (word.size() < n) word += tag_chars[pick(rng, tag_chars.size())];
    } else if (shape == "none") {
        while (word.size() < n) {
            const char c = random_printable(rng);
            if (c != '#') word += c;
        }
    } else {
        usage("unknown shape");
    }
    word += '\n';
    std::fwrite(word.data(), 1, word.size(), stdout);
    return 0;
}

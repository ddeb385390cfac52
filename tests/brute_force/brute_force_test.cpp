// The brute forces of the five batch problems, the independent checks the
// problem set trusts for the answers they finish: each must give every
// sample's answer, refuse input above its declared bound at once (whatever
// follows the numbers that give the size), answer at the bound itself, and
// agree with the problem's main solver on small random inputs.
#include "run_program.h"
#include "sanitized.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using test_support::read_file;
using test_support::run_program;

namespace {

namespace fs = std::filesystem;

constexpr int valid_input = 42;
constexpr int refused = 3;

int pick(std::mt19937_64& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

std::string random_word(std::mt19937_64& rng, const std::string& letters, int low, int high) {
    std::string word;
    const int length = pick(rng, low, high);
    for (int i = 0; i < length; ++i) word += letters[static_cast<size_t>(pick(rng, 0, int(letters.size()) - 1))];
    return word;
}

// Few letters and short patterns, so that tiles, steps and query words meet
// often; query words are mostly glued from pattern prefixes.
std::string random_tilecheck(std::mt19937_64& rng) {
    static const std::string alphabets[] = {"a", "ab", "abc"};
    const std::string& letters = alphabets[pick(rng, 0, 2)];
    const int n = pick(rng, 0, 5);
    const int m = pick(rng, n == 0 ? 1 : 0, 2);
    std::vector<std::string> patterns;
    for (int i = 0; i < n; ++i) patterns.push_back(random_word(rng, letters, 1, 6));
    std::ostringstream in;
    in << n << ' ' << m << '\n';
    for (const auto& p : patterns) in << p << '\n';
    for (int i = 0; i < m; ++i) in << (pick(rng, 0, 9) == 0 ? 1'000'000'000 : pick(rng, 1, 12)) << (i + 1 < m ? ' ' : '\n');
    const int q = pick(rng, 1, 6);
    in << q << '\n';
    for (int k = 0; k < q; ++k) {
        std::string word;
        const int pieces = pick(rng, 1, 5);
        for (int i = 0; i < pieces; ++i) {
            if (!patterns.empty() && pick(rng, 0, 4) > 0) {
                const std::string& p = patterns[static_cast<size_t>(pick(rng, 0, n - 1))];
                word += p.substr(0, static_cast<size_t>(pick(rng, 1, int(p.size()))));
            } else {
                word += random_word(rng, letters, 1, 3);
            }
        }
        in << word << '\n';
    }
    return in.str();
}

// Small rings, with the walkers often on one cell or on neighbouring cells.
std::string random_rangeseek(std::mt19937_64& rng) {
    const int n = pick(rng, 0, 3) == 0 ? pick(rng, 1, 400) : pick(rng, 1, 40);
    const int a = pick(rng, 1, n);
    int b = pick(rng, 1, n);
    switch (pick(rng, 0, 4)) {
        case 0: b = a; break;
        case 1: b = a % n + 1; break;
        default: break;
    }
    return std::to_string(n) + ' ' + std::to_string(a) + ' ' + std::to_string(b) + '\n';
}

// '#' often, tag characters at the ends of their ranges, and the bytes just
// outside them.
std::string random_sigilcensus(std::mt19937_64& rng) {
    return random_word(rng, "####aaBz09AZ_[\\]^`/:@{-!~", 1, 30) + '\n';
}

std::string random_wheelrank(std::mt19937_64& rng) {
    static const std::string digit_sets[] = {"01", "059", "0123456789"};
    const std::string& digits = digit_sets[pick(rng, 0, 2)];
    const int n = pick(rng, 0, 9);
    std::string in = std::to_string(n) + '\n';
    for (int i = 0; i < n; ++i) in += random_word(rng, digits, 6, 6) + '\n';
    return in;
}

// Small magnitudes of either sign, so that e is as often negative as not,
// and y = z now and then.
std::string random_triplan(std::mt19937_64& rng) {
    static const int magnitudes[] = {3, 40, 10'000};
    const int most = magnitudes[pick(rng, 0, 2)];
    const int x = pick(rng, -most, most);
    const int y = pick(rng, -most, most);
    const int z = pick(rng, 0, 4) == 0 ? y : pick(rng, -most, most);
    return std::to_string(x) + ' ' + std::to_string(y) + ' ' + std::to_string(z) + '\n';
}

struct problem {
    std::string slug;
    std::string main_solver;
    std::string (*random_input)(std::mt19937_64&);
};

const std::vector<problem>& problems() {
    static const std::vector<problem> all{{"tilecheck", "tilecheck_trie", random_tilecheck},
                                          {"rangeseek", "rangeseek_1", random_rangeseek},
                                          {"sigilcensus", "sigilcensus", random_sigilcensus},
                                          {"wheelrank", "wheelrank", random_wheelrank},
                                          {"triplan", "triplan", random_triplan}};
    return all;
}

std::string brute(const problem& p) { return p.slug + "_brute"; }

// What a judge compares: the tag problem's lines after the first may come in
// any order, every other answer is its white-space separated tokens.
std::vector<std::string> judged(const problem& p, const std::string& out) {
    std::vector<std::string> parts;
    std::istringstream text(out);
    std::string part;
    if (p.slug == "sigilcensus") {
        while (std::getline(text, part)) parts.push_back(part);
        if (!parts.empty()) std::sort(parts.begin() + 1, parts.end());
    } else {
        while (text >> part) parts.push_back(part);
    }
    return parts;
}

void expect_agrees_with_main(const problem& p, const std::string& input, const std::string& what) {
    const auto check = run_program({p.slug + "_input_validator"}, input);
    ASSERT_EQ(check.status, valid_input) << what << " is not valid:\n" << input << check.err;
    const auto mine = run_program({brute(p)}, input);
    const auto theirs = run_program({p.main_solver}, input);
    ASSERT_EQ(mine.status, 0) << what << ": " << mine.start_error << mine.err;
    ASSERT_EQ(theirs.status, 0) << what << ": " << theirs.start_error << theirs.err;
    EXPECT_EQ(judged(p, mine.out), judged(p, theirs.out)) << what << ", input:\n" << input;
}

TEST(brute_force, gives_every_sample_answer) {
    for (const problem& p : problems()) {
        const fs::path samples = fs::path(BRUTE_PROBLEMS_DIR) / p.slug / "data" / "sample";
        int seen = 0;
        for (const auto& entry : fs::directory_iterator(samples)) {
            if (entry.path().extension() != ".in") continue;
            ++seen;
            const std::string name = p.slug + "/" + entry.path().filename().string();
            const std::string answer = read_file(fs::path(entry.path()).replace_extension(".ans").string());
            const auto run = run_program({brute(p)}, read_file(entry.path().string()));
            ASSERT_EQ(run.status, 0) << name << ": " << run.start_error << run.err;
            // The answer file's exact bytes, except for the tag problem's
            // freely ordered lines.
            if (p.slug == "sigilcensus") {
                EXPECT_EQ(judged(p, run.out), judged(p, answer)) << name;
                EXPECT_TRUE(!run.out.empty() && run.out.back() == '\n') << name;
            } else {
                EXPECT_EQ(run.out, answer) << name;
            }
        }
        EXPECT_GT(seen, 0) << "no sample found in " << samples;
    }
}

// The start of an input just above a brute force's bound; many megabytes
// more of the same kind follow it in the test, which it must not wait for.
struct over_bound {
    std::string slug;
    std::string head;
    std::string filler; // repeated after the head
};

// Under AddressSanitizer a program's start-up alone can take longer than the
// time allowed on a busy machine; there the time allowed counts from the end
// of a run on empty input (whatever it answers to that).
#ifdef HEW_UNDER_ASAN
constexpr bool start_up_is_free = true;
#else
constexpr bool start_up_is_free = false;
#endif

double start_up_seconds(const std::string& program) {
    const auto start = std::chrono::steady_clock::now();
    run_program({program}, "", 10.0);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return wall.count();
}

double refusal_seconds(const std::string& program, const std::string& input, const std::string& what) {
    const auto start = std::chrono::steady_clock::now();
    const auto run = run_program({program}, input, 10.0);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(run.timed_out) << what;
    EXPECT_EQ(run.status, refused) << what << ": " << run.start_error << run.err;
    EXPECT_EQ(run.out, "") << what;
    return wall.count();
}

TEST(brute_force, refuses_at_once_just_above_its_bound) {
    const std::vector<over_bound> cases{
        {"tilecheck", "501 0\n", "abcde\n"},             // one pattern too many
        {"tilecheck", "1 0\na\n25001\n", "a\n"},         // more query words than letters allowed
        {"tilecheck", "1 0\na\n1\n", "a"},               // one query word past the letters allowed
        {"rangeseek", "3001 1 2\n", "7 "},                // one cell too many
        {"sigilcensus", std::string(30001, '#'), "#a"},  // one byte too many, then far more
        {"wheelrank", "1501\n", "123456\n"},              // one word too many
        {"triplan", "100000001 0 0\n", "5 "},             // x one too large
        {"triplan", "0 -100000001 0\n", "5 "},            // y one too small
        {"triplan", "0 0 100000001\n", "5 "},             // z one too large
    };
    constexpr double allowed_seconds = 0.2;
    // Enough that reading it all, even without parsing, takes well over the
    // time allowed.
    constexpr size_t megabytes = 32;
    for (const over_bound& c : cases) {
        const std::string program = c.slug + "_brute";
        const std::string what = c.slug + " on " + c.head.substr(0, 20);
        std::string input = c.head;
        input.reserve((megabytes << 20) + c.filler.size());
        while (input.size() < (megabytes << 20)) input += c.filler;
        // The best of a few tries, so that a moment of load on a shared
        // machine is not taken for a slow refusal; reading the whole input
        // would make every try slow.
        double best = 1e9;
        for (int attempt = 0; attempt < 3 && best >= allowed_seconds; ++attempt) {
            const double start_up = start_up_is_free ? start_up_seconds(program) : 0.0;
            best = std::min(best, refusal_seconds(program, input, what) - start_up);
        }
        EXPECT_LT(best, allowed_seconds) << what << ": the rest of the input was read, or the refusal came late";
    }
}

// Inputs right at each bound (chosen cheap for the brute force): answered,
// and as the main solver answers them.
TEST(brute_force, answers_at_its_bound) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"tilecheck", [] {
             std::string in = "500 0\n";
             for (int i = 0; i < 500; ++i) in += std::string(1 + i % 3, 'a') + "\n";
             return in + "1\n" + std::string(25000, 'a') + "\n";
         }()},
        {"rangeseek", "3000 1 1501\n"},
        {"sigilcensus", std::string(30000, '#') + "\n"},
        {"wheelrank", [] {
             std::string in = "1500\n";
             for (int i = 0; i < 1500; ++i) in += i % 2 == 0 ? "999999\n" : "989898\n";
             return in;
         }()},
        {"triplan", "100000000 100000000 -100000000\n"},
        {"triplan", "-100000000 -100000000 100000000\n"},
    };
    for (const auto& at_bound : cases) {
        const std::string& slug = at_bound.first;
        const auto p = std::find_if(problems().begin(), problems().end(), [&](const problem& q) { return q.slug == slug; });
        ASSERT_NE(p, problems().end());
        expect_agrees_with_main(*p, at_bound.second, slug + " at its bound");
    }
}

TEST(brute_force, agrees_with_the_main_solver_on_small_random_inputs) {
    constexpr int inputs_per_problem = 24;
    for (const problem& p : problems()) {
        std::mt19937_64 rng(20250901);
        for (int i = 0; i < inputs_per_problem; ++i) {
            expect_agrees_with_main(p, p.random_input(rng), p.slug + " random input " + std::to_string(i));
        }
    }
}

} // namespace

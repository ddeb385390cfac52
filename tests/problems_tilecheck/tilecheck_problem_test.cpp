// The prefix tiles problem's generator: deterministic in its arguments,
// inside the input contract at the largest sizes of every shape, and the
// worst-case shape really makes every candidate tile a deep failing walk.
#include "run_program.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using test_support::run_program;

namespace {

constexpr int valid_status = 42;

struct tile_input {
    std::vector<std::string> patterns;
    std::vector<long long> steps;
    std::vector<std::string> queries;
};

std::string generate(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"tilecheck_gen"};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto run = run_program(argv);
    EXPECT_EQ(run.status, 0) << run.start_error << run.err;
    return run.out;
}

tile_input parse(const std::string& text) {
    tile_input t;
    std::istringstream in(text);
    std::size_t n = 0, m = 0, q = 0;
    in >> n >> m;
    t.patterns.resize(n);
    for (auto& p : t.patterns) in >> p;
    t.steps.resize(m);
    for (auto& x : t.steps) in >> x;
    in >> q;
    t.queries.resize(q);
    for (auto& s : t.queries) in >> s;
    return t;
}

// Each shape at the edges of the contract: the most patterns, the longest
// patterns with the most pattern letters, the most step numbers and queries,
// one query holding every query letter, and the trie walk's worst case.
const std::vector<std::vector<std::string>> largest_cases = {
    {"chains", "100000", "1", "1", "0", "1", "100000", "26"},
    {"chains", "2000", "50", "1", "100000", "100000", "100000", "3"},
    {"chains", "2000", "50", "25", "3", "1", "100000", "2"},
    {"chains", "0", "1", "1", "100000", "100000", "100000", "26"},
    {"deep_fail", "2000", "50", "100000", "4"},
    {"deep_fail", "1", "1", "100000", "100000"},
};

TEST(TilecheckGenerator, EveryShapeIsDeterministicAndValidAtTheLargestSizes) {
    for (auto args : largest_cases) {
        args.push_back("7");
        const std::string first = generate(args);
        EXPECT_EQ(generate(args), first) << args[0] << " " << args[1];
        const auto check = run_program({"tilecheck_input_validator"}, first);
        EXPECT_EQ(check.status, valid_status) << args[0] << " " << args[1] << ": " << check.err;
    }
}

TEST(TilecheckGenerator, SeedsGiveDifferentCases) {
    EXPECT_NE(generate({"chains", "5", "10", "1", "1", "10", "100", "3", "1"}),
              generate({"chains", "5", "10", "1", "1", "10", "100", "3", "2"}));
}

TEST(TilecheckGenerator, ChainsKeepEveryLengthAMultipleOfTheUnit) {
    for (const char* unit : {"1", "3", "7"}) {
        const tile_input t = parse(generate({"chains", "50", "21", unit, "4", "20", "500", "4", "1"}));
        const long long u = std::stoll(unit);
        ASSERT_EQ(t.patterns.size(), 50u);
        for (const auto& p : t.patterns) EXPECT_EQ(static_cast<long long>(p.size()) % u, 0) << p;
        for (long long x : t.steps) EXPECT_EQ(x % u, 0) << x;
        for (const auto& p : t.patterns) EXPECT_EQ(p.find_first_not_of("abcd"), std::string::npos) << p;
    }
}

TEST(TilecheckGenerator, DeepFailEndsEveryQueryButTheLastInALetterNoPatternHolds) {
    const tile_input t = parse(generate({"deep_fail", "40", "12", "2000", "5", "3"}));
    ASSERT_EQ(t.patterns.size(), 40u);
    ASSERT_EQ(t.queries.size(), 5u);
    EXPECT_EQ(t.steps, std::vector<long long>{1});
    for (const auto& p : t.patterns) {
        EXPECT_EQ(p.size(), 12u);
        EXPECT_EQ(p.find('z'), std::string::npos) << p;
    }
    for (std::size_t i = 0; i < t.queries.size(); ++i) {
        const std::string& s = t.queries[i];
        EXPECT_EQ(s.find('z'), i + 1 < t.queries.size() ? s.size() - 1 : std::string::npos) << i;
        // Everything before that letter is a run of windows of the cyclic
        // word: each of its 12-letter stretches is a pattern.
        for (std::size_t d = 0; d + 12 < s.size(); d += 97) {
            bool found = false;
            for (const auto& p : t.patterns) found = found || s.compare(d, 12, p) == 0;
            EXPECT_TRUE(found) << "query " << i << " at " << d;
        }
    }
}

} // namespace

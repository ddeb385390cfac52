// The cutting problem's files over its whole contract, as the test-strength
// measure takes them (the four generators' "contract SEED" for seeds 1 to 8,
// then again with the L the adaptive solver needs): a surviving mutant is
// told from the solver only where some file runs its code, so the files must
// be valid and repeatable, select every strategy of the adaptive solver (by
// its own pricing) at sizes past the smallest inputs', reach the largest
// bound and sums past 2^32 (the doubling probe's too, which its limit allows
// only with a few items high), and pass the solver under the limit its own
// messages set without moving it to another strategy.
#include "run_program.h"
#include "scratch_folder.h"
#include "strategies/pricing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using test_support::run_program;

namespace {

constexpr int valid_status = 42;
constexpr int seeds = 8;
constexpr uint32_t highest_bound = 1000000000;
constexpr uint64_t two_to_32 = uint64_t{1} << 32;
const char* const generators[] = {"hewtests_mix", "hewtests_bulk", "hewtests_anti_b", "hewtests_anti_a"};

struct cutting_file {
    std::string command;
    std::vector<std::string> argv;
    std::string text;
    uint32_t n = 0, h = 0, L = 0;
    uint64_t largest_sum = 0; // of one test case's heights: its answer
    hew::strategy strategy = hew::strategy::unit_sweep;
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

cutting_file read_file(std::vector<std::string> argv, const std::string& text) {
    cutting_file f;
    f.argv = std::move(argv);
    for (const auto& a : f.argv) f.command += (f.command.empty() ? "" : " ") + a;
    f.text = text;
    const std::vector<std::string> lines = lines_of(text);
    if (lines.size() < 2) return f;
    std::istringstream(lines[1]) >> f.n >> f.h >> f.L;
    for (size_t i = 3; i < lines.size(); ++i) {
        std::istringstream heights(lines[i]);
        uint64_t sum = 0;
        for (uint64_t v; heights >> v;) sum += v;
        f.largest_sum = std::max(f.largest_sum, sum);
    }
    f.strategy = hew::select_strategy(f.n, f.h, f.L);
    return f;
}

cutting_file generate(std::vector<std::string> argv) {
    const auto run = run_program(argv);
    EXPECT_EQ(run.status, 0) << argv[0] << " " << argv[1] << " " << argv[2] << ": " << run.start_error << run.err;
    return read_file(std::move(argv), run.out);
}

const std::vector<cutting_file>& contract_files() {
    static const std::vector<cutting_file> files = [] {
        std::vector<cutting_file> all;
        for (const char* g : generators)
            for (int seed = 1; seed <= seeds; ++seed) all.push_back(generate({g, "contract", std::to_string(seed)}));
        return all;
    }();
    return files;
}

// The most messages the adaptive solver sent in one test case of the file,
// and whether the judge accepted the whole run; -1 when the judge said
// nothing it could read.
struct judged {
    long long most = -1;
    bool accepted = false;
};

judged play(const cutting_file& f, const std::filesystem::path& folder) {
    const std::string path = (folder / "file.in").string();
    std::ofstream(path) << f.text;
    const auto run = run_program({"hew_judge", path, "--", test_support::bin_path("hew_adaptive")});
    judged j;
    for (const std::string& line : lines_of(run.out)) {
        if (line.rfind("case ", 0) == 0) {
            const size_t comma = line.find(", ");
            if (comma != std::string::npos) j.most = std::max(j.most, std::stoll(line.substr(comma + 2)));
        }
        if (line.rfind("overall: accepted", 0) == 0) j.accepted = run.status == 0;
    }
    return j;
}

TEST(CuttingContractFiles, AreValidRepeatableAndTheirLimitLeavesTheHeights) {
    for (const cutting_file& f : contract_files()) {
        SCOPED_TRACE(f.command);
        EXPECT_EQ(generate(f.argv).text, f.text) << "differs between runs";
        const auto check = run_program({"hew_input_validator"}, f.text);
        EXPECT_EQ(check.status, valid_status) << check.err;
        // The same command with an L: the header carries it, nothing else moves.
        std::vector<std::string> with_limit = f.argv;
        with_limit.push_back("4321");
        const cutting_file limited = generate(with_limit);
        EXPECT_EQ(limited.L, 4321u);
        std::vector<std::string> a = lines_of(f.text), b = lines_of(limited.text);
        ASSERT_EQ(a.size(), 8u);
        ASSERT_EQ(b.size(), a.size());
        a[1].clear();
        b[1].clear();
        EXPECT_EQ(a, b);
    }
    // A stray character in the seed is a mistake, not text read past.
    const auto bad = run_program({"hewtests_bulk", "contract", "7x"});
    EXPECT_EQ(bad.status, 3);
    EXPECT_NE(bad.err.find("contract: the seed"), std::string::npos) << bad.err;
}

// Per strategy, the largest n of the small inputs that select it (the
// problemset's small_inputs.cpp): some contract file must go past it.
TEST(CuttingContractFiles, SelectEveryStrategyPastTheSmallestSizesAndReachLargeValues) {
    const std::map<hew::strategy, uint32_t> smallest_inputs_reach = {
        {hew::strategy::unit_sweep, 12}, {hew::strategy::halving_cuts, 8}, {hew::strategy::root_bands, 20},
        {hew::strategy::step_bands, 30}};
    std::map<hew::strategy, uint32_t> largest_n;
    std::map<hew::strategy, uint64_t> largest_sum;
    std::set<uint32_t> probe_counts;
    bool top_bound = false, low_bound = false;
    for (const cutting_file& f : contract_files()) {
        largest_n[f.strategy] = std::max(largest_n[f.strategy], f.n);
        largest_sum[f.strategy] = std::max(largest_sum[f.strategy], f.largest_sum);
        if (f.strategy == hew::strategy::doubling_probe) probe_counts.insert(f.n);
        top_bound = top_bound || f.h == highest_bound;
        low_bound = low_bound || f.h <= 64;
    }
    for (const auto& [strategy, reach] : smallest_inputs_reach)
        EXPECT_GT(largest_n[strategy], reach) << "strategy " << static_cast<int>(strategy);
    EXPECT_EQ(probe_counts, (std::set<uint32_t>{300, 350})) << "both regions of the doubling probe";
    EXPECT_TRUE(top_bound) << "no file at h = 10^9";
    EXPECT_TRUE(low_bound) << "no file with a low bound";
    for (hew::strategy s : {hew::strategy::halving_cuts, hew::strategy::root_bands, hew::strategy::step_bands,
                            hew::strategy::doubling_probe})
        EXPECT_GT(largest_sum[s], two_to_32) << "no sum past 2^32 under strategy " << static_cast<int>(s);
}

TEST(CuttingContractFiles, PassTheAdaptiveSolverUnderTheLimitItsMessagesSet) {
    test_support::scratch_folder scratch("cutting-contract");
    for (const cutting_file& f : contract_files()) {
        SCOPED_TRACE(f.command);
        const judged first = play(f, scratch.root);
        ASSERT_TRUE(first.accepted);
        ASSERT_GE(first.most, 0);
        // What it needs plus 1%, never above the L it was written with.
        const long long used = first.most;
        const long long limit = std::min<long long>(used + std::max<long long>(1, (used + 99) / 100), f.L);
        std::vector<std::string> argv = f.argv;
        argv.push_back(std::to_string(limit));
        const cutting_file tight = generate(argv);
        EXPECT_EQ(tight.strategy, f.strategy) << "the limit moved the solver to another strategy";
        EXPECT_EQ(run_program({"hew_input_validator"}, tight.text).status, valid_status);
        const judged second = play(tight, scratch.root);
        EXPECT_TRUE(second.accepted) << "L = " << limit;
        EXPECT_EQ(second.most, used);
    }
}

} // namespace

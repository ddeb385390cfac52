// The four generator programs as built: reference runs byte for byte, the
// command line, reproducibility, the shape of the targeted test cases, the
// failure exit and the time to write a million-item file.
#include "run_program.h"
#include "sanitized.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>
#include <vector>

using test_support::fixture_path;
using test_support::read_file;
using test_support::run_program;

// posix_spawn takes the child's environment explicitly; this is the test's own, handed on
// unchanged.
extern char** environ;

namespace {

// getline drops the line feeds, so empty lines survive as empty strings and a final line feed adds
// no extra entry: "0\n\n\n" gives three lines. An unfinished last line counts too.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Reading stops at the first word that is not a number, so an empty line gives no values.
std::vector<long long> numbers_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<long long> values;
    long long v;
    while (in >> v) values.push_back(v);
    return values;
}

// Each index line is an id followed by a command line split at white space; the id names three
// files holding the expected output, error text and exit status.
TEST(generators, reproduce_every_reference_run_byte_for_byte) {
    std::ifstream index(fixture_path("hewtests/golden/INDEX"));
    int runs = 0;
    for (std::string line; std::getline(index, line);) {
        std::istringstream words(line);
        std::string id;
        words >> id;
        std::vector<std::string> argv;
        for (std::string word; words >> word;) argv.push_back(word);
        SCOPED_TRACE(line);
        const auto run = run_program(argv);
        const std::string base = fixture_path("hewtests/golden/" + id);
        EXPECT_EQ(run.out, read_file(base + ".out"));
        EXPECT_EQ(run.err, read_file(base + ".err"));
        EXPECT_EQ(std::to_string(run.status) + "\n", read_file(base + ".code"));
        ++runs;
    }
    // An index that cannot be opened yields no lines, and the loop would pass without checking
    // anything.
    EXPECT_GT(runs, 0) << "no reference runs found";
}

// line_2 and line_3 are what the program echoes after the test-case count: the first three
// parameters as read, then the fourth. items is the length of each test case, 0 for a negative
// first parameter.
struct header_case {
    std::vector<std::string> params;
    const char* line_2;
    const char* line_3;
    size_t items;
};

// Leading white space and a plus sign are skipped, reading ends at the first character that is not
// a digit, and text without a number is 0: "  -12x5" gives -12 and "x" gives 0.
TEST(generators, parameters_are_read_as_atoi_reads_them) {
    const header_case cases[] = {
        {{"2abc", "100", "12abc", "q"}, "2 100 12", "0", 2},
        {{"x", "100", "-7", "-0"}, "0 100 -7", "0", 0},
        {{" 3", "+100", "007", "  -12x5"}, "3 100 7", "-12", 3},
        {{"-2147483648", "100", "2147483647", "5"}, "-2147483648 100 2147483647", "5", 0},
    };
    for (const char* program : {"hewtests_anti_a", "hewtests_anti_b"}) {
        for (const header_case& c : cases) {
            std::vector<std::string> argv{program};
            argv.insert(argv.end(), c.params.begin(), c.params.end());
            SCOPED_TRACE(std::string(program) + " " + c.line_2);
            const auto run = run_program(argv);
            ASSERT_EQ(run.status, 0) << run.err;
            const auto lines = lines_of(run.out);
            ASSERT_EQ(lines.size(), 8u);
            EXPECT_EQ(lines[0], "5");
            EXPECT_EQ(lines[1], c.line_2);
            EXPECT_EQ(lines[2], c.line_3);
            for (size_t t = 3; t < 8; ++t) EXPECT_EQ(numbers_of(lines[t]).size(), c.items);
        }
    }
}

// first and again share one command line and must match; padded and extra differ from it in text
// alone, so their headers match but their random values do not.
TEST(generators, the_file_is_a_function_of_the_exact_command_line_text) {
    for (const char* program : {"hewtests_mix", "hewtests_bulk", "hewtests_anti_b", "hewtests_anti_a"}) {
        SCOPED_TRACE(program);
        const auto first = run_program({program, "30", "100000", "7", "1"});
        const auto again = run_program({program, "30", "100000", "7", "1"});
        const auto padded = run_program({program, "30", "100000", "07", "1"});
        const auto extra = run_program({program, "30", "100000", "7", "1", "more"});
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(first.out, again.out);
        const auto lines = lines_of(first.out);
        ASSERT_EQ(lines.size(), 8u);
        // 07 and a fifth parameter read the same numbers but seed differently.
        for (const auto* other : {&padded, &extra}) {
            const auto other_lines = lines_of(other->out);
            ASSERT_EQ(other_lines.size(), 8u);
            EXPECT_EQ(std::vector<std::string>(other_lines.begin(), other_lines.begin() + 3),
                      std::vector<std::string>(lines.begin(), lines.begin() + 3));
            EXPECT_NE(other_lines[3], lines[3]);
        }
    }
}

// With two items per test case the larger is the start of the run, in h - 10 .. h, and the
// difference is one step. The long run then checks the same bounds on 999 steps per test case and
// how the steps are spread.
TEST(generators, descending_runs_are_distinct_steps_of_5_to_10_from_near_h) {
    for (int seed = 0; seed < 10; ++seed) {
        SCOPED_TRACE(seed);
        const auto small = lines_of(run_program({"hewtests_anti_a", "2", "100", "0", std::to_string(seed)}).out);
        ASSERT_EQ(small.size(), 8u);
        for (size_t t = 3; t < 8; ++t) {
            auto values = numbers_of(small[t]);
            ASSERT_EQ(values.size(), 2u);
            std::sort(values.begin(), values.end());
            EXPECT_GE(values[1], 90);
            EXPECT_LE(values[1], 100);
            EXPECT_GE(values[1] - values[0], 5);
            EXPECT_LE(values[1] - values[0], 10);
        }
    }
    // Each gap is the least of t + 1 draws: mean gaps shrink from 7.5 towards 5
    // test case by test case, and the rows are shuffled.
    const auto lines = lines_of(run_program({"hewtests_anti_a", "1000", "20000", "0", "0"}).out);
    ASSERT_EQ(lines.size(), 8u);
    // Above the largest possible mean of 10, so the first test case passes the comparison.
    double previous_mean = 11;
    for (size_t t = 3; t < 8; ++t) {
        SCOPED_TRACE(t);
        const auto written = numbers_of(lines[t]);
        ASSERT_EQ(written.size(), 1000u);
        // Reverse iterators ask whether the line, as written, never rises; that would mean the run
        // came out unshuffled.
        EXPECT_FALSE(std::is_sorted(written.rbegin(), written.rend()));
        auto values = written;
        std::sort(values.rbegin(), values.rend());
        EXPECT_GE(values[0], 19990);
        EXPECT_LE(values[0], 20000);
        for (size_t i = 1; i < values.size(); ++i) {
            EXPECT_GE(values[i - 1] - values[i], 5);
            EXPECT_LE(values[i - 1] - values[i], 10);
        }
        // The steps add up to front minus back, so the mean needs no loop: 1000 values have 999
        // steps.
        const double mean = double(values.front() - values.back()) / double(values.size() - 1);
        EXPECT_LT(mean, previous_mean);
        previous_mean = mean;
    }
    // The fifth test case takes the least of five draws from 5..10, whose expected value is 5 +
    // 4425 / 7776, about 5.57.
    EXPECT_LT(previous_mean, 5.8);
}

TEST(generators, pool_tests_repeat_at_most_50_heights_within_0_to_h) {
    const auto lines = lines_of(run_program({"hewtests_anti_b", "2000", "1000000", "0", "3"}).out);
    ASSERT_EQ(lines.size(), 8u);
    for (size_t t = 3; t < 8; ++t) {
        SCOPED_TRACE(t);
        const auto values = numbers_of(lines[t]);
        ASSERT_EQ(values.size(), 2000u);
        const std::set<long long> distinct(values.begin(), values.end());
        EXPECT_LE(distinct.size(), 50u);
        EXPECT_GE(*distinct.begin(), 0);
        EXPECT_LE(*distinct.rbegin(), 1000000);
    }
}

// out_lines is checked in each case, so a row with a null out still pins how far the program got
// before it failed.
struct failing_run {
    std::vector<std::string> argv;
    const char* out; // exact standard output, or nullptr to check only its line count
    size_t out_lines;
    const char* err;
};

// Bad parameters are refused before any output. Later failures come while a test case is being
// built, so the line count tells which one failed: 5 lines are the header and two finished test
// cases, so the third one failed. In the last two cases, h = -2147483648 fails at h - 10, while h
// = -2147483638 gives h - 10 = -2147483648, which still fits, and the run fails further down.
TEST(generators, failures_end_with_status_3_and_keep_the_lines_already_written) {
    const failing_run cases[] = {
        {{"hewtests_mix", "1", "2", "3"}, "", 0, "FAIL expected four parameters: n h param_a param_b (got 3)\n"},
        {{"hewtests_anti_a"}, "", 0, "FAIL expected four parameters: n h param_a param_b (got 0)\n"},
        {{"hewtests_bulk", "99999999999", "2", "3", "4"}, "", 0,
         "FAIL parameter 1 (\"99999999999\") does not fit in a 32-bit integer\n"},
        {{"hewtests_anti_b", "1", "2", "3", "2147483648"}, "", 0,
         "FAIL parameter 4 (\"2147483648\") does not fit in a 32-bit integer\n"},
        // An empty pool in the second pool test: the unsigned pick on size 0.
        {{"hewtests_anti_b", "4", "100", "0", "25"}, "5\n4 100 0\n25\n77 87 48 18\n", 4,
         "FAIL random_t::next(int n): n must be positive\n"},
        {{"hewtests_mix", "0", "100", "0", "0"}, "5\n0 100 0\n0\n\n\n\n", 6,
         "FAIL gen_logsteps: count must be at least 1, got 0\n"},
        {{"hewtests_mix", "5", "3", "0", "0"}, nullptr, 5,
         "FAIL gen_curve: needs n - 1 <= h, got n = 5, h = 3 (negative square-root argument)\n"},
        {{"hewtests_mix", "3", "1073741824", "0", "0"}, nullptr, 7,
         "FAIL gen_power: h must lie in 0..2^30 - 1, got 1073741824\n"},
        {{"hewtests_mix", "3", "-1", "0", "0"}, "5\n3 -1 0\n0\n", 3,
         "FAIL random_t::next(long long n): n must be positive\n"},
        {{"hewtests_bulk", "0", "100", "0", "0"}, "5\n0 100 0\n0\n\n\n\n\n", 7,
         "FAIL gen_square: n must be at least 1, got 0 (h / n divides by it)\n"},
        {{"hewtests_bulk", "3", "0", "0", "0"}, nullptr, 7,
         "FAIL gen_square: h must not be 0 (the running sum is taken modulo h)\n"},
        {{"hewtests_anti_a", "3", "-2147483648", "0", "0"}, "5\n3 -2147483648 0\n0\n", 3,
         "FAIL h - 10 leaves the 32-bit range (-2147483658)\n"},
        {{"hewtests_anti_a", "3", "-2147483638", "0", "0"}, "5\n3 -2147483638 0\n0\n", 3,
         "FAIL descending run height leaves the 32-bit range (-2147483650)\n"},
    };
    for (const failing_run& c : cases) {
        SCOPED_TRACE(std::accumulate(c.argv.begin(), c.argv.end(), std::string(),
                                     [](std::string a, const std::string& b) { return a + " " + b; }));
        const auto run = run_program(c.argv);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.err, c.err);
        if (c.out) {
            EXPECT_EQ(run.out, c.out);
        }
        EXPECT_EQ(lines_of(run.out).size(), c.out_lines);
    }
}

// gen_logsteps writes value by value: when its draw x = 0 ends the run in the
// middle of the line, the values before it stay on the output, each with its
// space, and no line feed follows. (The reference runs only fail before the
// first value.)
TEST(generators, a_run_failing_inside_the_logsteps_line_keeps_its_values) {
    // values is the exact number of values written before the failing draw, fixed by the seed that
    // param_b's text gives.
    struct partial_case {
        const char* param_b;
        size_t values;
    };
    // h = 50: the first level draws x from 0..10, so x = 0 comes early.
    for (const partial_case& c : {partial_case{"1", 13}, partial_case{"9", 16}, partial_case{"10", 6}}) {
        SCOPED_TRACE(c.param_b);
        const auto run = run_program({"hewtests_mix", "40", "50", "0", c.param_b});
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.err, "FAIL random_t::next(int n): n must be positive\n");
        // Six complete lines mean the fourth test case was being written.
        ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 6) << "header and three test cases";
        const std::string partial = run.out.substr(run.out.rfind('\n') + 1);
        ASSERT_FALSE(partial.empty());
        EXPECT_EQ(partial.back(), ' ');
        const auto values = numbers_of(partial);
        EXPECT_EQ(values.size(), c.values);
        EXPECT_EQ(std::count(partial.begin(), partial.end(), ' '), static_cast<std::ptrdiff_t>(c.values));
        // Each level's values lie below an x drawn at most 10 above its lower bound.
        for (long long v : values) EXPECT_LE(v, 50);
    }
}

// Runs a generator with its standard output going straight to a file and
// returns the processor time it used (user + system), or -1 if it failed.
// Reading 50 MB back through a pipe would cost the test far more than the
// generator itself.
double cpu_seconds_writing_to(const std::vector<std::string>& args, const std::string& out_path) {
    // The copy lets the program name become a full path, which posix_spawn needs because it does
    // not search PATH, and gives argv writable characters. words must stay unchanged while argv
    // points into it.
    std::vector<std::string> words = args;
    words[0] = test_support::bin_path(words[0]);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child opens the file as descriptor 1. O_TRUNC matters because the caller reuses one path
    // for four programs: a shorter output would otherwise keep the tail of a longer one.
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so earlier runs do not add to the time. A child
    // ended by a signal counts as failed, like one with a status other than 0.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST(generators, a_million_items_are_written_in_well_under_a_second) {
    // Processor time, not wall time: the machine may be busy with other work.
    // Sanitizer builds run several times slower and get a wider bound.
#if defined(HEW_UNDER_ASAN)
    const double limit = 4.0;
#else
    const double limit = 1.0;
#endif
    // The process id keeps test processes running at the same time from sharing a file.
    const std::string out_path = testing::TempDir() + "hewtests_million_" + std::to_string(getpid()) + ".txt";
    for (const char* program : {"hewtests_mix", "hewtests_bulk", "hewtests_anti_b", "hewtests_anti_a"}) {
        SCOPED_TRACE(program);
        // The sizes stay inside the builders' domains: h = 1000000000 is below 2^30 = 1073741824
        // and well above n - 1.
        const double spent = cpu_seconds_writing_to({program, "1000000", "1000000000", "0", "0"}, out_path);
        ASSERT_GE(spent, 0) << "did not run to status 0";
        EXPECT_LT(spent, limit);
        std::printf("%s: %.2f s of processor time\n", program, spent);
        const std::string out = read_file(out_path);
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 8);
        // size() - 2 steps over the final line feed, so rfind finds the one that ends the line
        // before; a million items then have 999999 spaces between them.
        const size_t last_line = out.rfind('\n', out.size() - 2) + 1;
        EXPECT_EQ(std::count(out.begin() + static_cast<std::ptrdiff_t>(last_line), out.end(), ' '), 999999);
    }
    std::remove(out_path.c_str());
}

} // namespace

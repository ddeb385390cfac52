// `problemset mutants` end to end: on data known to be weak it finds gaps,
// each with an input on which the mutant really answers otherwise; and a
// mutant that cannot answer otherwise is presumed equivalent, not a gap.
#include "check/judging.h"
#include "mutants/mutants.h"
#include "run/process.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace problemset;

using test_support::scratch_folder;

check_options options_for(const fs::path& problems, const std::string& bin, const fs::path& work) {
    check_options o;
    o.mutants = true;
    o.problems_dir = problems.string();
    o.bin_dir = bin;
    o.work_dir = work.string();
    o.jobs = 2;
    o.quiet = true;
    return o;
}

// A program's standard output on an input file.
std::string output_of(const std::string& program, const std::string& input, const fs::path& scratch) {
    std::string out = (scratch / "output").string();
    run_limits limits;
    limits.cpu_seconds = 5;
    process_end end = run_process({program}, {input, out, ""}, limits);
    std::string text = read_whole(out).value_or("");
    if (!end.exited || end.exit_status != 0) text += "\n(ended: " + describe_end(end) + ")";
    return text;
}

// triplan with its samples and a single hand-written secret case, nothing
// generated: most mutants pass such data.
TEST(MutantsRun, WeakDataShowsGapsWithInputsThatTellThemApart) {
    scratch_folder scratch("problemset-mutants");
    fs::path problems = scratch.root / "problems";
    fs::create_directories(problems);
    fs::copy(fs::path(PROBLEMS_DIR) / "triplan", problems / "triplan", fs::copy_options::recursive);
    std::vector<std::string> secret;
    for (const auto& entry : fs::directory_iterator(problems / "triplan/data/secret"))
        if (entry.path().extension() == ".in") secret.push_back(entry.path().stem().string());
    std::sort(secret.begin(), secret.end());
    ASSERT_FALSE(secret.empty());
    for (const auto& entry : fs::directory_iterator(problems / "triplan/data/secret"))
        if (entry.path().stem().string() != secret[0]) fs::remove(entry.path());
    fs::remove(problems / "triplan/pinned_answers.txt");
    write_atomic((problems / "triplan/tests.txt").string(), "# nothing generated: the data is weak on purpose\n");

    check_options options = options_for(problems, BIN_DIR, scratch.root / "work");
    options.max_mutants = 24;
    mutants_record record = run_mutants(load_problems(options), options);
    ASSERT_EQ(record.problems.size(), 1u);
    const problem_mutants& p = record.problems[0];
    ASSERT_TRUE(p.errors.empty()) << p.errors[0];
    EXPECT_EQ(p.mutants.size(), 24u);
    ASSERT_TRUE(p.strength().has_value());
    // With the data this thin, a fifth or more of what is killed or told
    // apart slips through the data.
    EXPECT_LE(*p.strength(), 0.8) << format_mutants(p);
    ASSERT_GE(p.count(mutant_fate::gap), 2u) << format_mutants(p);

    fs::path bin = scratch.root / "work/mutants/triplan/bin";
    for (const auto& r : p.mutants) {
        if (r.fate != mutant_fate::gap) continue;
        ASSERT_TRUE(r.distinguished_by.has_value());
        ASSERT_TRUE(fs::exists(r.input_file)) << r.input_file;
        std::string solver = output_of((bin / "original").string(), r.input_file, scratch.root);
        std::string mutant = output_of((bin / mutant_name(r.edit)).string(), r.input_file, scratch.root);
        EXPECT_FALSE(compare_tokens(solver, mutant).equal)
            << mutant_name(r.edit) << " " << r.edit.new_text << " on " << r.input_file << ": both say " << solver;
    }
    EXPECT_NE(format_mutants(p).find(" -> "), std::string::npos);
}

// The fixture problem measured once for the tests below: its solver sums a
// zero-padded table, and a guard after the loop is code no valid input
// reaches.
class FixpadMutants : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch = std::make_unique<scratch_folder>("problemset-mutants");
        check_options options = options_for(MUTANTS_FIXTURES, MUTANTS_FIXTURE_BIN, scratch->root / "work");
        options.problems = {"fixpad"};
        record = std::make_unique<mutants_record>(run_mutants(load_problems(options), options));
    }
    static void TearDownTestSuite() {
        record.reset();
        scratch.reset();
    }
    void SetUp() override {
        ASSERT_EQ(record->problems.size(), 1u);
        ASSERT_TRUE(record->problems[0].errors.empty()) << record->problems[0].errors[0];
    }
    static const problem_mutants& fixpad() { return record->problems[0]; }

    static std::unique_ptr<scratch_folder> scratch;
    static std::unique_ptr<mutants_record> record;
};
std::unique_ptr<scratch_folder> FixpadMutants::scratch;
std::unique_ptr<mutants_record> FixpadMutants::record;

// The summing loop may run one step more over the zero tail and nothing
// changes.
TEST_F(FixpadMutants, OneMoreStepOverAnEmptyTailIsPresumedEquivalent) {
    const problem_mutants& p = fixpad();
    EXPECT_FALSE(p.fresh.empty()) << "the survivors were tried on fresh inputs";

    size_t summing_loop = 0;
    for (const auto& r : p.mutants) {
        bool one_more_step = r.edit.new_text == "for (int i = 0; i <= n; ++i) sum += table[i];" ||
                             r.edit.new_text == "for (int i = 0; i < (n) + 1; ++i) sum += table[i];";
        if (!one_more_step) continue;
        ++summing_loop;
        EXPECT_EQ(r.fate, mutant_fate::presumed_equivalent) << r.edit.new_text << ": " << fate_words(r.fate);
    }
    EXPECT_EQ(summing_loop, 2u);
    // Reading one number more than there are is no such mutant: it fails.
    for (const auto& r : p.mutants) {
        if (r.edit.new_text == "for (int i = 0; i <= n; ++i)") {
            EXPECT_EQ(r.fate, mutant_fate::killed);
        }
    }
}

// The bound check the compiler drops as a repeat of the one before: each
// mutant of it compiles to the solver's own machine code and is equivalent
// without a run (the test below still runs each on every input).
TEST_F(FixpadMutants, AMutantCompiledToTheSolversOwnCodeIsEquivalent) {
    const problem_mutants& p = fixpad();
    size_t repeated_check = 0;
    for (const auto& r : p.mutants) {
        if (r.edit.old_text != "if (n > 16) return 1;") continue;
        ++repeated_check;
        EXPECT_EQ(r.same_code_as, "the solver") << r.edit.new_text;
        EXPECT_EQ(r.fate, mutant_fate::presumed_equivalent) << r.edit.new_text;
    }
    EXPECT_GE(repeated_check, 3u) << format_mutants(p);
    EXPECT_NE(format_mutants(p).find("(same machine code as the solver)"), std::string::npos);
}

// The guard no valid input reaches: its mutants are spared every run, and
// what the sparing presumes holds: every mutant the runs did not kill, run
// for real on every input the measure used, answers as the solver does.
TEST_F(FixpadMutants, AnEditNoInputReachesNeedsNoRunAndIsNoGap) {
    const problem_mutants& p = fixpad();
    EXPECT_GT(p.runs_spared, 0u) << format_mutants(p);
    EXPECT_GT(p.runs, 0u);

    // No input reaches the guard, so none reaches it with a large value
    // either: its narrowed local is not presumed equivalent but named for
    // what the search lacked.
    size_t guard_seen = 0;
    for (const auto& r : p.mutants) {
        if (r.edit.old_text != "std::puts(\"out of range\");" && r.edit.old_text != "long long excess = sum - 1485;")
            continue;
        ++guard_seen;
        EXPECT_EQ(r.fate, r.edit.op == "narrow" ? mutant_fate::large_values_unreached : mutant_fate::presumed_equivalent)
            << r.edit.new_text << ": " << fate_words(r.fate);
        EXPECT_EQ(r.fresh_reaching, 0u) << r.edit.new_text;
    }
    // The call removed; the local's type narrowed and its - made +.
    EXPECT_EQ(guard_seen, 3u) << format_mutants(p);

    fs::path work = scratch->root / "work/mutants/fixpad";
    std::vector<fs::path> inputs;
    for (const char* folder : {"data/sample", "data/secret", "data/fresh"})
        for (const auto& entry : fs::directory_iterator(work / folder))
            if (entry.path().extension() == ".in") inputs.push_back(entry.path());
    ASSERT_FALSE(inputs.empty());
    for (const auto& r : p.mutants) {
        if (r.fate == mutant_fate::killed || r.fate == mutant_fate::compile_failure) continue;
        for (const auto& input : inputs) {
            std::string solver = output_of((work / "bin/original").string(), input.string(), scratch->root);
            std::string mutant = output_of((work / "bin" / mutant_name(r.edit)).string(), input.string(), scratch->root);
            EXPECT_EQ(solver, mutant) << mutant_name(r.edit) << " " << r.edit.new_text << " on " << input;
        }
    }
}

// A number that needs 64 bits only past 2^30, data that stays far below:
// the narrowed types pass every case of the data. Inputs drawn over the
// whole contract tell them apart, each a gap with its input; with a
// generator that cannot draw them, no input takes a large value there, and
// the run says so instead of presuming the narrowing equivalent.
TEST(MutantsRun, ANarrowingOnlyLargeValuesShowIsFoundByInputsOverTheContract) {
    scratch_folder scratch("problemset-mutants-wide");
    fs::create_directories(scratch.root / "problems");
    fs::copy(fs::path(MUTANTS_FIXTURES) / "fixwide", scratch.root / "problems/fixwide", fs::copy_options::recursive);
    check_options options = options_for(scratch.root / "problems", MUTANTS_FIXTURE_BIN, scratch.root / "work");
    auto narrowings = [](const problem_mutants& p) {
        std::vector<const mutant_result*> found;
        for (const auto& r : p.mutants)
            if (r.edit.op == "narrow") found.push_back(&r);
        return found;
    };

    mutants_record with = run_mutants(load_problems(options), options);
    ASSERT_EQ(with.problems.size(), 1u);
    const problem_mutants& wide = with.problems[0];
    ASSERT_TRUE(wide.errors.empty()) << wide.errors[0];
    ASSERT_EQ(narrowings(wide).size(), 2u) << format_mutants(wide);
    for (const mutant_result* r : narrowings(wide)) {
        EXPECT_EQ(r->fate, mutant_fate::gap) << r->edit.new_text << ": " << fate_words(r->fate);
        ASSERT_TRUE(r->distinguished_by.has_value());
        const fresh_input& input = wide.fresh[*r->distinguished_by];
        EXPECT_TRUE(input.contract) << input.origin;
        EXPECT_TRUE(input.large) << input.head;
        EXPECT_NE(input.origin.find("fixwide_gen contract"), std::string::npos) << input.origin;
    }
    EXPECT_NE(format_mutants(wide).find("over the whole input contract"), std::string::npos);
    EXPECT_TRUE(wide.notes.empty()) << wide.notes[0];

    // The same problem whose generator has no contract shape.
    const fs::path tests = scratch.root / "problems/fixwide/tests.txt";
    std::string lines = read_whole(tests.string()).value_or("");
    for (size_t at; (at = lines.find("fixwide_gen small")) != std::string::npos;) lines.replace(at, 11, "fixwide_gen_plain");
    ASSERT_TRUE(write_atomic(tests.string(), lines));
    mutants_record without = run_mutants(load_problems(options), options);
    const problem_mutants& plain = without.problems.at(0);
    ASSERT_TRUE(plain.errors.empty()) << plain.errors[0];
    ASSERT_EQ(narrowings(plain).size(), 2u);
    for (const mutant_result* r : narrowings(plain)) {
        EXPECT_EQ(r->fate, mutant_fate::large_values_unreached) << r->edit.new_text << ": " << fate_words(r->fate);
        EXPECT_GT(r->fresh_reaching, 0u) << "fresh inputs reached it, none with a large value";
    }
    EXPECT_NE(format_mutants(plain).find("not told apart (no input reached large values there)"), std::string::npos)
        << format_mutants(plain);
    // Its contract lines gave nothing, and the report says so.
    EXPECT_NE(format_mutants(plain).find("note: 200 of 200 contract generator lines gave no input (the first: "
                                         "fixwide_gen_plain contract 1: exit status"),
              std::string::npos)
        << format_mutants(plain);
}

// The data itself may take a narrowed line past 32 bits: a narrowing that
// passes such a case had its chance there, and is presumed equivalent even
// though no fresh input holds a large value; the other narrowing fails on
// that very case.
TEST(MutantsRun, ANarrowingTheDataTookPastLargeValuesIsPresumedEquivalent) {
    scratch_folder scratch("problemset-mutants-last");
    const fs::path folder = scratch.root / "problems/fixwide";
    fs::create_directories(folder.parent_path());
    fs::copy(fs::path(MUTANTS_FIXTURES) / "fixwide", folder, fs::copy_options::recursive);
    fs::create_directories(folder / "data/secret");
    ASSERT_TRUE(write_atomic((folder / "submissions.yaml").string(), "fixwide_last:\n  permitted: [AC]\n"));
    ASSERT_TRUE(write_atomic((folder / "data/sample/01-three.ans").string(), "1\n"));
    ASSERT_TRUE(write_atomic((folder / "data/secret/01-large.in").string(), "1000000000001\n"));
    ASSERT_TRUE(write_atomic((folder / "data/secret/01-large.ans").string(), "1\n"));
    ASSERT_TRUE(write_atomic((folder / "tests.txt").string(),
                             "01-small fixwide_gen_plain small 1\n02-small fixwide_gen_plain small 2\n"));
    check_options options = options_for(scratch.root / "problems", MUTANTS_FIXTURE_BIN, scratch.root / "work");
    mutants_record record = run_mutants(load_problems(options), options);
    const problem_mutants& last = record.problems.at(0);
    ASSERT_TRUE(last.errors.empty()) << last.errors[0];
    EXPECT_TRUE(std::none_of(last.fresh.begin(), last.fresh.end(), [](const fresh_input& f) { return f.large; }));
    std::map<std::string, mutant_fate> narrowed;
    for (const auto& r : last.mutants)
        if (r.edit.op == "narrow") narrowed[r.edit.new_text] = r.fate;
    ASSERT_EQ(narrowed.size(), 2u) << format_mutants(last);
    EXPECT_EQ(narrowed.at("int n = 0;"), mutant_fate::killed) << format_mutants(last);
    EXPECT_EQ(narrowed.at("const int last = n % 10;"), mutant_fate::presumed_equivalent) << format_mutants(last);
}

} // namespace

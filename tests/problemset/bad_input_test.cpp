// Bad input to the command: exit status 2, a message naming the file and the
// line, and nothing run (no work folder made).
#include "fixture_copy.h"
#include "run_program.h"

#include <fstream>
#include <gtest/gtest.h>

namespace problemset_tests {
namespace {

// One row is one fault planted in a fresh copy of the fixture problems. A fault that is a text
// change goes through file, from and to; one that lies in the command line goes in extra; the two
// that remove or add a whole file leave both empty and are picked out in the loop by their text in
// what, so that text must stay the same in both places.
struct bad_case {
    const char* what;
    const char* file;    // edited fixture file; "" for none
    const char* from;
    const char* to;
    std::vector<std::string> extra; // further command-line words
    // Matched as a substring, so a row can stop early: the broken YAML row ends at the colon and
    // leaves the line number open.
    const char* message; // part of stderr
};

TEST(BadInput, ExitsTwoNamingFileAndLineAndRunsNothing) {
    // The line numbers here are tied to the fixture files: a line added above 03-middle in
    // tests.txt would turn every 3 expected from that file into a 4.
    const bad_case cases[] = {
        {"unknown generator", "fixsum/tests.txt", "fixsum_gen 50 60", "fixsum_genx 50 60", {},
         "fixsum/tests.txt:3: unknown program fixsum_genx"},
        {"line without a program", "fixsum/tests.txt", "03-middle fixsum_gen 50 60", "03-middle", {},
         "fixsum/tests.txt:3: expected NAME PROGRAM"},
        {"bad test case name", "fixsum/tests.txt", "03-middle", "03_Middle", {}, "fixsum/tests.txt:3: bad test case name"},
        {"name of a hand-written case", "fixsum/tests.txt", "03-middle", "01-zero", {},
         "fixsum/tests.txt:3: 01-zero is also a hand-written"},
        {"unknown problem.yaml key", "fixsum/problem.yaml", "name: Fixture Sum", "name: Fixture Sum\ncolour: red", {},
         "fixsum/problem.yaml:3: unknown key colour"},
        {"unknown limits key", "fixsum/problem.yaml", "  memory: 64", "  memory: 64\n  colour: 8", {},
         "fixsum/problem.yaml:6: unknown key limits.colour"},
        {"a limit the check does not keep", "fixsum/problem.yaml", "  memory: 64", "  memory: 64\n  output: 8", {},
         "fixsum/problem.yaml:6: key limits.output is one the check does not honour"},
        {"wrong format version", "fixsum/problem.yaml", "2025-09", "2023-07", {},
         "fixsum/problem.yaml:1: problem_format_version must be 2025-09"},
        {"broken YAML", "fixsum/problem.yaml", "name: Fixture Sum", "name: [Fixture Sum", {}, "fixsum/problem.yaml:"},
        {"unknown submissions key", "fixsum/submissions.yaml", "  required: [RTE]", "  required: [RTE]\n  score: 3", {},
         "fixsum/submissions.yaml:15: fixsum_crash: unknown key score"},
        {"unknown verdict", "fixsum/submissions.yaml", "permitted: [RTE]", "permitted: [MLE]", {},
         "fixsum/submissions.yaml:16: permitted: unknown verdict 'MLE'"},
        {"unknown submission", "fixsum/submissions.yaml", "fixsum_hog:", "fixsum_pig:", {},
         "fixsum/submissions.yaml:15: unknown program fixsum_pig"},
        {"missing answer of a sample", "", "", "", {}, "fixsum/data/sample/01-small.in: no 01-small.ans beside it"},
        {"description that is not YAML", "", "", "", {}, "fixsum/data/secret/01-zero.yaml:1:"},
        {"unknown problem", "", "", "", {"nosuch"}, "nosuch/problem.yaml: no such file"},
        {"unknown option", "", "", "", {"--fast"}, "unknown option --fast"},
        {"bad job count", "", "", "", {"--jobs", "0"}, "--jobs needs a number"},
    };
    for (const auto& c : cases) {
        // A new copy for each row keeps one row's fault out of the next and gives it a work path
        // of its own.
        scratch s;
        // Wrapped in std::string because == on two const char* compares addresses, not text.
        if (std::string(c.file) != "") s.edit(c.file, c.from, c.to);
        if (std::string(c.what) == "missing answer of a sample") fs::remove(s.problems / "fixsum/data/sample/01-small.ans");
        if (std::string(c.what) == "description that is not YAML") {
            // Text after a closing quote is what breaks the YAML. The temporary stream closes at
            // the end of this statement, so the file is complete before the command starts.
            std::ofstream(s.problems / "fixsum/data/secret/01-zero.yaml") << "description: '0' is the sum\n";
        }
        std::vector<std::string> argv{test_support::bin_path("problemset"), "check", "--problems", s.problems.string(),
                                      "--bin", PROBLEMSET_FIXTURE_BIN, "--work", s.work.string()};
        argv.insert(argv.end(), c.extra.begin(), c.extra.end());
        auto run = test_support::run_program(argv, "", 60);
        EXPECT_EQ(run.status, 2) << c.what << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
        EXPECT_FALSE(fs::exists(s.work)) << c.what << ": something ran";
    }
}

// --help anywhere on the line shows the usage on standard output and runs
// nothing, even beside words that would otherwise be refused.
TEST(BadInput, HelpShowsUsageAndRunsNothing) {
    scratch s;
    // The table above expects --fast alone to be refused; here it stands before --help, so a
    // parser that stopped at the first bad word would fail this test.
    auto run = test_support::run_program({test_support::bin_path("problemset"), "check", "--fast", "--help", "--work",
                                          s.work.string()},
                                         "", 60);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("usage: problemset check"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(s.work));
}

} // namespace
} // namespace problemset_tests

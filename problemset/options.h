// The command line of every verb: one record of options, what the words after
// the program name set in it, and the usage text. Depends on nothing else here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace problemset {

struct check_options {
    std::vector<std::string> problems; // folder names; empty: every problem
    std::string problems_dir;
    std::string bin_dir;
    std::string work_dir;
    std::string html_file;             // empty: WORK/report.html
    int jobs = 0;                      // 0: one per usable core
    bool quiet = false;                // no progress on stderr (the tests)
    bool accept_answers = false;       // rewrite each problem's pinned answers from this run
    // `problemset package`: writes packages instead of running the submissions.
    bool package = false;
    std::string out_dir;               // package, statement: where they go (empty: WORK/packages, WORK/statements)
    std::string exporter;              // package: the single-file exporter (empty: BIN/single_source)
    std::string package_format = "2025-09"; // package: the format's version, 2025-09 or legacy
    // `problemset check --package DIR`: checks that written package alone.
    std::string package_dir;
    // `problemset check PATH...`: packages named by their folders (each holds
    // a problem.yaml), or folders of such; checked as --package checks one.
    std::vector<std::string> package_paths;
    // The languages table: how a package's programs are built and run. The
    // shipped one unless --languages names another, for whoever fills in
    // options, the command or a test.
    std::string languages_file = PROBLEMSET_LANGUAGES_FILE;
    // check --package: our own packages' rules too, besides the format's
    // (standard C++ only, no warning at all, ...): what `problemset package`
    // proves a written package with.
    bool strict = false;
    // `problemset statement`: the statements as pages (and PDFs) instead of a check.
    bool statement = false;
    bool pdf = false;                  // statement: also one PDF per problem and a booklet
    std::string statement_resources;   // statement: the converter's definitions and our LaTeX class
    // `problemset mutants`: measures the test data's strength instead.
    bool mutants = false;
    std::string solver;                // mutants: the submission mutated (empty: the main solver)
    size_t max_mutants = 0;            // mutants: a fixed sample of at most this many (0: all)
    bool add_tests = false;            // mutants: write each gap's input into the problem folder
    // `problemset compile SOURCE... --out DIR`: compiles single files (problems holds their paths).
    bool compile = false;
    std::vector<std::string> compile_flags; // compile: options after the contest build's own
};

// Parses the words after the program name ("check ...", "package ...", "statement ..."). Throws input_error
// for anything it does not understand. defaults supplies the folders.
check_options parse_command_line(const std::vector<std::string>& words, const check_options& defaults);

extern const char* const usage_text;

} // namespace problemset

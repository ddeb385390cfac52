/*
 * Turns the words after the program name into one filled check_options record and holds the usage
 * text. The first word picks the verb. The remaining words are then read left to right, each one
 * either an option, which may consume the word after it, or a plain name. Checks that depend on
 * several words together wait until the loop is done, because options and names may come in any
 * order. Input it refuses ends in an input_error, so the caller gets either a complete record or
 * none.
 */
#include "options.h"

#include "model/problem_spec.h"

#include <cstdlib>

namespace problemset {

// A const at namespace scope is private to its source file by default; the extern declaration in
// options.h is what lets other files link to this one. The adjacent literals join into a single
// string, so each line has to carry its own \n.
const char* const usage_text =
    "usage: problemset check [PROBLEM...] [--bin DIR] [--jobs N] [--html FILE] [--problems DIR] [--work DIR]\n"
    "                       [--accept-answers] [--quiet]\n"
    "  PROBLEM          folder names under the problems folder (default: all, hew first)\n"
    "  --bin DIR        take every program from DIR\n"
    "  --jobs N         runs in parallel (default: one per core)\n"
    "  --html FILE      where the HTML report goes (default: WORK/report.html)\n"
    "  --problems DIR   the problems folder\n"
    "  --work DIR       where generated data, answers, outputs and the report go\n"
    "  --quiet          no progress line while it runs\n"
    "  --accept-answers take the main solvers' answers of the generated cases as right: rewrite\n"
    "                   each problem's pinned_answers.txt (after you looked at what changed)\n"
    "       problemset check PACKAGE... [--languages FILE] [--jobs N] [--html FILE] [--work DIR]\n"
    "       problemset check --package DIR [--strict] [--languages FILE] [--jobs N] [--work DIR]\n"
    "  checks any package of the format from what is inside it alone, by the rules of its version\n"
    "  (2025-09, or legacy when its problem.yaml has no problem_format_version or says legacy:\n"
    "  then by the rules our own legacy packages are written by, single C++ files only);\n"
    "  PACKAGE is a folder holding problem.yaml, or a folder of such (a path: ./name, dir/name)\n"
    "  --languages FILE how each language is built and run (default: problemset/languages.yaml)\n"
    "  --strict         also our own packages' rules (standard C++ only, no warning at all)\n"
    "       problemset package [PROBLEM...] [--format 2025-09|legacy] [--out DIR] [--exporter PROGRAM]\n"
    "                          [--bin DIR] [--jobs N] [--problems DIR] [--work DIR]\n"
    "  --format F       the format's version: 2025-09 (the default) or legacy, which is made from the\n"
    "                   2025-09 package (written to WORK/packages first) and proven by the legacy rules\n"
    "  --out DIR        where the packages go (default: WORK/packages, WORK/packages-legacy for legacy):\n"
    "                   DIR/<slug>/ and DIR/<slug>.zip\n"
    "  --exporter PROG  the single-file exporter (default: BIN/single_source)\n"
    "       problemset statement [PROBLEM...] [--out DIR] [--pdf] [--problems DIR] [--work DIR]\n"
    "  writes each statement as a page a contestant reads (name, limits, text, samples) and an index\n"
    "  --out DIR        where the pages go (default: WORK/statements): DIR/<slug>.html, DIR/index.html\n"
    "  --pdf            also DIR/<slug>.pdf and the booklet DIR/problemset.pdf (needs latexmk:\n"
    "                   bash tools/setup.sh --pdf)\n"
    "       problemset mutants [PROBLEM...] [--solver NAME] [--max N] [--add] [--jobs N] [--html FILE]\n"
    "                          [--bin DIR] [--problems DIR] [--work DIR]\n"
    "  measures the test data's strength: mutants of the main solver's single file, run on the data\n"
    "  --solver NAME    mutate this submission instead of the main solver\n"
    "  --max N          at most N mutants per problem, a sample with a fixed seed (default: all)\n"
    "  --add            write each gap's distinguishing input into the problem folder as a test\n"
    "  --html FILE      where its HTML report goes (default: WORK/mutants.html)\n"
    "       problemset compile SOURCE... --out DIR [--flag OPTION]... [--jobs N] [--work DIR]\n"
    "  compiles each single-file SOURCE alone as a contest system does (g++ -std=c++20 -O2), in\n"
    "  parallel, through the compile cache the packages use: DIR/<name> from <name>.cpp\n"
    "  --flag OPTION    one more compiler option, such as -Wall or -Werror\n"
    "       problemset --help  shows this text\n"
    "exit status: 0 all passed, 1 something failed or could not run, 2 bad input or a package\n"
    "             the check cannot take (nothing run)\n";

// Works on a copy of defaults, so whatever no word sets keeps the caller's value. When an option
// that holds a single value is repeated, the last one wins, while --flag and --package add to
// their lists.
check_options parse_command_line(const std::vector<std::string>& words, const check_options& defaults) {
    check_options options = defaults;
    // The empty test comes first because words[0] may only be read when there is at least one
    // word.
    if (words.empty() || (words[0] != "check" && words[0] != "package" && words[0] != "statement" &&
                          words[0] != "mutants" && words[0] != "compile"))
        throw input_error{words.empty() ? "no command given" : "unknown command '" + words[0] + "'"};
    options.package = words[0] == "package";
    options.statement = words[0] == "statement";
    options.mutants = words[0] == "mutants";
    options.compile = words[0] == "compile";
    // With unknown verbs already refused, none of the four flags set means check. It is worked out
    // before the loop because the branches below use it to decide which options the verb accepts.
    const bool check = !options.package && !options.statement && !options.mutants && !options.compile;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Takes the next word as the option's value and moves i past it, so the loop does not read
        // it again as an option or a name. A value may itself begin with a dash, which --flag
        // -Wall relies on. A missing or empty value throws, and word still refers to the option,
        // so the message names it.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= words.size() || words[i + 1].empty()) throw input_error{word + " needs a value"};
            return words[++i];
        };
        if (word == "--bin") {
            options.bin_dir = value();
        } else if (word == "--problems") {
            options.problems_dir = value();
        } else if (word == "--work") {
            options.work_dir = value();
        } else if (word == "--html") {
            options.html_file = value();
        } else if (word == "--jobs") {
            const std::string& text = value();
            char* end = nullptr;
            long n = std::strtol(text.c_str(), &end, 10);
            // The end test refuses trailing text: "8x" stops at the x. A number too large for long
            // comes back as the largest long and fails the upper bound, which also keeps the cast
            // to int in range.
            if (*end != '\0' || n < 1 || n > 1024) throw input_error{"--jobs needs a number from 1 to 1024, not '" + text + "'"};
            options.jobs = static_cast<int>(n);
        } else if (word == "--out" && !check) {
            options.out_dir = value();
        } else if (word == "--format" && options.package) {
            options.package_format = value();
            if (options.package_format != "2025-09" && options.package_format != "legacy")
                throw input_error{"--format is 2025-09 or legacy, not '" + options.package_format + "'"};
        } else if (word == "--exporter" && options.package) {
            options.exporter = value();
        } else if (word == "--pdf" && options.statement) {
            options.pdf = true;
        } else if (word == "--solver" && options.mutants) {
            options.solver = value();
        } else if (word == "--max" && options.mutants) {
            const std::string& text = value();
            char* end = nullptr;
            long n = std::strtol(text.c_str(), &end, 10);
            // Zero cannot be asked for here, since a max_mutants of 0 means no limit; leaving the
            // option out gives that when defaults holds 0.
            if (*end != '\0' || n < 1) throw input_error{"--max needs a positive number, not '" + text + "'"};
            options.max_mutants = static_cast<size_t>(n);
        } else if (word == "--flag" && options.compile) {
            options.compile_flags.push_back(value());
        } else if (word == "--add" && options.mutants) {
            options.add_tests = true;
        } else if (word == "--package" && check) {
            options.package_paths.push_back(value());
        } else if (word == "--strict" && check) {
            options.strict = true;
        } else if (word == "--languages") {
            options.languages_file = value();
        } else if (word == "--accept-answers" && check) {
            options.accept_answers = true;
        } else if (word == "--quiet") {
            options.quiet = true;
        } else if (!word.empty() && word[0] == '-') {
            // This branch has to follow every known option, as it catches whatever else starts
            // with a dash.
            throw input_error{"unknown option " + word};
        } else {
            options.problems.push_back(word);
        }
    }
    // A word of check that is a path (it has a slash, or is . or ..) names
    // a package folder or a folder of them, not a problem of the set.
    if (check) {
        // For example, "check hew ./p" leaves hew in names and moves ./p to package_paths, which
        // the test after this block then refuses as a mix. A folder given without a slash stays a
        // problem name.
        std::vector<std::string> names;
        for (auto& word : options.problems) {
            if (word.find('/') != std::string::npos || word == "." || word == "..")
                options.package_paths.push_back(word);
            else
                names.push_back(word);
        }
        options.problems = names;
    }
    if (!options.package_paths.empty() && !options.problems.empty())
        throw input_error{"check takes either problem names or package folders, not both"};
    // Tested only after the split above, so that "check ./p --strict" passes: its path reaches
    // package_paths there, not in the loop.
    if (options.strict && options.package_paths.empty())
        throw input_error{"--strict is for packages: check --package DIR --strict"};
    // For compile the plain words are source paths. They stay in problems even with a slash in
    // them, because the split runs for check alone.
    if (options.compile && (options.problems.empty() || options.out_dir.empty()))
        throw input_error{"compile needs the sources and --out DIR"};
    return options;
}

} // namespace problemset

// Packages of the fixture problems (a batch one and an interactive one):
// written from proven data, laid out as the format wants, accepted by their
// own check; and each planted fault rejected with its reason.
#include "model/package_reader.h"
#include "package_scratch.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace package_tests;

// One scratch directory carries the whole test: both packages are written once, read back as
// files, put through the library's check and then through the command. The step that spoils the
// fixsum package has to stay last, because everything before it needs the package as it was
// written.
TEST(Package, FixturePackagesAreLaidOutAsTheFormatWantsAndPassTheirOwnCheck) {
    scratch s;
    std::vector<package_result> results = s.write_packages({"fixsum", "fixtalk"});
    ASSERT_EQ(results.size(), 2u);
    for (const auto& r : results) ASSERT_TRUE(r.written) << format_package_result(r);
    fs::path sum = s.root / "out/fixsum";

    // Each solver in the folder its expectation names, under its path in
    // submissions.yaml with the folder's expectation and reason.
    for (const char* path : {"accepted/fixsum_right.cpp", "wrong_answer/fixsum_wrong.cpp",
                             "time_limit_exceeded/fixsum_spin.cpp", "run_time_error/fixsum_crash.cpp",
                             "rejected/fixsum_hog.cpp", "brute_force/fixsum_brute.cpp"})
        EXPECT_EQ(read(sum / "submissions" / path), read(fs::path(FIXTURE_PROGRAMS_DIR) / fs::path(path).filename())) << path;
    std::string yaml = read(sum / "submissions/submissions.yaml");
    EXPECT_NE(yaml.find("# off by one above 100\nwrong_answer/fixsum_wrong.cpp:\n  permitted: [AC, WA]\n  required: [WA]\n"),
              std::string::npos) << yaml;

    // Secret data: hand-written and generated inputs with the main solver's
    // answers, the generated ones described from their tests.txt comment.
    EXPECT_EQ(read(sum / "data/secret/02-large.ans"), "1300000\n");
    EXPECT_EQ(read(sum / "data/secret/01-zero.ans"), "5\n");
    EXPECT_EQ(read(sum / "data/secret/03-middle.yaml"), "description: \"past 100: the wrong one is off\"\n");
    // The README must record the exact command that makes the input again; its two arguments are
    // the addends, 600000 + 700000 = 1300000, the answer expected above.
    EXPECT_NE(read(sum / "generators/README.md").find("generators/fixsum_gen 600000 700000 > data/secret/02-large.in\n"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(sum / "data/invalid_input/01-leading-zero.in"));
    // Two trailing spaces and a blank line still leave the single token 3, which the default
    // comparison accepts; the 4 in invalid_output is the same answer with its number changed.
    EXPECT_EQ(read(sum / "data/valid_output/01-small-spacing.out"), "3  \n\n");
    EXPECT_EQ(read(sum / "data/invalid_output/01-small-changed-first.out"), "4\n");

    // The interactive one: its validator in output_validator/, no output cases.
    fs::path talk = s.root / "out/fixtalk";
    EXPECT_TRUE(fs::exists(talk / "output_validator/fixtalk_output_validator.cpp"));
    // An output case holds a given output against an answer file, which has no meaning when the
    // validator talks with the solver, so the folder must be missing altogether, not merely empty.
    EXPECT_FALSE(fs::exists(talk / "data/valid_output"));
    EXPECT_EQ(read(talk / "data/secret/02-high.ans"), "");

    // The package states the limit it was proven with: inferred from its own
    // single files, with room for a quarter more on T_ac, a multiple of 0.5 s.
    std::string problem_yaml = read(sum / "problem.yaml");
    EXPECT_NE(problem_yaml.find("limits:\n  time_limit: "), std::string::npos) << problem_yaml;
    // strip_time_limit has to find something to take out here; if it handed the text back
    // unchanged, the row of the static rules test that removes the limit would plant nothing.
    EXPECT_NE(strip_time_limit(problem_yaml), problem_yaml);
    ASSERT_TRUE(results[0].limit.has_value());
    // Multiples of 0.5 are exact in binary, so the remainder is exactly zero: 1.5 leaves 0, while
    // 1.3 would leave about 0.3.
    EXPECT_DOUBLE_EQ(std::fmod(*results[0].limit, 0.5), 0.0);
    // The factors make 2.5 times the slowest accepted run: with 0.4 s measured, the limit has to
    // be 1.0 s or more.
    EXPECT_GE(*results[0].limit, results[0].proof.time_limit.slowest_accepted * 2 * 1.25);

    // The zip holds the folder's files at its top.
    EXPECT_EQ(zip_differs((s.root / "out/fixsum.zip").string(), sum.string()), "");

    for (const fs::path& package : {sum, talk}) {
        EXPECT_EQ(package_rule_breaches(package.string()), std::vector<std::string>{});
        // The reader of any package takes ours with warnings at most (a
        // limit in half seconds is one verifiers warn about).
        for (const auto& f : read_package(package.string()).findings)
            EXPECT_EQ(f.level, finding_level::warning) << package << ": " << finding_text(f);
        problem_record record = s.check(package);
        EXPECT_TRUE(record.passed) << package << "\n" << all_reasons(record);
        EXPECT_TRUE(record.time_limit.limit.has_value());
    }
    // The spinner is what bounds the limit from above, as in the folder's check.
    problem_record again = s.check(sum);
    ASSERT_TRUE(again.time_limit.fastest_required_tle.has_value());
    EXPECT_NE(again.time_limit.fastest_required_tle_by.find("time_limit_exceeded/fixsum_spin.cpp"), std::string::npos);

    // The command: 0 for this package, 1 once its accepted solver is wrong.
    std::vector<std::string> command = {test_support::bin_path("problemset"), "check", "--package", sum.string(),
                                        "--work", (s.root / "cli").string(), "--jobs", "2"};
    EXPECT_EQ(test_support::run_program(command, "", 120).status, 0);
    // The wrong solver takes the accepted one's place under the accepted one's name, so the folder
    // still promises AC. The folder also stops matching its zip here, so no test of the good
    // package may follow.
    write(sum / "submissions/accepted/fixsum_right.cpp", read(sum / "submissions/wrong_answer/fixsum_wrong.cpp"));
    test_support::program_run failed = test_support::run_program(command, "", 120);
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.out.find("fixsum: FAILED"), std::string::npos) << failed.out;
}

// Faults planted in a written package, each found by the check with its reason.
TEST(Package, CheckRejectsAPlantedFaultWithTheReason) {
    // Each row holds a title, a change to a written package and a piece of the reason the check
    // must then give. With 03-middle's answer set to 111, for example, it is the accepted solver
    // that gets the blame, with WA on secret/03-middle.
    const std::vector<planted_fault> faults = {
        {"a wrong answer file",
         [](const fs::path& p) { write(p / "data/secret/03-middle.ans", "111\n"); },
         "accepted/fixsum_right.cpp: folder accepted: permitted [AC]: WA on secret/03-middle"},
        {"an accepted submission that is wrong",
         [](const fs::path& p) {
             // This solver goes wrong above 100, so it still passes 01-zero with its sum 5, and
             // the reason names 02-large with its 1300000.
             write(p / "submissions/accepted/fixsum_right.cpp", read(p / "submissions/wrong_answer/fixsum_wrong.cpp"));
         },
         "accepted/fixsum_right.cpp: folder accepted: permitted [AC]: WA on secret/02-large"},
        {"an input validator that accepts everything",
         [](const fs::path& p) { write(p / "input_validators/fixsum_input_validator.cpp", "int main() { return 42; }\n"); },
         "validation: invalid_input/01-leading-zero"},
        {"a valid output the comparison rejects",
         [](const fs::path& p) { write(p / "data/valid_output/01-small-spacing.out", "3 3\n"); },
         "validation: valid_output/01-small-spacing.out: the default output validator rejects it: token 2: extra output '3'"},
        {"a statement with CR LF line ends",
         [](const fs::path& p) { replace_in(p / "statement/problem.en.tex", "Add $a$ and $b$.\n", "Add $a$ and $b$.\r\n"); },
         "error: format: statement/problem.en.tex: line 3 ends with CR LF"},
        {"a submissions.yaml entry that matches nothing",
         [](const fs::path& p) { replace_in(p / "submissions/submissions.yaml", "rejected/fixsum_hog.cpp", "rejected/fixsum_hug.cpp"); },
         "rejected/fixsum_hug.cpp matches no submission"},
        {"a wrong solution that overflows a signed int",
         [](const fs::path& p) {
             // Scaling up and down again gives a back as long as the product fits an int. The last
             // a that fits is 536870, with 2147480000; the large case has 600000 * 4000 =
             // 2400000000, past 2147483647. What the program prints then is not defined by the
             // language, so its WA could not be relied on.
             write(p / "submissions/wrong_answer/fixsum_wrong.cpp",
                   "#include <cstdio>\nint main() {\n    long long a, b;\n    if (std::scanf(\"%lld %lld\", &a, &b) != 2) return 1;\n"
                   "    int scaled = static_cast<int>(a) * 4000; // past 2^31 for the large case\n"
                   "    std::printf(\"%lld\\n\", scaled / 4000 + b);\n}\n");
         },
         "relies on behaviour the language leaves undefined"},
        {"a zip that is not the folder",
         [](const fs::path& p) { write(p / "data/sample/01-small.ans", "3 \n"); },
         "error: format: fixsum.zip: data/sample/01-small.ans differs from the folder's"},
    };
    scratch s;
    ASSERT_TRUE(s.write_packages({"fixsum"}).at(0).written);
    expect_each_fault_refused(s, s.root / "out/fixsum", faults);
}

// The static rules alone, on small edits of a good package: each breach named.
TEST(Package, StaticRulesNameEachBreach) {
    struct breach {
        const char* what;
        // A plain function pointer, so the lambdas below can capture nothing and must reach all
        // they touch through the package path.
        void (*plant)(const fs::path& package);
        const char* expected;
    };
    const breach breaches[] = {
        {"a bad file name", [](const fs::path& p) { fs::rename(p / "data/secret/01-zero.in", p / "data/secret/01 zero.in"); },
         "data/secret/01 zero.in: the name breaks"},
        {"no final line feed", [](const fs::path& p) { write(p / "data/secret/01-zero.in", "0 5"); },
         "data/secret/01-zero.in: no line feed at the end"},
        {"a byte order mark", [](const fs::path& p) { write(p / "problem.yaml", "\xEF\xBB\xBF" + read(p / "problem.yaml")); },
         "problem.yaml: starts with a byte order mark"},
        {"an unknown problem.yaml key", [](const fs::path& p) { write(p / "problem.yaml", read(p / "problem.yaml") + "timelimit: 2\n"); },
         "unknown key timelimit"},
        {"a statement named otherwise", [](const fs::path& p) { replace_in(p / "statement/problem.en.tex", "{Fixture Sum}", "{Sum}"); },
         "statement/problem.en.tex: the first line must be \\problemname{Fixture Sum}"},
        {"an answer missing", [](const fs::path& p) { fs::remove(p / "data/secret/01-zero.ans"); },
         "data/secret/01-zero.ans: missing"},
        {"a file the format does not know", [](const fs::path& p) { write(p / "data/secret/01-zero.in.key", "x\n"); },
         "data/secret/01-zero.in.key: unexpected file"},
        {"no time limit", [](const fs::path& p) { write(p / "problem.yaml", strip_time_limit(read(p / "problem.yaml"))); },
         "problem.yaml: no limits.time_limit"},
        {"a secret case that repeats a sample",
         [](const fs::path& p) {
             // The pair is complete, input and answer, so the new case is not also reported for a
             // missing answer; what remains is that its input equals a sample's byte for byte.
             write(p / "data/secret/04-copy.in", read(p / "data/sample/01-small.in"));
             write(p / "data/secret/04-copy.ans", read(p / "data/sample/01-small.ans"));
         },
         "data/secret/04-copy.in: byte-identical to data/sample/01-small.in"},
        {"a submission that needs a POSIX header",
         [](const fs::path& p) {
             write(p / "submissions/accepted/fixsum_right.cpp",
                   "#include <unistd.h>\n" + read(p / "submissions/accepted/fixsum_right.cpp"));
         },
         "submissions/accepted/fixsum_right.cpp: line 1: #include <unistd.h> is not standard C++"},
        {"an upper-case package name", [](const fs::path& p) { fs::rename(p, p.parent_path() / "FixSum"); },
         "FixSum: a package folder's name is only a-z and 0-9"},
    };
    scratch s;
    ASSERT_TRUE(s.write_packages({"fixsum"}).at(0).written);
    for (const breach& b : breaches) {
        SCOPED_TRACE(b.what);
        fs::path copy = s.root / "planted/fixsum";
        // Clears the parent, not just the copy: the last row renames the package to FixSum, and
        // removing fixsum alone would leave such a folder behind. On the first round there is
        // nothing to remove, which remove_all does not treat as an error.
        fs::remove_all(copy.parent_path());
        fs::create_directories(copy.parent_path());
        fs::copy(s.root / "out/fixsum", copy, fs::copy_options::recursive);
        b.plant(copy);
        fs::path now = fs::exists(copy) ? copy : copy.parent_path() / "FixSum";
        std::string all;
        // A change can break more than one rule, as renaming 01-zero.in also leaves 01-zero.ans
        // without its input; the row asks for its own breach anywhere among them.
        for (const auto& line : package_rule_breaches(now.string())) all += line + "\n";
        EXPECT_NE(all.find(b.expected), std::string::npos) << all;
    }
}

// A refusal is reported in the result, not by a missing result: the problem still gets its entry,
// with written false, no folder under out/ and a reason.
TEST(Package, DataThatFailsTheCheckIsNotPackaged) {
    scratch s;
    // A hand-written secret input the validator rejects.
    write(s.root / "problems/fixsum/data/secret/01-zero.in", "00 5\n");
    std::vector<package_result> results = s.write_packages({"fixsum"});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].written);
    EXPECT_FALSE(fs::exists(s.root / "out/fixsum"));
    std::string text = format_package_result(results[0]);
    EXPECT_NE(text.find("secret/01-zero: the input validator rejected it"), std::string::npos) << text;
}

// Finds the submissions folder whose default rule an expectation agrees with. Both lists count: AC
// and TLE permitted with TLE required is time_limit_exceeded, while the same permitted list with
// nothing required fits no folder.
TEST(Package, VerdictFolderFollowsTheExpectationAndItsDefaultRule) {
    using enum verdict;
    struct row {
        std::vector<verdict> permitted, required;
        const char* folder; // "" when none fits
    };
    // rejected takes what cannot pass every case but fits none of the narrower folders: RTE alone
    // leaves AC out, unlike run_time_error's [AC, RTE], and WA, TLE required asks for a failure of
    // either kind.
    const row rows[] = {
        {{AC}, {}, "accepted"},
        {{AC, WA}, {WA}, "wrong_answer"},
        {{AC, TLE}, {TLE}, "time_limit_exceeded"},
        {{AC, RTE}, {RTE}, "run_time_error"},
        {{RTE}, {}, "rejected"},
        {{}, {WA, TLE}, "rejected"},
        // A WA required but TLE permitted breaks wrong_answer's "AC or WA on every case".
        {{AC, WA, TLE}, {WA}, ""},
        // May pass every case: no folder's rule follows.
        {{AC, TLE}, {}, ""},
    };
    for (const row& r : rows) {
        expectation e;
        e.permitted = r.permitted;
        e.required = r.required;
        std::string why;
        EXPECT_EQ(verdict_folder(e, why), r.folder) << why;
        // Folder and reason exclude each other: a row with a folder must leave why empty, a row
        // without one must fill it.
        EXPECT_EQ(why.empty(), std::string(r.folder) != "") << why;
    }
}

TEST(Package, RulesApplyEachOnItsOwnAndTestGroupsOnTheirCases) {
    using enum verdict;
    // One record is judged twice under different rules. It holds a pass on the sample, a pass on
    // 01-small and a time-out on 02-large, so a rule can hold on one part of the data and fail on
    // another.
    submission_record sub;
    for (auto [name, v] : {std::pair{"sample/01", AC}, {"secret/01-small", AC}, {"secret/02-large", TLE}}) {
        run_record run;
        run.test_case = name;
        run.result = v;
        sub.runs.push_back(run);
    }
    expectation tle_folder{{AC, TLE}, {TLE}, "", ""};
    expectation small_ac{{AC}, {}, "", ""};
    expectation large_wa{{WA}, {}, "", ""};
    apply_rules(sub, {{"folder time_limit_exceeded", tle_folder, "", ""}, {"group", small_ac, "secret/*-small", ""}}, {"", "", ""});
    EXPECT_TRUE(sub.held) << sub.failure;
    // The folder rule still holds, so the failure must come from the group: its pattern picks
    // 02-large, where TLE is not the permitted WA. The call must also overturn the held left by
    // the one before.
    apply_rules(sub, {{"folder time_limit_exceeded", tle_folder, "", ""}, {"group", large_wa, "secret/*-large", ""}}, {"", "", ""});
    EXPECT_FALSE(sub.held);
    EXPECT_EQ(sub.failure, "group: permitted [WA]: TLE on secret/02-large");
}

// A package whose output validator tells letters' case apart must say so
// (output_validator_args: [case_sensitive]), or verifiers warn when they feed
// it a correct answer with the case swapped; the check finds it first.
TEST(Package, ACaseSensitiveValidatorMustSaySo) {
    scratch s;
    const fs::path p = s.root / "casey";
    write(p / "problem.yaml", "problem_format_version: 2025-09\nname: Casey\nuuid: 3f2b1c4d-5e6f-4a1b-8c9d-0e1f2a3b4c5d\n"
                              "limits:\n  memory: 64\n  time_limit: 1.0\n");
    write(p / "statement/problem.en.tex", "\\problemname{Casey}\n\nEcho a word.\n\n\\begin{Input}\nA word.\n\\end{Input}\n\n"
                                         "\\begin{Output}\nThe word.\n\\end{Output}\n");
    write(p / "data/sample/01-word.in", "Hello\n");
    write(p / "data/sample/01-word.ans", "Hello\n");
    write(p / "data/secret/01-other.in", "World\n");
    write(p / "data/secret/01-other.ans", "World\n");
    // One word of letters on one line, and nothing else.
    write(p / "input_validators/casey_input_validator.cpp",
          "#include <cctype>\n#include <iostream>\n#include <iterator>\n#include <string>\nint main() {\n"
          "    std::string in((std::istreambuf_iterator<char>(std::cin)), {});\n"
          "    if (in.size() < 2 || in.back() != '\\n') return 43;\n"
          "    for (size_t i = 0; i + 1 < in.size(); ++i)\n"
          "        if (!std::isalpha(static_cast<unsigned char>(in[i]))) return 43;\n"
          "    return 42;\n}\n");
    // Compares the one word byte for byte; takes any arguments after the three.
    write(p / "output_validator/casey_output_validator.cpp",
          "#include <fstream>\n#include <iostream>\n#include <string>\nint main(int argc, char** argv) {\n"
          "    if (argc < 4) return 1;\n    std::ifstream ans(argv[2]);\n    std::string want, got;\n    ans >> want;\n"
          "    std::cin >> got;\n    return got == want ? 42 : 43;\n}\n");
    // The solver copies the word unchanged and so is right even byte for byte; that leaves the
    // undeclared case sensitivity as the cause of the refusal.
    write(p / "submissions/accepted/casey_echo.cpp",
          "#include <iostream>\n#include <string>\nint main() {\n    std::string w;\n    std::cin >> w;\n"
          "    std::cout << w << '\\n';\n}\n");

    problem_record unsaid = s.check(p);
    EXPECT_FALSE(unsaid.passed);
    const std::string reasons = all_reasons(unsaid);
    EXPECT_NE(reasons.find("data/sample/01-word: the output validator rejects the answer with its letters' case swapped"),
              std::string::npos) << reasons;

    const std::string flag = "output_validator_args: [case_sensitive]\n";
    // Declared for the samples alone. Settings in data/sample do not reach data/secret, so the
    // check must still name the secret folder's file, though it does not exist yet.
    write(p / "data/sample/test_group.yaml", flag);
    problem_record half = s.check(p);
    EXPECT_NE(all_reasons(half).find("data/secret/test_group.yaml: output_validator_args do not say case_sensitive"),
              std::string::npos) << all_reasons(half);

    // With both folders declaring it, the same validator, data and solver pass; nothing else has
    // changed since the first check.
    write(p / "data/secret/test_group.yaml", flag);
    problem_record said = s.check(p);
    EXPECT_TRUE(said.passed) << all_reasons(said);
}

} // namespace

// `problemset check PATH` on the fixture packages: each passes as it stands,
// in its languages, and each fault a verifier must catch, planted in a copy,
// fails the check with a line that names it.
#include "package_copy.h"

#include <functional>

namespace any_package_tests {
namespace {

// The languages a package's submissions need, so that a machine without one
// says so instead of failing: the check then names them as not run, and
// passes nothing.
bool installed(const std::string& executable) { return fs::exists(executable); }

// The package name serves three purposes: it selects what is copied, it is searched for in the
// report, and it becomes the suffix of the test's name. GoogleTest allows only letters, digits and
// underscores in such a suffix, and no two rows may share one.
struct fixture_case {
    const char* package;
    // Full paths, tested for existence as they stand; PATH is not searched.
    std::vector<const char*> needs;      // executables its programs need
    std::vector<const char*> languages;  // language names the report must show
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// fixture_case. Without it a parameter would be printed as raw bytes.
void PrintTo(const fixture_case& c, std::ostream* out) { *out << c.package; }

// Holds no state; each test makes its own package_copy. The plain TESTs below use the same suite
// name but take no parameter, and the parameterized ones are listed apart from them under the
// prefix Packages/.
class FixturePackage : public ::testing::TestWithParam<fixture_case> {};

TEST_P(FixturePackage, PassesWithEverySubmissionInItsLanguage) {
    const fixture_case& c = GetParam();
    // One missing executable skips the whole package, because GTEST_SKIP returns from the test
    // before anything is copied or run.
    for (const char* need : c.needs)
        if (!installed(need)) GTEST_SKIP() << need << " is not installed (bash tools/setup.sh --languages)";
    package_copy copy(c.package);
    test_support::program_run run = check(copy.folder);
    // Both output streams are attached to the failure, since the exit status alone does not tell
    // which expectation broke.
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // The package's own line and the closing total are checked separately; the total of 1 also
    // shows that the check took the folder for exactly one problem.
    EXPECT_NE(run.out.find(std::string(c.package) + ": passed"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("all 1 problems passed"), std::string::npos) << run.out;
    for (const char* language : c.languages) EXPECT_NE(run.out.find(language), std::string::npos) << language << "\n" << run.out;
    // Catches a language whose tool was left out of the row's needs: the skip above would not
    // trigger, and the report would say here what was not run.
    EXPECT_EQ(run.out.find("NOT RUN"), std::string::npos) << run.out;
}

// The lambda turns each row into a readable test name, so the first runs as
// Packages/FixturePackage.PassesWithEverySubmissionInItsLanguage/floatavg. A new package needs a
// row here with the tools its programs use.
INSTANTIATE_TEST_SUITE_P(
    Packages, FixturePackage,
    ::testing::Values(fixture_case{"floatavg", {"/usr/bin/javac", "/usr/bin/gcc"}, {"C", "C++", "Python 3", "Java"}},
                      fixture_case{"guess", {"/usr/bin/python3"}, {"C++", "Python 3"}},
                      fixture_case{"multipass", {"/usr/bin/python3"}, {"C++", "Python 3"}},
                      fixture_case{"groups", {"/usr/bin/python3", "/usr/bin/gcc"}, {"C", "C++", "Python 3"}},
                      fixture_case{"polyglot", {"/usr/bin/kotlinc", "/usr/bin/bash", "/usr/bin/rustc", "/usr/bin/gccgo", "/usr/bin/node"},
                                   {"Kotlin", "Bash", "C", "Rust", "Go", "JavaScript"}},
                      fixture_case{"relay", {"/usr/bin/python3"}, {"C++", "Python 3"}},
                      fixture_case{"filesargs", {"/usr/bin/python3", "/usr/bin/bash"}, {"C++", "Python 3", "Bash"}}),
    [](const auto& param_info) { return std::string(param_info.param.package); });

// A submission whose compiler is not installed is not run, and said so on
// its own lines: the check does not pass a package it did not check in full.
TEST(FixturePackage, ASubmissionWhoseCompilerIsMissingIsNamedAndFailsTheCheck) {
    package_copy copy("polyglot");
    // The real language table is the starting point, so the other languages keep their commands
    // and Kotlin alone becomes unavailable.
    std::string table = test_support::read_file(PROBLEMSET_LANGUAGES_FILE);
    const std::string kotlinc = "/usr/bin/kotlinc";
    // Has to be an ASSERT: if the path were absent, find would return npos and the replace below
    // would throw std::out_of_range instead of failing with a clear message.
    ASSERT_NE(table.find(kotlinc), std::string::npos);
    table.replace(table.find(kotlinc), kotlinc.size(), "/no/such/kotlinc");
    // Written one level above the package, which is where copy.root / "languages.yaml" finds it,
    // so the package under check gains no stray file.
    copy.write("../languages.yaml", table);
    test_support::program_run run = check(copy.folder, {"--languages", (copy.root / "languages.yaml").string()});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("accepted/reverse.kt"), std::string::npos) << run.out;
    // The made-up path has to come back word for word, which shows that the check read the table
    // given by --languages and not the usual one.
    EXPECT_NE(run.out.find("NOT RUN: Kotlin: /no/such/kotlinc is not installed"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1 submission NOT RUN"), std::string::npos) << run.out;
    // The summary form, with two spaces between name and result, unlike the "name: FAILED" line
    // that PlantedFault looks for.
    EXPECT_NE(run.out.find("polyglot  FAILED"), std::string::npos) << run.out;
}

// What verifiers only warn about is shown and does not fail a package from
// elsewhere; held to our own packages' rules (--strict), it does.
TEST(FixturePackage, AWarningIsShownAndFailsOnlyUnderOurOwnRules) {
    package_copy copy("polyglot");
    // The same bytes under a second name are what triggers the duplicate warning, which names the
    // later file first and the one it repeats second.
    fs::copy_file(copy.at("data/secret/01-pair.in"), copy.at("data/secret/09-again.in"));
    // The answer is copied along with the input, so the new case is complete and judged just like
    // the first. The duplicate stays the only thing to complain about.
    fs::copy_file(copy.at("data/secret/01-pair.ans"), copy.at("data/secret/09-again.ans"));
    // Shared by both runs, so that they differ only in the prefix: "warning: " in the first,
    // "error: format (...): " under --strict.
    const std::string warning = "data/secret/09-again.in: the same input as data/secret/01-pair.in";
    test_support::program_run fair = check(copy.folder);
    EXPECT_EQ(fair.status, 0) << fair.out << fair.err;
    EXPECT_NE(fair.out.find("warning: " + warning), std::string::npos) << fair.out;
    // All 11 expectations hold with the extra case in place, so the warning is counted beside them
    // and does not lower the score.
    EXPECT_NE(fair.out.find("polyglot: passed, 11 of 11 expectations held; 1 warning"), std::string::npos) << fair.out;
    share_builds();
    // Checks the same copy again with nothing changed but the way it is called, so a different
    // result comes from the rules and not from the data. The work folder and the HTML report go to
    // copy.root, outside the package folder.
    test_support::program_run strict = test_support::run_program(
        {"problemset", "check", "--package", copy.folder.string(), "--strict", "--quiet", "--work",
         (copy.root / "work").string(), "--html", (copy.root / "strict.html").string()},
        "", 280);
    EXPECT_EQ(strict.status, 1) << strict.out << strict.err;
    EXPECT_NE(strict.out.find("error: format (a warning, which our packages may not have): " + warning), std::string::npos)
        << strict.out;
}

// A fault planted in a copy of a package, and the words of the check's
// output that must name it.
struct planted_fault {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* package;
    // Runs once on a fresh copy before the check. It gets the copy as const because it changes
    // files on disk, not the object.
    std::function<void(const package_copy&)> plant;
    // Each entry must occur somewhere in the standard output; their order is not checked.
    std::vector<const char*> named;
};

void PrintTo(const planted_fault& f, std::ostream* out) { *out << f.name; }

class PlantedFault : public ::testing::TestWithParam<planted_fault> {};

// Exit status 1 alone would also be met by a package that fails for an unrelated reason. The words
// in the row tie the failure to the planted fault, so they should be specific to it.
TEST_P(PlantedFault, FailsTheCheckNamingIt) {
    const planted_fault& f = GetParam();
    package_copy copy(f.package);
    f.plant(copy);
    test_support::program_run run = check(copy.folder);
    // Exactly 1, the status of a check that ran and found faults; a run that ends with another
    // status does not count as having caught the fault.
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find(std::string(f.package) + ": FAILED"), std::string::npos) << run.out;
    for (const char* words : f.named) EXPECT_NE(run.out.find(words), std::string::npos) << words << "\n" << run.out;
}

// Exit status 42 means accepted and 43 rejected, for input and output validators alike. The script
// reads neither its input nor its arguments.
const std::string accept_everything_validator =
    "#!/bin/sh\n# Accepts whatever it is given.\nexit 42\n";

// Each row makes one small change to a package that otherwise passes, so what the check reports
// can be traced to it. In AlteredAnswerBeyondTheTolerance, for example, the stored answer
// 0.333343333333 is 0.00001 away from one third, enough for the correct mean.c to be judged WA.
INSTANTIATE_TEST_SUITE_P(
    Faults, PlantedFault,
    ::testing::Values(
        planted_fault{"WrongSolutionInAccepted", "floatavg",
                      [](const package_copy& p) {
                          // The folder states the expected verdict. The program stays as it was,
                          // but under accepted its WA becomes a broken expectation.
                          p.move("submissions/wrong_answer/five_digits.py", "submissions/accepted/five_digits.py");
                      },
                      {"accepted/five_digits.py", "FAILED: folder accepted", "WA on"}},
        planted_fault{"AlteredAnswerBeyondTheTolerance", "floatavg",
                      [](const package_copy& p) { p.write("data/secret/02-third.ans", "0.333343333333\n"); },
                      {"accepted/mean.c", "secret/02-third: WA"}},
        planted_fault{"InvalidInputInSecret", "floatavg",
                      [](const package_copy& p) {
                          // Reuses a file already known to be invalid, so the rejection that is
                          // right in invalid_input becomes the fault in secret.
                          fs::copy_file(p.at("data/invalid_input/03-too-large.in"), p.at("data/secret/07-too-large.in"));
                          // The answer file makes the case complete, so that the rejected input is
                          // what gets reported. Its value does not matter for that.
                          p.write("data/secret/07-too-large.ans", "0\n");
                      },
                      {"secret/07-too-large: rejected, should be valid"}},
        planted_fault{"InputValidatorAcceptingEverything", "floatavg",
                      [](const package_copy& p) {
                          // The exit is placed right after the imports, before any input is read,
                          // so every input is accepted. That shows twice: an invalid_input case
                          // passes validation, and so do the random bytes the check tries on its
                          // own.
                          p.replace("input_validators/validate.py", "import re\n", "import re\nimport sys\nsys.exit(42)\n");
                      },
                      {"invalid_input/01-no-readings: accepted, should be rejected",
                       "warning: input_validators: every input validator accepts 1024 random bytes"}},
        planted_fault{"RequiredVerdictThatNeverHappens", "floatavg",
                      [](const package_copy& p) {
                          // The reverse of the first row: a correct program under wrong_answer
                          // produces no WA, and that folder requires one.
                          p.move("submissions/accepted/mean_repr.py", "submissions/wrong_answer/mean_repr.py");
                      },
                      {"wrong_answer/mean_repr.py", "FAILED: folder wrong_answer"}},
        planted_fault{"OutputValidatorAcceptingAnything", "floatavg",
                      [](const package_copy& p) {
                          // With every output accepted, five_digits.py no longer gets the WA its
                          // folder requires, and the sample under invalid_output is no longer
                          // refused.
                          p.write("output_validator/accept.sh", accept_everything_validator);
                      },
                      {"wrong_answer/five_digits.py", "FAILED: folder wrong_answer", "invalid_output/01-too-coarse.out"}},
        planted_fault{"SubmissionThatNeverEndsInAccepted", "polyglot",
                      [](const package_copy& p) {
                          // The time-out that fulfils the expectation in time_limit_exceeded
                          // breaks it in accepted.
                          p.move("submissions/time_limit_exceeded/forever.c", "submissions/accepted/forever.c");
                      },
                      {"accepted/forever.c", "secret/05-hundred: TLE"}},
        planted_fault{"StatedLimitTheAcceptedExceed", "groups",
                      [](const package_copy& p) {
                          // Both edits are needed. Dropping this line lets the submission count
                          // towards the time limit again, which raises T_ac, the time the accepted
                          // submissions need.
                          p.replace("submissions/submissions.yaml", "  use_for_time_limit: false\n", "");
                          // The new block is put in front of the license key, which is written
                          // back at the end of the replacement. Its limit of 0.3 s is three steps
                          // of the 0.1 s resolution, so what is wrong with it is being below T_ac,
                          // not its form.
                          p.replace("problem.yaml", "license:",
                                    "limits:\n  time_resolution: 0.1\n  time_limit: 0.3\nlicense:");
                      },
                      {"time limit: none", "the given time limit 0.300 s is below T_ac"}},
        planted_fault{"GroupArgumentsRejectAnInput", "groups",
                      [](const package_copy& p) {
                          // The newline at the start of the pattern ties it to the beginning of a
                          // line, so a longer number that ends in 5 is not hit. The first value
                          // grows from 5 to 1001, more than the arguments of group1 admit.
                          p.replace("data/secret/group1/03-middle.in", "\n5 1 1", "\n1001 1 1");
                      },
                      {"secret/group1/03-middle: rejected, should be valid"}},
        // The bound is a constant of problem.yaml that test_group.yaml and
        // the validator's default take: set too low there, it rejects data.
        planted_fault{"AConstantTooSmallForTheData", "groups",
                      [](const package_copy& p) {
                          // Lowers the bound from 10^9 to 10^6 in one place and leaves the data
                          // alone. That a case of group2 is then rejected shows that the constant
                          // reaches the validator.
                          p.replace("problem.yaml", "value: 1000000000", "value: 1000000");
                      },
                      {"secret/group2/01-past-32-bits: rejected, should be valid"}},
        planted_fault{"InteractiveJudgeDyingOfBrokenPipes", "guess",
                      [](const package_copy& p) {
                          // With SIGPIPE ignored, a write to a submission that has stopped reading
                          // fails with an error Python can handle. With the default action the
                          // signal kills the validator, which then has no exit status of 42 or 43
                          // to give.
                          p.replace("output_validator/validator.py", "signal.SIG_IGN", "signal.SIG_DFL");
                      },
                      {"output_validator on wrong_answer/stops_reading.c", "SIGPIPE", "(42 or 43 expected)"}},
        // A validator that fails where the answer is wrong gives those runs
        // no verdict: they are JE, and a wrong answer that must be WA is not
        // held on them.
        planted_fault{"OutputValidatorFailingOnWrongAnswers", "guess",
                      [](const package_copy& p) {
                          // The eight spaces keep the raise inside the if, so runs with a right
                          // answer still get their verdict. An uncaught exception ends Python with
                          // status 1, the number quoted in the expected message.
                          p.replace("output_validator/validator.py", "    if x != page:\n",
                                    "    if x != page:\n        raise RuntimeError(\"a fault of the judge\")\n");
                      },
                      {"short_range.cpp on secret/03-linear-just-fits: JE (judge error: output validator exit status 1)",
                       "FAILED: folder wrong_answer: no verdict on"}},
        planted_fault{"MultiPassValidatorNeverAskingForPassTwo", "multipass",
                      [](const package_copy& p) {
                          // The validator still writes its file, but under a name that is not
                          // taken as a request, so the run ends after pass 1 and the mistake of
                          // decode_from_one.py does not come to light.
                          p.replace("output_validator/validator.cpp", "feedback_dir + \"nextpass.in\"", "feedback_dir + \"nextpass.not\"");
                      },
                      {"wrong_answer/decode_from_one.py", "FAILED"}},
        // Interactive and multi-pass at once: the second pass is a fresh
        // interactive run that only the validator asks for.
        planted_fault{"InteractiveValidatorNeverAskingForPassTwo", "relay",
                      [](const package_copy& p) {
                          // Both wrong submissions are now accepted on every case, so the required
                          // WA is met on none.
                          p.replace("output_validator/validator.py", "\"nextpass.in\"", "\"nextpass.not\"");
                      },
                      {"wrong_answer/half_open.cpp", "wrong_answer/total_only.py", "required [WA]: on no test case"}},
        planted_fault{"InteractiveValidatorAskingForAThirdPass", "relay",
                      [](const package_copy& p) {
                          // The request is written just before the accepting finish call, so the
                          // last allowed pass makes it too and asks for pass 3. The replacement
                          // ends with the text it replaced, because the rest of that line follows
                          // it in the file.
                          p.replace("output_validator/validator.py", "    finish(42, f\"every answer right",
                                    "    with open(os.path.join(feedback_dir, \"nextpass.in\"), \"w\") as f:\n"
                                    "        f.write(\"baton x\\n\")\n"
                                    "    finish(42, f\"every answer right");
                      },
                      {"output_validator on accepted/carry_numbers.cpp", "asked for pass 3 of at most 2"}},
        // Each pass runs in a working folder of its own: a submission that
        // keeps its numbers in a file in pass 1 and sends a useless baton
        // finds nothing there in pass 2.
        planted_fault{"SubmissionKeepingNotesBetweenPasses", "relay",
                      [](const package_copy& p) {
                          // Its arithmetic is right, so only the lost file can fail it. For the
                          // numbers 5, 2, 7 pass 1 stores the running totals 5, 7, 14; pass 2
                          // would read them as 0, 5, 7, 14 and answer the query 2 3 with 14 - 5 =
                          // 9. Opening memo.txt fails there instead. The flushes matter because
                          // the validator waits for each line.
                          p.write("submissions/accepted/memo.py",
                                  "import os, sys\n"
                                  "def line():\n    return sys.stdin.readline().split()\n"
                                  "first = line()\n"
                                  "if first[0] == \"numbers\":\n"
                                  "    totals = []\n"
                                  "    for _ in range(int(first[1])):\n"
                                  "        totals.append((totals[-1] if totals else 0) + int(line()[0]))\n"
                                  "        print(totals[-1], flush=True)\n"
                                  "    with open(\"memo.txt\", \"w\") as f:\n        f.write(\" \".join(map(str, totals)))\n"
                                  "    print(\"baton x\", flush=True)\n"
                                  "else:\n"
                                  "    with open(\"memo.txt\") as f:\n        totals = [0] + [int(t) for t in f.read().split()]\n"
                                  "    for _ in range(int(line()[1])):\n"
                                  "        i, j = map(int, line())\n"
                                  "        print(totals[j] - totals[i - 1], flush=True)\n");
                      },
                      {"accepted/memo.py", "FAILED: folder accepted"}},
        planted_fault{"InteractiveValidatorRejectingAndAskingForAnotherPass", "relay",
                      [](const package_copy& p) {
                          // Inserted at the top of finish, so the empty file exists before the
                          // validator exits. Rejecting with 43 and asking for another pass
                          // contradict each other, and the check must report the pair rather than
                          // follow either.
                          p.replace("output_validator/validator.py", "def finish(code, message):\n",
                                    "def finish(code, message):\n"
                                    "    if code == 43:\n"
                                    "        open(os.path.join(feedback_dir, \"nextpass.in\"), \"w\").close()\n");
                      },
                      {"with a nextpass.in"}},
        // A case's files reach the input validator and the submission
        // through their working folders; its args name the file to both.
        planted_fault{"CaseFileRemoved", "filesargs",
                      [](const package_copy& p) { fs::remove(p.at("data/secret/02-repeats.files/prices.txt")); },
                      {"secret/02-repeats: rejected, should be valid", "accepted/till.cpp", "RTE on secret/02-repeats"}},
        planted_fault{"CaseArgumentsRemoved", "filesargs",
                      [](const package_copy& p) { fs::remove(p.at("data/secret/04-winter.yaml")); },
                      {"accepted/till.cpp", "WA on secret/04-winter", "expected '1900', got '2100'"}},
        planted_fault{"GroupArgumentsRemoved", "filesargs",
                      [](const package_copy& p) {
                          // The file stays in place here, but nothing names it any more, so both
                          // the input validator and tally.sh fail. Compare the row above: without
                          // its own arguments 04-winter still runs, and the loss shows only as a
                          // wrong total, 2100 for 1900.
                          p.replace("data/secret/test_group.yaml", "args: [--prices, prices.txt]\n", "");
                      },
                      {"secret/01-one-item: rejected, should be valid", "accepted/tally.sh", "RTE on secret/01-one-item"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

} // namespace
} // namespace any_package_tests

// A package the check cannot take is refused before anything runs: exit
// status 2 and one line per reason, naming the file (and the line where
// there is one). A package it can take but whose data breaks the format
// fails (exit status 1), naming the case.
#include "package_copy.h"

#include <functional>

namespace any_package_tests {
namespace {

struct refusal {
    const char* name;
    std::function<void(const package_copy&)> plant;
    std::vector<const char*> named;
};

void PrintTo(const refusal& r, std::ostream* out) { *out << r.name; }

class RefusedPackage : public ::testing::TestWithParam<refusal> {};

TEST_P(RefusedPackage, ExitsWithTwoNamingEachReasonAndRunsNothing) {
    const refusal& r = GetParam();
    package_copy copy("polyglot");
    r.plant(copy);
    test_support::program_run run = check(copy.folder);
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_NE(run.err.find("the check cannot take"), std::string::npos) << run.err;
    for (const char* words : r.named) EXPECT_NE(run.err.find(words), std::string::npos) << words << "\n" << run.err;
    // Nothing ran: no problem table was printed.
    EXPECT_EQ(run.out.find("Invocations"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedPackage,
    ::testing::Values(
        refusal{"ScoringProblem",
                [](const package_copy& p) { p.replace("problem.yaml", "name:", "type: scoring\nname:"); },
                {"problem.yaml:", "scoring"}},
        refusal{"SubmitAnswerProblem",
                [](const package_copy& p) { p.replace("problem.yaml", "name:", "type: submit-answer\nname:"); },
                {"problem.yaml:", "submit-answer"}},
        refusal{"UnknownKey",
                [](const package_copy& p) { p.replace("problem.yaml", "name:", "validator_flags: float_tolerance 1e-6\nname:"); },
                {"problem.yaml:", "validator_flags"}},
        refusal{"ProblemYamlThatDoesNotParse",
                [](const package_copy& p) { p.replace("problem.yaml", "name:", "name: [unclosed\nuuid_extra:"); },
                {"problem.yaml:"}},
        refusal{"ProgramInNoKnownLanguage",
                [](const package_copy& p) { p.write("submissions/accepted/reverse.pas", "begin end.\n"); },
                {"submissions/accepted/reverse.pas"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Two reasons, two lines: a setter mends them all at once.
TEST(RefusedPackage, NamesEveryReasonOnALineOfItsOwn) {
    package_copy copy("polyglot");
    copy.replace("problem.yaml", "name:", "type: scoring\ngrading: max\nname:");
    test_support::program_run run = check(copy.folder);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("scoring"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("grading"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("scoring"), run.err.find("grading")) << run.err;
}

} // namespace
} // namespace any_package_tests

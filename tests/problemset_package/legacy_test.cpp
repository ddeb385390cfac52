// Legacy packages of the fixture problems (a batch one and an interactive
// one): every rule of the legacy version checked on the written files, the
// package proven by the legacy rules with the 2025-09 package's time limit,
// and each planted fault refused by the check with its reason.
#include "package_scratch.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

using namespace package_tests;

// The fixture problems as a legacy package can carry them: judged in whole
// seconds (legacy has no other; the scratch copy is already), and its
// sample with the exchange a contestant is shown.
void make_legacy_ready(const scratch& s) {
    const std::string interaction = "<10\n>? 50\n<<\n>? 25\n<>\n>? 37\n<>\n>? 43\n<<\n>? 40\n<>\n>? 41\n<>\n>? 42\n<=\n>! 42\n";
    write(s.root / "problems/fixtalk/data/sample/01-guess.interaction", interaction);
    write(s.root / "problems/fixtalk/data/sample/01-guess.in.download", read(s.root / "problems/fixtalk/data/sample/01-guess.in"));
    write(s.root / "problems/fixtalk/data/sample/01-guess.ans.download", "");
    write(s.root / "problems/fixsum/data/secret/01-zero.yaml", "description: both numbers zero\n");
}

std::set<std::string> files_under(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(root).generic_string());
    return files;
}

bool has_line(const std::string& text, const std::string& line) {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (l == line) return true;
    return false;
}

std::string notes_of(const package_result& r) {
    std::string text;
    for (const auto& n : r.notes) text += n + "\n";
    return text;
}

TEST(LegacyPackage, FixturePackagesFollowTheLegacyRulesAndPassTheirCheck) {
    scratch s;
    make_legacy_ready(s);
    std::vector<package_result> results = s.write_legacy_packages({"fixsum", "fixtalk"});
    ASSERT_EQ(results.size(), 2u);
    for (const auto& r : results) ASSERT_TRUE(r.written) << format_package_result(r);
    const fs::path sum = s.root / "legacy/fixsum";
    const fs::path talk = s.root / "legacy/fixtalk";
    const std::set<std::string> sum_files = files_under(sum);
    const std::set<std::string> talk_files = files_under(talk);

    // problem.yaml: legacy keys only, no time_limit, the validation its folders need.
    const std::string sum_yaml = read(sum / "problem.yaml");
    const std::string talk_yaml = read(talk / "problem.yaml");
    for (const std::string& yaml : {sum_yaml, talk_yaml}) {
        SCOPED_TRACE(yaml);
        EXPECT_TRUE(has_line(yaml, "problem_format_version: legacy"));
        EXPECT_TRUE(has_line(yaml, "type: pass-fail"));
        EXPECT_TRUE(has_line(yaml, "license: cc by-sa"));
        EXPECT_EQ(yaml.find("time_limit"), std::string::npos);
        EXPECT_EQ(yaml.find("credits"), std::string::npos);
        for (const char* key : {"name: ", "uuid: ", "author: ", "source: ", "rights_owner: ", "  time_multiplier: ",
                                "  time_safety_margin: 1.5"})
            EXPECT_NE(yaml.find(std::string("\n") + key), std::string::npos) << key;
    }
    EXPECT_TRUE(has_line(sum_yaml, "validation: default"));
    EXPECT_TRUE(has_line(talk_yaml, "validation: custom interactive"));

    // Folders: the statement and the output validators where legacy has them;
    // data holds only samples and secret cases; a description as .desc; no
    // submissions.yaml, no .download and no per-case .yaml.
    EXPECT_TRUE(sum_files.count("problem_statement/problem.en.tex"));
    EXPECT_TRUE(talk_files.count("output_validators/fixtalk_output_validator/fixtalk_output_validator.cpp"));
    EXPECT_EQ(read(sum / "data/secret/01-zero.desc"), "both numbers zero\n");
    for (const auto* files : {&sum_files, &talk_files}) {
        for (const auto& file : *files) {
            SCOPED_TRACE(file);
            EXPECT_TRUE(file.rfind("data/sample/", 0) == 0 || file.rfind("data/secret/", 0) == 0 || file.rfind("data/", 0) != 0);
            EXPECT_EQ(file.rfind("statement/", 0), std::string::npos);
            EXPECT_EQ(file.rfind("output_validator/", 0), std::string::npos);
            EXPECT_EQ(file.find(".download"), std::string::npos);
            EXPECT_EQ(file.find("submissions.yaml"), std::string::npos);
            if (file.rfind("data/", 0) == 0) {
                EXPECT_NE(file.substr(file.size() - 5), ".yaml");
            }
        }
    }

    // The interactive sample: .in, an empty .ans, and its exchange, every
    // line of which starts with < or >.
    EXPECT_TRUE(talk_files.count("data/sample/01-guess.in"));
    EXPECT_EQ(read(talk / "data/sample/01-guess.ans"), "");
    std::istringstream exchange(read(talk / "data/sample/01-guess.interaction"));
    int lines = 0;
    for (std::string line; std::getline(exchange, line); ++lines) EXPECT_TRUE(line[0] == '<' || line[0] == '>') << line;
    EXPECT_GT(lines, 0);

    // Each submission in the folder whose verdict its whole run ends with;
    // those whose 2025-09 folder says more, in the folder their run gives,
    // each with a note.
    for (const char* path : {"submissions/accepted/fixsum_right.cpp", "submissions/wrong_answer/fixsum_wrong.cpp",
                             "submissions/time_limit_exceeded/fixsum_spin.cpp", "submissions/run_time_error/fixsum_crash.cpp",
                             "submissions/run_time_error/fixsum_brute.cpp", "submissions/run_time_error/fixsum_hog.cpp"})
        EXPECT_TRUE(sum_files.count(path)) << path;
    const std::string notes = notes_of(results[0]);
    EXPECT_NE(notes.find("brute_force/fixsum_brute.cpp goes in run_time_error/: its legacy run ends with RTE on"), std::string::npos)
        << notes;
    EXPECT_NE(notes.find("data/invalid_input (1 cases) left out"), std::string::npos) << notes;

    // The proof's inferred limit is the one the 2025-09 package states, and the
    // written folder passes the check by the legacy rules on its own.
    for (const auto& r : results) {
        ASSERT_TRUE(r.limit.has_value());
        const std::string modern = read(s.root / "work/packages" / r.slug / "problem.yaml");
        char stated[32];
        std::snprintf(stated, sizeof stated, "  time_limit: %.1f", *r.limit);
        EXPECT_TRUE(has_line(modern, stated)) << modern;
        problem_record again = s.check(s.root / "legacy" / r.slug);
        EXPECT_TRUE(again.passed) << all_reasons(again);
        ASSERT_TRUE(again.time_limit.limit.has_value());
        EXPECT_EQ(*again.time_limit.limit, *r.limit);
    }
}

// Faults planted in a written legacy package, each refused with its reason.
TEST(LegacyPackage, CheckRefusesAPlantedFaultWithTheReason) {
    const std::vector<planted_fault> faults = {
        {"a wrong answer submission in accepted",
         [](const fs::path& p) {
             write(p / "submissions/accepted/fixsum_right.cpp", read(p / "submissions/wrong_answer/fixsum_wrong.cpp"));
         },
         "accepted/fixsum_right.cpp: folder accepted: the run ends with WA on secret/02-large"},
        {"a wrong answer submission that ends otherwise",
         [](const fs::path& p) {
             fs::rename(p / "submissions/run_time_error/fixsum_crash.cpp", p / "submissions/wrong_answer/fixsum_crash.cpp");
         },
         "wrong_answer/fixsum_crash.cpp: folder wrong_answer: the run ends with RTE"},
        {"a time limit key",
         [](const fs::path& p) { replace_in(p / "problem.yaml", "limits:\n", "limits:\n  time_limit: 1\n"); },
         "limits.time_limit is not a key of the legacy format"},
        {"an invalid_input folder",
         [](const fs::path& p) { write(p / "data/invalid_input/01-leading-zero.in", "01 2\n"); },
         "data/invalid_input: the legacy format has no place for invalid_input"},
        {"a submissions.yaml",
         [](const fs::path& p) { write(p / "submissions/submissions.yaml", "accepted/fixsum_right.cpp:\n  permitted: [AC]\n"); },
         "submissions/submissions.yaml: the legacy format says expected verdicts by folder only"},
        {"a brute_force folder",
         [](const fs::path& p) {
             fs::create_directories(p / "submissions/brute_force");
             fs::rename(p / "submissions/run_time_error/fixsum_brute.cpp", p / "submissions/brute_force/fixsum_brute.cpp");
         },
         "submissions/brute_force: not a verdict folder of the legacy format"},
        {"an output validator the problem.yaml does not name",
         [](const fs::path& p) { write(p / "output_validators/check/check.cpp", "int main() { return 42; }\n"); },
         "validation default, but there is an output_validators folder"},
        {"a license left unknown",
         [](const fs::path& p) { replace_in(p / "problem.yaml", "license: cc by-sa", "license: unknown"); },
         "license unknown (the legacy verifier warns)"},
        // Built as the systems that take legacy packages build C++: a compile
        // failure names that command.
        {"a submission that does not compile",
         [](const fs::path& p) { write(p / "submissions/wrong_answer/fixsum_wrong.cpp", "int main() { return undeclared; }\n"); },
         "-std=gnu++23 -static"},
        // What the rules of our own legacy packages do not cover is refused
        // (status 2), not laid at the package's door.
        {"a Python submission",
         [](const fs::path& p) { write(p / "submissions/accepted/sum.py", "print(sum(map(int, input().split())))\n"); },
         "refused: submissions/accepted/sum.py: only single .cpp programs are handled here"},
        {"a second input validator",
         [](const fs::path& p) {
             fs::copy_file(p / "input_validators/fixsum_input_validator.cpp", p / "input_validators/again.cpp");
         },
         "refused: input_validators: the check of a legacy package runs exactly one input validator"},
    };
    scratch s;
    make_legacy_ready(s);
    ASSERT_TRUE(s.write_legacy_packages({"fixsum"}).at(0).written);
    // Its time-outs cost seconds on every check, and no fault here is about them.
    expect_each_fault_refused(s, s.root / "legacy/fixsum", faults,
                              [](const fs::path& p) { fs::remove_all(p / "submissions/time_limit_exceeded"); });
}

// A limit in half seconds cannot be said in the legacy format, which infers
// whole seconds only, and draws a verifier's warning in 2025-09: no package,
// and the reason.
TEST(LegacyPackage, ALimitInFractionsOfASecondIsRefused) {
    scratch s;
    replace_in(s.root / "problems/fixsum/problem.yaml", "  memory: 64\n", "  memory: 64\n  time_resolution: 0.5\n");
    package_result result = s.write_legacy_packages({"fixsum"}).at(0);
    EXPECT_FALSE(result.written);
    EXPECT_NE(format_package_result(result).find("not a whole number of seconds"), std::string::npos)
        << format_package_result(result);
}

} // namespace

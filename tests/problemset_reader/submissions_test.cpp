// submissions/ and submissions.yaml of any package: which rules reach each
// submission, the format's globs, and each finding of the rules.
#include "package_files.h"

#include <algorithm>

namespace reader_tests {
namespace {

using enum verdict;

file_list with_submissions(const file_list& programs, const std::string& yaml) {
    file_list files = with(without(minimal_package(), "submissions/"), programs);
    if (!yaml.empty()) files.emplace_back("submissions/submissions.yaml", yaml);
    return files;
}

// Finds a submission by its path below submissions/, such as accepted/a.py. The reference points
// into MODEL, so the model must be kept in a variable for as long as the result is used. An
// unknown path throws, which fails the test by name where reading the end iterator would be
// undefined.
const package_submission_entry& submission(const package_model& model, const std::string& path) {
    auto found = std::find_if(model.submissions.begin(), model.submissions.end(), [&](const auto& s) { return s.path == path; });
    if (found == model.submissions.end()) throw std::runtime_error("no submission " + path);
    return *found;
}

// Lists the sources in the order of the rules, so comparing the list checks how many rules reached
// the submission and in what order, not just which ones.
std::vector<std::string> sources(const package_submission_entry& s) {
    std::vector<std::string> list;
    for (const auto& r : s.rules) list.push_back(r.source);
    return list;
}

TEST(SubmissionRules, GlobsOfTheFormat) {
    struct glob_case {
        const char* pattern;
        const char* text;
        bool glob, path;   // format_glob_match, format_path_match
    };
    const glob_case cases[] = {
        {"accepted/*", "accepted/a.py", true, true},
        {"accepted/*", "accepted/sub/a.py", false, true},  // '*' stops at '/'; the folder accepted/sub matches
        {"*", "accepted/a.py", false, true},
        {"accepted", "accepted/a.py", false, true},
        {"accept", "accepted/a.py", false, false},
        {"*/a.py", "wrong_answer/a.py", true, true},
        {"{accepted,wrong_answer}/a.py", "wrong_answer/a.py", true, true},
        {"{accepted,wrong_answer}/a.py", "rejected/a.py", false, false},
        {"a{b,c{d,e}}f", "acef", true, true},
        {"accepted/[ab].py", "accepted/a.py", false, false},  // brackets are plain characters
        {"accepted/[ab].py", "accepted/[ab].py", true, true},
        {"accepted/?.py", "accepted/a.py", false, false},
        {"a{b", "a{b", true, true},
        {"secret/*-small", "secret/02-small", true, true},
        {"secret/g1", "secret/g1/05", false, true},
        {"secret/g", "secret/g1/05", false, false},
        {"secret/*", "secret/g1/05", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_glob_match(c.pattern, c.text), c.glob) << c.pattern << " on " << c.text;
        EXPECT_EQ(format_path_match(c.pattern, c.text), c.path) << c.pattern << " on " << c.text << " or a parent";
    }
}

// A key that is a default folder's name edits that folder's rule (the keys
// it lists replace, the others stay); any other key adds a rule of its own.
TEST(SubmissionRules, AFolderKeyEditsTheFolderRuleAndOtherKeysAddRules) {
    // The three keys show the three ways a rule can reach a file: wrong_answer edits the default
    // rule of that folder, accepted/b.py names one submission, and the braces reach all three
    // programs.
    package_folder folder(with_submissions({{"submissions/accepted/a.py", "\n"},
                                            {"submissions/accepted/b.py", "\n"},
                                            {"submissions/wrong_answer/w.py", "\n"}},
                                           "wrong_answer:\n  permitted: [AC, WA, TLE]\n"
                                           "accepted/b.py:\n  message: fine\n"
                                           "'{accepted,wrong_answer}/*.py':\n  permitted: [AC, WA, TLE, RTE]\n"));
    const package_model model = folder.read();
    EXPECT_EQ(findings_text(model), "");
    const auto& w = submission(model, "wrong_answer/w.py");
    // Two rules, not three: the edited folder rule takes the place of the default one, and the
    // glob adds the second. ASSERT stops the test here if the count is off, before the indexing
    // below runs past the end.
    ASSERT_EQ(w.rules.size(), 2u);
    EXPECT_EQ(w.rules[0].source, "folder wrong_answer as submissions/submissions.yaml edits it");
    EXPECT_EQ(w.rules[0].expected.permitted, (std::vector<verdict>{AC, WA, TLE}));
    EXPECT_EQ(w.rules[0].expected.required, (std::vector<verdict>{WA}));  // not listed: the folder's own
    // What is shown comes from the first rule, the edited folder's, so RTE from the wider glob is
    // absent.
    EXPECT_EQ(w.shown.permitted, (std::vector<verdict>{AC, WA, TLE}));
    EXPECT_EQ(sources(submission(model, "accepted/a.py")),
              (std::vector<std::string>{"folder accepted", "submissions/submissions.yaml {accepted,wrong_answer}/*.py"}));
    // The folder's rule stands first, then the matching keys in the order submissions.yaml has
    // them. The narrower key gains no precedence by being narrower.
    const auto& b = submission(model, "accepted/b.py");
    EXPECT_EQ(sources(b), (std::vector<std::string>{"folder accepted", "submissions/submissions.yaml accepted/b.py",
                                                    "submissions/submissions.yaml {accepted,wrong_answer}/*.py"}));
    // An entry holding only a message still adds a rule, unlike one holding only a language or an
    // entrypoint.
    EXPECT_EQ(b.rules[1].expected.message, "fine");
    EXPECT_EQ(b.shown.permitted, (std::vector<verdict>{AC}));  // the folder's rule comes first
}

TEST(SubmissionRules, EntriesGiveLanguageEntrypointCaseRulesAndTimeLimitUse) {
    // small-1 is added so that the case glob secret/small* has a case to match. Without it the
    // glob would draw a warning, and the check for no findings would fail.
    package_folder folder(with(with_submissions({{"submissions/accepted/a.py", "\n"},
                                                 {"submissions/accepted/deep/main.py", "\n"},
                                                 {"submissions/time_limit_exceeded/slow.py", "\n"},
                                                 {"submissions/other/x.cpp", "\n"}},
                                                "accepted/a.py:\n  language: pypy3\n  model_solution: true\n"
                                                "accepted/*:\n  entrypoint: main.py\n  authors: [Ada]\n"
                                                "time_limit_exceeded/slow.py:\n  use_for_time_limit: upper\n"
                                                "  secret/small*:\n    permitted: [AC]\n    use_for_time_limit: false\n"
                                                "other:\n  required: [WA]\n  use_for_time_limit: lower\n"),
                               {{"data/secret/small-1.in", "1 1\n"}, {"data/secret/small-1.ans", "2\n"}}));
    const package_model model = folder.read();
    EXPECT_EQ(findings_text(model), "");
    const auto& a = submission(model, "accepted/a.py");
    EXPECT_EQ(a.language, "pypy3");
    EXPECT_EQ(a.entrypoint, "main.py");
    EXPECT_TRUE(a.model_solution);
    // An entry with no expectation in it (language, entrypoint) adds no rule.
    EXPECT_EQ(sources(a), std::vector<std::string>{"folder accepted"});
    const auto& deep = submission(model, "accepted/deep");
    EXPECT_TRUE(deep.program.folder);
    EXPECT_EQ(deep.entrypoint, "main.py");
    EXPECT_EQ(deep.language, "");

    const auto& slow = submission(model, "time_limit_exceeded/slow.py");
    // The default rule of the folder, the entry's own keys, and the case glob nested in the entry.
    // use_for_time_limit alone is enough to make the entry a rule.
    ASSERT_EQ(slow.rules.size(), 3u);
    EXPECT_EQ(slow.rules[1].time_limit_use, "upper");
    // An empty case glob marks the rule from the entry's own keys. The nested rule carries its
    // glob, so its values stay apart from those of the entry: upper here, false there.
    EXPECT_EQ(slow.rules[1].case_glob, "");
    EXPECT_EQ(slow.rules[2].case_glob, "secret/small*");
    EXPECT_EQ(slow.rules[2].expected.permitted, std::vector<verdict>{AC});
    // The value false is kept as the word, since the key also takes lower and upper.
    EXPECT_EQ(slow.rules[2].time_limit_use, "false");

    // other/ is no default folder: its key is a glob like any other.
    const auto& x = submission(model, "other/x.cpp");
    ASSERT_EQ(x.rules.size(), 1u);
    EXPECT_EQ(x.rules[0].source, "submissions/submissions.yaml other");
    EXPECT_EQ(x.rules[0].time_limit_use, "lower");
    EXPECT_EQ(x.shown.required, std::vector<verdict>{WA});
}

// A case glob takes the cases it or a parent folder matches, as the runs are judged.
TEST(SubmissionRules, ACaseGlobOfAGroupJudgesTheCasesInIt) {
    // The record is filled by hand, with no package on disk: the two runs of g1 time out and the
    // one of g2 is accepted.
    submission_record sub;
    for (const char* name : {"secret/g1/01", "secret/g1/02", "secret/g2/01"}) {
        run_record run;
        run.test_case = name;
        run.result = std::string(name).rfind("secret/g1", 0) == 0 ? TLE : AC;
        sub.runs.push_back(run);
    }
    // The rule permits nothing but TLE, yet it holds although one run is AC. The glob secret/g1
    // reaches 01 and 02 through their parent folder, and secret/g2/01 is left out of the judging.
    submission_rule g1{"g1 times out", {{TLE}, {}, "", ""}, "secret/g1", ""};
    apply_rules(sub, {g1}, {"", "", ""});
    EXPECT_TRUE(sub.held) << sub.failure;
    submission_rule g2{"g2 times out", {{TLE}, {}, "", ""}, "secret/g2", ""};
    // Judges the same record again, so the result of the first call must be overwritten. Now the
    // glob reaches only the AC run, and the failure names the rule, what it permitted, the verdict
    // and the case.
    apply_rules(sub, {g2}, {"", "", ""});
    EXPECT_FALSE(sub.held);
    EXPECT_EQ(sub.failure, "g2 times out: permitted [TLE]: AC on secret/g2/01");
}

TEST(SubmissionRules, EachFaultOfTheRulesIsFound) {
    const file_list one = {{"submissions/accepted/a.py", "\n"}};
    const std::string yaml = "submissions/submissions.yaml";
    using enum finding_level;
    expect_each_found({
        {"a key that matches nothing", with_submissions(one, "accepted/b.py:\n  permitted: [AC]\n"), warning, yaml + ":1",
         "accepted/b.py matches no submission"},
        {"an unknown key", with_submissions(one, "accepted/a.py:\n  verdict: AC\n"), error, yaml + ":2",
         "accepted/a.py: unknown key verdict"},
        {"an unknown key of a case glob", with_submissions(one, "accepted/a.py:\n  secret/*:\n    allowed: [AC]\n"), error,
         yaml + ":3", "unknown key allowed"},
        {"a score in a pass-fail problem", with_submissions(one, "accepted/a.py:\n  score: 10\n"), error, yaml + ":2",
         "score: only scoring problems have it"},
        {"an unknown verdict", with_submissions(one, "accepted/a.py:\n  permitted: [AC, MLE]\n"), error, yaml + ":2",
         "unknown verdict MLE"},
        {"a time limit use of another word", with_submissions(one, "accepted/a.py:\n  use_for_time_limit: yes\n"), error,
         yaml + ":2", "must be false, lower or upper"},
        {"required outside permitted", with_submissions(one, "accepted/*:\n  permitted: [AC, WA]\n  required: [TLE]\n"),
         warning, yaml + ":1", "required [TLE] is not within permitted [AC, WA]"},
        {"a folder edit that requires what the folder forbids", with_submissions(one, "accepted:\n  required: [WA]\n"), warning,
         yaml + ":1", "accepted (with the folder's default rule): required [WA] is not within permitted [AC]"},
        {"a submission no rule covers", with_submissions({{"submissions/accepted/a.py", "\n"}, {"submissions/mine/m.py", "\n"}}, ""),
         warning, "submissions/mine/m.py", "not covered"},
        {"no accepted submission", with_submissions({{"submissions/wrong_answer/w.py", "\n"}}, ""), error, "submissions/accepted",
         "no accepted submission"},
        {"no submissions at all", without(minimal_package(), "submissions/"), error, "submissions", "no such folder"},
        {"rules that permit nothing in common", with_submissions(one, "accepted/*:\n  permitted: [WA]\n"), warning,
         "submissions/accepted/a.py", "its rules permit no verdict in common on secret/1"},
        {"two languages for one submission", with_submissions(one, "accepted/a.py:\n  language: python3\naccepted/*:\n  language: cpp\n"),
         error, yaml + ":3", "gives accepted/a.py the language cpp, another entry python3"},
        {"a case glob that matches no case", with_submissions(one, "accepted/a.py:\n  secret/big*:\n    permitted: [AC]\n"),
         warning, yaml + ":2", "accepted/a.py secret/big* matches no test case"},
        {"submissions.yaml that does not parse", with_submissions(one, "accepted/a.py:\n  permitted: [AC\n"), error, yaml + ":3", ""},
        {"a file beside the folders", with(minimal_package(), {{"submissions/loose.py", "\n"}}), warning, "submissions/loose.py",
         "a submission lies in a folder"},
    });
}

// What check --package reads: the same rules, every finding a breach, and
// the report showing the submission's own entry before its folder's rule.
TEST(SubmissionRules, TheCheckOfOurPackagesReadsTheSameRules) {
    package_folder folder(with_submissions({{"submissions/accepted/a.cpp", "\n"}, {"submissions/rejected/r.py", "\n"}},
                                           "rejected/r.py:\n  permitted: [AC, WA]\n  required: [WA]\nnothing/*:\n  required: [WA]\n"));
    std::vector<std::string> breaches;
    const auto submissions = read_package_submissions(folder.root.string(), breaches);
    ASSERT_EQ(submissions.size(), 2u);
    EXPECT_EQ(submissions[1].path, "rejected/r.py");
    // The folder's default rule and the entry's own. Both are applied, but the entry is the one
    // shown, whereas read_package shows the folder's rule first.
    EXPECT_EQ(submissions[1].rules.size(), 2u);
    EXPECT_EQ(submissions[1].shown.permitted, (std::vector<verdict>{AC, WA}));
    // Each breach is one text of WHERE and WHAT without the level, so a warning and an error look
    // alike here. The .py submission is reported but still stays in the returned list.
    EXPECT_EQ(breaches, (std::vector<std::string>{"submissions/submissions.yaml:4: nothing/* matches no submission",
                                                  "submissions/rejected/r.py: only single .cpp submissions are handled here"}));
}

} // namespace
} // namespace reader_tests

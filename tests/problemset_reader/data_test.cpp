// The layout of any package: its test cases in order with their groups and
// the settings each inherits, its programs, and each fault of the layout.
#include "package_files.h"

#include <algorithm>

namespace reader_tests {
namespace {

// A batch package with every kind of data folder, groups in data/secret,
// settings at each level and programs of each kind.
file_list full_package() {
    // data/secret has groups, so it holds no case of its own.
    return with(without(minimal_package(), "data/secret/1."), {
        {"data/sample/2.in", "2 2\n"}, {"data/sample/2.ans", "4\n"},
        {"data/sample/1.in", "1 1\n"}, {"data/sample/1.ans", "2\n"},
        {"data/secret/test_group.yaml",
         "args: [from-secret]\ninput_validator_args:\n  v: [--max, '10']\noutput_validator_args: [float_tolerance, 1e-6]\n"},
        {"data/secret/g2/test_group.yaml", "output_validator_args: [case_sensitive]\n"},
        {"data/secret/g2/01.in", "5 5\n"}, {"data/secret/g2/01.ans", "10\n"},
        {"data/secret/g2/sub/test_group.yaml", "args: [from-sub]\n"},
        {"data/secret/g2/sub/x.in", "0 0\n"}, {"data/secret/g2/sub/x.ans", "0\n"},
        {"data/secret/g1/test_group.yaml", "input_validator_args: [--all]\nfull_feedback: true\n"},
        {"data/secret/g1/b.in", "3 4\n"}, {"data/secret/g1/b.ans", "7\n"},
        {"data/secret/g1/a.in", "1 3\n"}, {"data/secret/g1/a.ans", "4\n"},
        {"data/secret/g1/a.yaml", "args: [own]\ndescription: the smallest\nhint: add them\n"},
        {"data/secret/g1/a.files/extra.txt", "x\n"},
        {"data/invalid_input/bad.in", "x\n"},
        {"data/valid_output/ok.in", "1 1\n"}, {"data/valid_output/ok.ans", "2\n"}, {"data/valid_output/ok.out", "2.0\n"},
        {"data/invalid_output/no.in", "1 1\n"}, {"data/invalid_output/no.ans", "2\n"}, {"data/invalid_output/no.out", "3\n"},
        {"input_validators/shape.ctd", "INT(0, 10) SPACE INT(0, 10) NEWLINE\n"},
        {"output_validator/check.py", "exit(42)\n"},
        {"output_validator/helper.py", "\n"},
        {"include/default/lib.py", "\n"},
        {"include/python3/extra.py", "\n"},
        {"input_visualizer/draw/draw.py", "\n"},
        {"attachments/notes.txt", "\n"},
        {"attachments/templates/python3/a.py", "\n"},
        {"submissions/wrong_answer/w.py", "print(0)\n"}});
}

// Works through one large package: first that the reader has nothing to say about it, then the
// order of the cases, then what single cases inherited, then the programs. The settings are spread
// over several depths of data/secret, so a wrong order of inheritance shows in some case.
TEST(PackageData, AFullPackageIsReadCompletely) {
    package_folder folder(full_package());
    const package_model model = folder.read();
    EXPECT_EQ(findings_text(model), "");

    std::vector<std::string> names;
    for (const auto& c : model.cases) names.push_back(c.name);
    // The kinds come in a fixed order, samples first and output cases last. Inside a folder the
    // cases follow their names, not the order in which full_package lists them: sample/2 and g1/b
    // are listed first there and still come second here.
    EXPECT_EQ(names, (std::vector<std::string>{"sample/1", "sample/2", "secret/g1/a", "secret/g1/b", "secret/g2/01",
                                               "secret/g2/sub/x", "invalid_input/bad", "valid_output/ok",
                                               "invalid_output/no"}));
    // A folder directly in data/secret with a test_group.yaml is a group. sub has such a file too,
    // but it lies inside g2, so it passes on settings without becoming a group, and its case x
    // counts as g2's.
    EXPECT_EQ(model.groups, (std::vector<std::string>{"secret/g1", "secret/g2"}));
    // Returns a reference into model.cases, which is why the return type is written out; what is
    // bound to it below stays good as long as model does. The name asked for must be one of those
    // listed above.
    auto find = [&](const std::string& name) -> const package_case& {
        return *std::find_if(model.cases.begin(), model.cases.end(), [&](const auto& c) { return c.name == name; });
    };
    const package_case& a = find("secret/g1/a");
    EXPECT_EQ(a.group, "secret/g1");
    EXPECT_EQ(a.kind, "secret");
    EXPECT_EQ(a.base, (folder.root / "data/secret/g1/a").string());
    // Set by the folder a.files/ beside the case; that folder is neither a case nor a folder of
    // cases, though it lies in g1 among them.
    EXPECT_TRUE(a.has_files);
    // The case's own args replace the inherited ones whole; g1's list of
    // validator args replaces secret's map whole; secret's output args reach it.
    EXPECT_EQ(a.settings.args, (std::vector<std::string>{"own"}));
    // A plain list holds for each validator, whatever its name; a map such as secret's gives the
    // arguments by name.
    EXPECT_EQ(a.settings.input_args_for("v.py"), (std::vector<std::string>{"--all"}));
    EXPECT_EQ(a.settings.input_args_for("shape.ctd"), (std::vector<std::string>{"--all"}));
    // g1's own file says nothing of output arguments, so secret's come through unchanged: the
    // nearest file that sets a key replaces that key, not the settings as a whole.
    EXPECT_EQ(a.settings.output_validator_args, (std::vector<std::string>{"float_tolerance", "1e-6"}));
    EXPECT_TRUE(a.settings.full_feedback);
    EXPECT_EQ(a.settings.description, "the smallest");
    EXPECT_EQ(a.settings.hint, "add them");
    // b has no file of its own and g1 sets no args, so the value comes from two levels up, in
    // data/secret.
    EXPECT_EQ(find("secret/g1/b").settings.args, (std::vector<std::string>{"from-secret"}));

    // g2 keeps secret's map: its validator by name, with or without extension.
    const case_settings& g2 = find("secret/g2/01").settings;
    // The map's key is v, without extension, yet it has to answer for v.py as well; shape.ctd is
    // not named in it and gets an empty list, not v's arguments.
    EXPECT_EQ(g2.input_args_for("v.py"), (std::vector<std::string>{"--max", "10"}));
    EXPECT_EQ(g2.input_args_for("v"), (std::vector<std::string>{"--max", "10"}));
    EXPECT_EQ(g2.input_args_for("shape.ctd"), std::vector<std::string>{});
    EXPECT_EQ(g2.output_validator_args, (std::vector<std::string>{"case_sensitive"}));
    EXPECT_EQ(g2.args, (std::vector<std::string>{"from-secret"}));
    // Neither secret nor g2 sets it, so this is the default for secret data; g1 turning it on must
    // not spill over to its neighbour.
    EXPECT_FALSE(g2.full_feedback);
    const package_case& x = find("secret/g2/sub/x");
    EXPECT_EQ(x.group, "secret/g2");
    EXPECT_EQ(x.settings.args, (std::vector<std::string>{"from-sub"}));
    EXPECT_EQ(x.settings.output_validator_args, (std::vector<std::string>{"case_sensitive"}));

    // No file in the package says so for the samples: full feedback is their default, the opposite
    // of secret data.
    EXPECT_TRUE(find("sample/1").settings.full_feedback);
    EXPECT_FALSE(find("invalid_input/bad").has_ans);
    EXPECT_TRUE(find("valid_output/ok").has_out);

    ASSERT_EQ(model.input_validators.size(), 2u);
    EXPECT_EQ(model.input_validators[0].name, "shape");
    // Filled for shape.ctd, which is a checktestdata script to be interpreted and not a program of
    // its own; v.py leaves it empty.
    EXPECT_EQ(model.input_validators[0].script, "ctd");
    EXPECT_EQ(model.input_validators[1].shown, "input_validators/v.py");
    EXPECT_EQ(model.input_validators[1].script, "");
    ASSERT_TRUE(model.output_validator.has_value());
    // check.py and helper.py lie side by side, so the folder as a whole is one program and path is
    // the folder, not one of the files. AnOutputValidatorFolderOfOneFolderIsThatProgram has the
    // other shape.
    EXPECT_TRUE(model.output_validator->folder);
    EXPECT_EQ(model.output_validator->path, (folder.root / "output_validator").string());
    EXPECT_EQ(model.include_folders, (std::vector<std::string>{"default", "python3"}));
    ASSERT_TRUE(model.input_visualizer.has_value());
    EXPECT_EQ(model.input_visualizer->shown, "input_visualizer/draw");
    EXPECT_FALSE(model.output_visualizer.has_value());
    EXPECT_EQ(model.statements.at("en"), "statement/problem.en.md");
}

// An output validator folder holding one folder and nothing else: that one
// is the program.
// A constant goes where a test_group.yaml names it, by value or by variant;
// a case's own NAME.yaml and names that are no constant are left as written.
TEST(PackageData, ConstantsArePutIntoTestGroupFiles) {
    // max_n has a single value, eps has a value and a variant called word, so both ways of naming
    // a constant can be tried. secret/1 gets its validator arguments from test_group.yaml and its
    // args from its own file, which puts replaced and untouched text into one case.
    package_folder folder(with(minimal_package(), {
        {"problem.yaml", "problem_format_version: 2025-09\nname: Sum\nuuid: 3f2b1c4d-5e6f-4a1b-8c9d-0e1f2a3b4c5d\n"
                         "license: cc0\nrights_owner: Ada\nconstants:\n  max_n: 1000\n  eps: {value: '1e-6', word: tiny}\n"},
        {"data/secret/test_group.yaml",
         "input_validator_args: [--max, '{{max_n}}', '{{eps.word}}', '{{nothing}}']\n"
         "output_validator_args: [float_tolerance, '{{eps}}']\n"},
        {"data/secret/1.yaml", "args: ['{{max_n}}']\n"}}));
    const package_model model = folder.read();
    // Also shows that {{nothing}}, which names no constant, is not reported.
    EXPECT_EQ(findings_text(model), "");
    auto c = std::find_if(model.cases.begin(), model.cases.end(), [](const auto& one) { return one.name == "secret/1"; });
    ASSERT_NE(c, model.cases.end());
    // '{{max_n}}' becomes the text 1000, although problem.yaml writes it as a number;
    // '{{eps.word}}' picks the variant tiny.
    EXPECT_EQ(c->settings.input_validator_args, (std::vector<std::string>{"--max", "1000", "tiny", "{{nothing}}"}));
    // Without a variant the name stands for the value key: {{eps}} gives 1e-6, not tiny.
    EXPECT_EQ(c->settings.output_validator_args, (std::vector<std::string>{"float_tolerance", "1e-6"}));
    EXPECT_EQ(c->settings.args, (std::vector<std::string>{"{{max_n}}"}));
}

TEST(Constants, EachNamedConstantIsReplacedAndAnythingElseKept) {
    // A variant is an entry of its own with a dot in its key, and the whole text between the
    // braces has to match a key: n.latex is found, n.tex is not and does not fall back to n.
    const package_constants constants = {{"n", "1000"}, {"n.latex", "10^3"}, {"w", "7"}};
    // The rows settle what counts as a name. Blanks belong to it, so {{ n }} is kept. In {{{n}}}
    // the outermost braces are ordinary text and the {{n}} inside is replaced, giving {1000}.
    // {{0}} stays, being an array initialiser and no constant. A name that is not closed, as in
    // {{n, is kept to the end of the text.
    const std::pair<const char*, const char*> cases[] = {
        {"int n = {{n}};", "int n = 1000;"},
        {"$n \\le {{n.latex}}$, {{w}}{{w}}", "$n \\le 10^3$, 77"},
        {"{{m}} {{ n }} {{n.tex}}", "{{m}} {{ n }} {{n.tex}}"},
        {"int a[1][1] = {{0}}; {{{n}}}", "int a[1][1] = {{0}}; {1000}"},
        {"{{n", "{{n"},
        {"", ""}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(with_constants(text, constants), expected) << text;
    EXPECT_EQ(with_constants("{{n}}", {}), "{{n}}");
}

// The folder holds checker/ and nothing beside it, so the reader goes one level down: name and
// shown path are those of checker. Were it to stop at the top, the program would be a folder
// without a source file directly in it.
TEST(PackageData, AnOutputValidatorFolderOfOneFolderIsThatProgram) {
    package_folder folder(with(minimal_package(), {{"output_validator/checker/check.py", "exit(42)\n"}}));
    const package_model model = folder.read();
    ASSERT_TRUE(model.output_validator.has_value());
    EXPECT_EQ(model.output_validator->name, "checker");
    EXPECT_EQ(model.output_validator->shown, "output_validator/checker");
}

// What the format allows draws nothing: the fault table's rules are not
// merely strict.
TEST(PackageData, CasesThatKeepTheRulesDrawNothing) {
    // The type is appended, since the minimal problem.yaml leaves it out; the row with the log
    // needs both types, one for having a log at all and one for the --- between its passes.
    const std::string multi_pass_yaml = std::string(minimal_problem_yaml) + "type: [interactive, multi-pass]\n";
    const file_list multi_pass = with(minimal_package(), {{"problem.yaml", multi_pass_yaml}, {"output_validator/i.py", "exit(42)\n"}});
    const file_list sample = with(minimal_package(), {{"data/sample/s.in", "1 1\n"}, {"data/sample/s.ans", "2\n"}});
    struct clean_case {
        const char* what;
        file_list files;
    };
    // Several rows are neighbours of a row in EachFaultOfTheLayoutIsFound and differ by what makes
    // them right: .in.statement is an error alone and fine with .in.download, .ans.download is an
    // error alone and fine with .ans.statement, and cases in a plain folder are fine as long as no
    // group lies beside it.
    const clean_case cases[] = {
        {"a log of two passes",
         with(multi_pass, {{"data/sample/s.in", "5\n"}, {"data/sample/s.ans", ""}, {"data/sample/s.interaction", "<5\n>3\n---\n<2\n>ok\n"},
                           {"data/sample/s.in.download", "5\n"}, {"data/sample/s.ans.download", ""}})},
        {"an example output", with(sample, {{"data/sample/s.out", "2.0\n"}})},
        {"an answer shown and downloaded otherwise",
         with(sample, {{"data/sample/s.ans.statement", "two\n"}, {"data/sample/s.ans.download", "2\n"}})},
        {"an input shown and downloaded otherwise",
         with(sample, {{"data/sample/s.in.statement", "one one\n"}, {"data/sample/s.in.download", "1 1\n"}})},
        {"one illustration and input files", with(sample, {{"data/sample/s.png", "x"}, {"data/sample/s.files/a.txt", "x\n"}})},
        {"cases in plain folders of data/secret", with(minimal_package(), {{"data/secret/more/2.in", "1\n"}, {"data/secret/more/2.ans", "1\n"}})},
        {"an invalid input alone", with(minimal_package(), {{"data/invalid_input/x.in", "-\n"}})},
    };
    for (const auto& c : cases) {
        package_folder folder(c.files);
        EXPECT_EQ(findings_text(folder.read()), "") << c.what;
    }
}

TEST(PackageData, NamesThatCountAsAbsentAreIgnored) {
    // Seven files are added to the minimal package and none may become a case or a submission:
    // three are passed over in silence, the two .gitkeep and .git/config, and four are named in a
    // warning.
    package_folder folder(with(minimal_package(), {{"submissions/accepted/.gitkeep", ""},
                                                   {"data/secret/.gitkeep", ""},
                                                   {".git/config", "[core]\n"},
                                                   {"submissions/accepted/.old.py", "print(1)\n"},
                                                   {"data/secret/.2.in", "1 1\n"},
                                                   {"data/secret/3 three.in", "1 1\n"},
                                                   {"data/secret/-4.ans", "1\n"}}));
    const package_model model = folder.read();
    ASSERT_EQ(model.submissions.size(), 1u);
    EXPECT_EQ(model.submissions[0].path, "accepted/a.py");
    ASSERT_EQ(model.cases.size(), 1u);
    EXPECT_EQ(model.cases[0].name, "secret/1");
    // A hidden file that looks like a case or a submission is named; a
    // .gitkeep or .git is not.
    const std::string absent = "ignored: a name starting with '.' or '-'";
    EXPECT_TRUE(has_finding(model, finding_level::warning, "submissions/accepted/.old.py", absent));
    EXPECT_TRUE(has_finding(model, finding_level::warning, "data/secret/.2.in", absent));
    // The message is shared by the names that count as absent: this one starts with a digit and is
    // left out for the space in it.
    EXPECT_TRUE(has_finding(model, finding_level::warning, "data/secret/3 three.in", absent));
    EXPECT_TRUE(has_finding(model, finding_level::warning, "data/secret/-4.ans", absent));
    // Four and no more: this is what proves the silence about .gitkeep and .git, which the
    // has_finding lines above cannot show.
    EXPECT_EQ(model.findings.size(), 4u) << findings_text(model);
}

TEST(PackageData, EachFaultOfTheLayoutIsFound) {
    // The rows change one of four starting packages, so that little else is wrong beside the fault
    // planted: a batch package, an interactive one, one with a group and one with a sample case.
    const file_list base = minimal_package();
    const std::string interactive_yaml = std::string(minimal_problem_yaml) + "type: interactive\n";
    const file_list interactive = with(base, {{"problem.yaml", interactive_yaml}, {"output_validator/i.py", "exit(42)\n"}});
    // The minimal package's own case has to go first: once data/secret has a group, a case lying
    // directly in it is an error. The prefix takes out 1.in and 1.ans together.
    const file_list grouped = with(without(base, "data/secret/1."), {{"data/secret/g/test_group.yaml", ""},
                                                                     {"data/secret/g/1.in", "1 1\n"},
                                                                     {"data/secret/g/1.ans", "2\n"}});
    const file_list sample = with(base, {{"data/sample/s.in", "1 1\n"}, {"data/sample/s.ans", "2\n"}});
    using enum finding_level;
    // A row gives a title, the files, the level, the place and a piece of the message. A place
    // ending in :1 or :2 points into the file, so colour, the second key of its yaml, is expected
    // at :2. A path with a closing slash and empty content stands for an empty folder, as with
    // output_validator/. The empty message, for settings that do not parse, leaves the wording
    // open and asks just for level and place. without works by prefix: "data/" removes all the
    // data.
    expect_each_found({
        {"an answer missing", without(base, "data/secret/1.ans"), error, "data/secret/1.ans", "missing"},
        {"an answer without its input", with(base, {{"data/secret/2.ans", "3\n"}}), error, "data/secret/2.ans", "no 2.in beside it"},
        {"a folder named as a case", with(base, {{"data/secret/1/2.in", "1\n"}, {"data/secret/1/2.ans", "1\n"}}), error,
         "data/secret/1", "may not share its name with the test case 1"},
        {"a case named test_group", with(base, {{"data/secret/test_group.in", "1\n"}, {"data/secret/test_group.ans", "1\n"}}),
         error, "data/secret/test_group", "may not be named test_group"},
        {"no data/secret", without(base, "data/"), error, "data", "no such folder"},
        {"an empty data/secret", with(without(base, "data/secret/"), {{"data/secret/", ""}}), error, "data/secret", "holds no test case"},
        {"a case beside the groups", with(grouped, {{"data/secret/2.in", "1\n"}, {"data/secret/2.ans", "1\n"}}), error,
         "data/secret/2.in", "its cases lie in them"},
        {"a plain folder beside the groups", with(grouped, {{"data/secret/p/3.in", "1\n"}, {"data/secret/p/3.ans", "1\n"}}),
         error, "data/secret/p", "not a test group"},
        {"an empty group", with(base, {{"data/secret/g/test_group.yaml", ""}}), error, "data/secret/g",
         "a test group holds at least one test case"},
        {"an interaction log of a batch problem",
         with(sample, {{"data/sample/s.interaction", "<1 1\n>2\n"}, {"data/sample/s.in.download", "1 1\n"},
                       {"data/sample/s.ans.download", "2\n"}}),
         error, "data/sample/s", "interactive or multi-pass problem only"},
        {"a line of a log that is neither way",
         with(interactive, {{"data/sample/s.in", ""}, {"data/sample/s.ans", ""}, {"data/sample/s.interaction", "<1\nhello\n"},
                            {"data/sample/s.in.download", ""}, {"data/sample/s.ans.download", ""}}),
         error, "data/sample/s.interaction:2", "a line starts with < or >"},
        {"an example output and a download", with(sample, {{"data/sample/s.out", "2\n"}, {"data/sample/s.ans.download", "2\n"}}),
         error, "data/sample/s", "has both .out and .ans.download"},
        {"an input shown but not downloaded", with(sample, {{"data/sample/s.in.statement", "1 1\n"}}), error, "data/sample/s",
         "no .in.download"},
        {"an answer downloaded but not shown", with(sample, {{"data/sample/s.ans.download", "2\n"}}), error, "data/sample/s",
         "shows no other answer"},
        {"two illustrations", with(sample, {{"data/sample/s.png", "x"}, {"data/sample/s.svg", "x"}}), error, "data/sample/s",
         "more than one illustration"},
        {"output cases of an interactive problem",
         with(interactive, {{"data/valid_output/o.in", "1\n"}, {"data/valid_output/o.ans", "1\n"}, {"data/valid_output/o.out", "1\n"}}),
         error, "data/valid_output", "an interactive problem has no output cases"},
        {"an output case without its output", with(base, {{"data/invalid_output/o.in", "1\n"}, {"data/invalid_output/o.ans", "1\n"}}),
         error, "data/invalid_output/o.out", "missing"},
        {"an answer to an invalid input", with(base, {{"data/invalid_input/x.in", "1\n"}, {"data/invalid_input/x.ans", "1\n"}}),
         warning, "data/invalid_input/x.ans", "an invalid input case is its .in alone"},
        {"the old settings file", with(base, {{"data/secret/testdata.yaml", "args: [a]\n"}}), error, "data/secret/testdata.yaml",
         "renamed test_group.yaml"},
        {"settings above the kinds", with(base, {{"data/test_group.yaml", "args: [a]\n"}}), warning, "data/test_group.yaml", "not read"},
        {"a scoring key", with(base, {{"data/secret/test_group.yaml", "max_score: 10\n"}}), error, "data/secret/test_group.yaml:1",
         "max_score: only scoring problems have it"},
        {"an unknown case key", with(base, {{"data/secret/1.yaml", "description: x\ncolour: red\n"}}), error, "data/secret/1.yaml:2",
         "unknown key colour"},
        {"a hint for a whole group", with(base, {{"data/secret/test_group.yaml", "hint: think\n"}}), error,
         "data/secret/test_group.yaml:1", "belongs in a test case's own NAME.yaml"},
        {"args as one text", with(base, {{"data/secret/test_group.yaml", "args: --fast\n"}}), error, "data/secret/test_group.yaml:1",
         "args must be a list"},
        {"settings that do not parse", with(base, {{"data/secret/1.yaml", "description: [x\n"}}), error, "data/secret/1.yaml:2", ""},
        {"validator args for nobody", with(base, {{"data/secret/test_group.yaml", "input_validator_args: {w: [a]}\n"}}), warning,
         "data/secret/1", "names w, which is no input validator's name"},
        {"the old statement folder", with(base, {{"problem_statement/problem.en.tex", "x\n"}}), error, "problem_statement",
         "renamed statement/"},
        {"the old output validators folder", with(base, {{"output_validators/c/c.py", "x\n"}}), error, "output_validators",
         "renamed output_validator/"},
        {"the old input validators folder", with(base, {{"input_format_validators/v.py", "x\n"}}), error,
         "input_format_validators", "renamed input_validators/"},
        {"no statement", without(base, "statement/"), error, "statement", "no such folder"},
        {"a statement folder without one", with(without(base, "statement/"), {{"statement/notes.txt", "x\n"}}), error, "statement",
         "holds no problem.<language>"},
        {"two statements in one language", with(base, {{"statement/problem.en.tex", "x\n"}}), error, "statement/problem.en.tex",
         "a second statement in en"},
        {"a name without its statement",
         with(base, {{"problem.yaml", "problem_format_version: 2025-09\nname: {en: Sum, de: Summe}\n"
                                      "uuid: 3f2b1c4d-5e6f-4a1b-8c9d-0e1f2a3b4c5d\n"}}),
         error, "problem.yaml:2", "name in de has no statement in de"},
        {"an interactive problem without its validator", with(base, {{"problem.yaml", interactive_yaml}}), error,
         "output_validator", "needs its own output validator"},
        {"no input validator", without(base, "input_validators/"), error, "input_validators", "no such folder"},
        {"an empty output validator folder", with(base, {{"output_validator/", ""}}), error, "output_validator", "holds no program"},
        {"two input validators of one name", with(base, {{"input_validators/v.cpp", "int main() { return 42; }\n"}}), error,
         "input_validators/v.py", "a second input validator named v"},
        {"a static validator", with(base, {{"static_validator/s.py", "x\n"}}), error, "static_validator", "only a scoring problem"},
        {"an empty visualizer folder", with(base, {{"output_visualizer/", ""}}), error, "output_visualizer", "holds no program"},
        {"a folder of attachments", with(base, {{"attachments/extra/a.txt", "x\n"}}), error, "attachments/extra",
         "no folder but templates/"},
        {"a template outside a language's folder", with(base, {{"attachments/templates/a.py", "x\n"}}), error,
         "attachments/templates/a.py", "one folder per language code"},
        {"a file the data does not know", with(base, {{"data/secret/1.txt", "x\n"}}), warning, "data/secret/1.txt",
         "not a file of the format's test data"},
    });
}

} // namespace
} // namespace reader_tests

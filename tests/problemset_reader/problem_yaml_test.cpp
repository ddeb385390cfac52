// problem.yaml of any package: every key read into the model, what is
// refused outright, what is a fault of the package, and our own folders'
// strict reading on top of it.
#include "model/problem_spec.h"
#include "package_files.h"

namespace reader_tests {
namespace {

file_list with_problem_yaml(const std::string& yaml) { return with(minimal_package(), {{"problem.yaml", yaml}}); }

// The baseline for the tables below. They change this package in one respect and look for the
// finding that follows, which says little unless the package draws nothing by itself. Comparing
// with an empty text rules out warnings as well as errors and refusals, and prints them when the
// test fails.
TEST(ProblemYaml, TheSmallestPackageDrawsNoFinding) {
    package_folder folder(minimal_package());
    const package_model model = folder.read();
    EXPECT_EQ(findings_text(model), "");
    EXPECT_EQ(model.name, "Sum");
    EXPECT_FALSE(model.interactive);
    // No limits are written in the minimal YAML, so this is the value the model holds by default.
    EXPECT_EQ(model.memory_mib, 2048u);
    // A time limit that was not given stays an empty optional and is not turned into a number, so
    // a user of the model must test for it before reading it.
    EXPECT_FALSE(model.time_limit.has_value());
}

// The keys are chosen to agree with one another, so that one known warning is all that remains.
// validation_passes needs the multi-pass type, since it draws a warning without it, and a
// time_limit of 3 is six steps of the 0.5 resolution. Adding or moving a line in this YAML shifts
// the two line numbers checked below, 17 and 19.
TEST(ProblemYaml, EveryKeyIsRead) {
    package_folder folder(with(minimal_package(), {
        {"problem.yaml",
         "problem_format_version: 2025-09\n"
         "type: [pass-fail, multi-pass]\n"
         "name:\n  en: Sum\n  pt-BR: Soma\n"
         "uuid: 3f2b1c4d-5e6f-4a1b-8c9d-0e1f2a3b4c5d\n"
         "version: 1.2\n"
         "credits:\n  authors: [Ada Lovelace <ada@example.org>, {name: Alan, orcid: 0000-0001}]\n"
         "  translators:\n    pt-BR: Bruna\n"
         "source: [{name: Contest, url: 'https://example.org'}, Another]\n"
         "license: cc by-sa\n"
         "embargo_until: 2030-01-02T03:04:05Z\n"
         "limits:\n  time_limit: 3\n  time_resolution: 0.5\n"
         "  time_multipliers: {ac_to_time_limit: 3, time_limit_to_tle: 1.25}\n"
         "  memory: 512\n  output: 16\n  code: 64\n  compilation_time: 30\n  compilation_memory: 1024\n"
         "  validation_time: 20\n  validation_memory: 256\n  validation_output: 4\n  validation_passes: 5\n"
         "keywords: [sums, easy]\n"
         "languages: [cpp, python3]\n"
         "allow_file_writing: true\n"
         "constants:\n  max_n: 1000\n  big: {value: 100000, latex: '10^5'}\n"},
        {"statement/problem.pt-BR.tex", "Some dois.\n"},
        {"output_validator/check.py", "exit(42)\n"}}));
    const package_model model = folder.read();
    // A resolution in fractions of a second draws the verifiers' warning, nothing else.
    EXPECT_EQ(findings_text(model), "warning problem.yaml:17: limits.time_resolution is not a whole number of seconds\n");
    // The type list sets one flag for each type it names. Here pass-fail stands beside multi-pass
    // and leaves interactive false.
    EXPECT_TRUE(model.multi_pass);
    EXPECT_FALSE(model.interactive);
    // A name given as a map is kept whole, by language, while model.name takes the English entry.
    // With a plain text, as in the minimal package, the name is that text.
    EXPECT_EQ(model.names, (std::map<std::string, std::string>{{"en", "Sum"}, {"pt-BR", "Soma"}}));
    EXPECT_EQ(model.name, "Sum");
    EXPECT_EQ(model.license, "cc by-sa");
    // time_limit is an optional, and an empty one never equals a number, so this comparison checks
    // both that the limit is present and what it is.
    EXPECT_EQ(model.time_limit, 3.0);
    EXPECT_EQ(model.time_resolution, 0.5);
    EXPECT_EQ(model.ac_to_time_limit, 3.0);
    EXPECT_EQ(model.time_limit_to_tle, 1.25);
    // The sizes are taken over as written, with the unit in the field's name and no conversion:
    // memory 512 stays 512 MiB, and code 64 stays 64 KiB.
    EXPECT_EQ(model.memory_mib, 512u);
    EXPECT_EQ(model.output_mib, 16u);
    EXPECT_EQ(model.code_kib, 64u);
    EXPECT_EQ(model.compilation_seconds, 30.0);
    EXPECT_EQ(model.compilation_memory_mib, 1024u);
    EXPECT_EQ(model.validation_seconds, 20.0);
    EXPECT_EQ(model.validation_memory_mib, 256u);
    EXPECT_EQ(model.validation_output_mib, 4u);
    EXPECT_EQ(model.validation_passes, 5);
    EXPECT_EQ(model.languages, (std::vector<std::string>{"cpp", "python3"}));
    EXPECT_TRUE(model.allow_file_writing);
    // Constants are kept as text, numbers included. One written as a map is flattened: its value
    // goes under the plain name, as big, and its other key under a dotted name, as big.latex. One
    // written as a single value gives a single entry, as max_n.
    EXPECT_EQ(model.constants,
              (std::map<std::string, std::string>{{"big", "100000"}, {"big.latex", "10^5"}, {"max_n", "1000"}}));
    // key_lines is looked up by the dotted path of a key and counts lines from 1. The memory key
    // is on the nineteenth line of the YAML above.
    EXPECT_EQ(model.key_lines.at("limits.memory"), 19);
}

// The type in each form the format's sources write it.
TEST(ProblemYaml, TypeFormsReadAsTheTypesTheyName) {
    // The flags are what the model must hold after reading TYPE. WARNED says that exactly one
    // finding is due, so it also guards the other forms against a stray warning.
    struct type_case {
        const char* type;
        bool interactive, multi_pass, warned;
    };
    const type_case cases[] = {
        {"pass-fail", false, false, false},
        {"interactive", true, false, false},
        {"[interactive]", true, false, false},
        {"[pass-fail, interactive]", true, false, false},
        {"multi-pass", false, true, false},
        {"[interactive, multi-pass]", true, true, false},
        // One text of two types: the format's examples write it, its rule
        // says a text is one type; read as the list, with a warning.
        {"pass-fail interactive", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        package_model model;
        package_folder folder(with_problem_yaml(std::string(minimal_problem_yaml) + "type: " + c.type + "\n"));
        // Calls the reader of problem.yaml directly, not the whole package reader, so the count of
        // findings below cannot include any about other files of the package. The first argument
        // is the file to open, the second the name its findings carry as their WHERE.
        read_problem_yaml((folder.root / "problem.yaml").string(), "problem.yaml", model);
        EXPECT_EQ(model.interactive, c.interactive);
        EXPECT_EQ(model.multi_pass, c.multi_pass);
        // The count is compared, not just the presence of a finding, so a form read correctly but
        // with an extra complaint fails here.
        EXPECT_EQ(model.findings.size(), c.warned ? 1u : 0u) << findings_text(model);
        if (c.warned) {
            EXPECT_TRUE(has_finding(model, finding_level::warning, "problem.yaml:4", "one text of several types"));
        }
    }
}

// Each refusal, and that nothing past problem.yaml is read then.
TEST(ProblemYaml, RefusesWhatItCannotTake) {
    const std::string base = minimal_problem_yaml;
    const std::vector<fault_case> refusals = {
        {"an unknown key", with_problem_yaml(base + "colour: red\n"), finding_level::refusal, "problem.yaml:4", "unknown key colour"},
        {"an unknown limits key", with_problem_yaml(base + "limits:\n  memory: 64\n  speed: 3\n"), finding_level::refusal,
         "problem.yaml:6", "unknown key limits.speed"},
        {"an unknown time multiplier", with_problem_yaml(base + "limits:\n  time_multipliers:\n    slack: 2\n"),
         finding_level::refusal, "problem.yaml:6", "unknown key limits.time_multipliers.slack"},
        {"an unknown credits key", with_problem_yaml(base + "credits:\n  reviewers: [Bo]\n"), finding_level::refusal,
         "problem.yaml:5", "unknown key credits.reviewers"},
        {"a key of an older version", with_problem_yaml(base + "validation: custom\n"), finding_level::refusal,
         "problem.yaml:4", "unknown key validation (a key of the format's older versions"},
        {"an old limits key", with_problem_yaml(base + "limits:\n  time_multiplier: 5\n"), finding_level::refusal,
         "problem.yaml:5", "unknown key limits.time_multiplier (a key of the format's older versions"},
        {"scoring", with_problem_yaml(base + "type: scoring\n"), finding_level::refusal, "problem.yaml:4",
         "type scoring: this check runs pass-fail problems only"},
        {"submit-answer", with_problem_yaml(base + "type: [submit-answer]\n"), finding_level::refusal, "problem.yaml:4",
         "type submit-answer: this check runs pass-fail problems only"},
        {"pass-fail with scoring", with_problem_yaml(base + "type: [pass-fail, scoring]\n"), finding_level::refusal,
         "problem.yaml:4", "type pass-fail and scoring cannot go together"},
        {"submit-answer with interactive", with_problem_yaml(base + "type: [submit-answer, interactive]\n"),
         finding_level::refusal, "problem.yaml:4", "type submit-answer and interactive cannot go together"},
        {"an unknown type", with_problem_yaml(base + "type: [pass-fail, batch]\n"), finding_level::refusal, "problem.yaml:4",
         "unknown type batch"},
        {"YAML that does not parse", with_problem_yaml(base + "limits:\n  memory: [64\n"), finding_level::refusal,
         "problem.yaml:6", ""},
        {"no version: legacy", with_problem_yaml("name: Sum\nuuid: 3f2b1c4d-5e6f-4a1b-8c9d-0e1f2a3b4c5d\n"),
         finding_level::refusal, "problem.yaml", "legacy package: no problem_format_version"},
        {"version legacy", with_problem_yaml("problem_format_version: legacy\nname: Sum\n"), finding_level::refusal,
         "problem.yaml:1", "legacy package"},
        {"another version", with_problem_yaml("problem_format_version: 2023-07-draft\nname: Sum\n"), finding_level::refusal,
         "problem.yaml:1", "problem_format_version must be 2025-09, not 2023-07-draft"},
        {"a memory limit that is no number", with_problem_yaml(base + "limits:\n  memory: lots\n"), finding_level::refusal,
         "problem.yaml:5", "limits.memory must be a whole number"},
        {"a memory limit in a fraction", with_problem_yaml(base + "limits:\n  memory: 1.5\n"), finding_level::refusal,
         "problem.yaml:5", "limits.memory must be a whole number"},
        {"a time limit in hex", with_problem_yaml(base + "limits:\n  time_limit: 0x2\n"), finding_level::refusal,
         "problem.yaml:5", "limits.time_limit must be a number"},
        {"a name that is a list", with_problem_yaml("problem_format_version: 2025-09\nname: [Sum]\nuuid: x\n"),
         finding_level::refusal, "problem.yaml:2", "name must be a text or a map"},
        {"a yes for a boolean", with_problem_yaml(base + "allow_file_writing: yes\n"), finding_level::refusal,
         "problem.yaml:4", "allow_file_writing must be true or false"},
        {"limits that are a list", with_problem_yaml(base + "limits: [1]\n"), finding_level::refusal, "problem.yaml:4",
         "limits must be a map"},
        {"limits that are one value", with_problem_yaml(base + "limits: 5\n"), finding_level::refusal, "problem.yaml:4",
         "limits must be a map"},
        {"a type that is a map", with_problem_yaml(base + "type: {pass-fail: true}\n"), finding_level::refusal, "problem.yaml:4",
         "type must be a type or a list of types"},
        {"credits that are a list", with_problem_yaml(base + "credits: [Ada]\n"), finding_level::refusal, "problem.yaml:4",
         "credits must be a person or a map of roles"},
        {"a problem.yaml that is a list", with_problem_yaml("- a\n"), finding_level::refusal, "problem.yaml", "must be a map of keys"},
        {"no problem.yaml", without(minimal_package(), "problem.yaml"), finding_level::refusal, "problem.yaml", "no such file"},
    };
    // This shows that each finding is there, but not that it is the sole one, nor that reading
    // stopped. The lines after it check the second point on one refused package.
    expect_each_found(refusals);
    // The package still has its secret case and its accepted submission on disk, so empty lists in
    // the model can only mean that the reader did not go on to them after the refusal.
    package_folder refused(with_problem_yaml(base + "type: scoring\n"));
    const package_model model = refused.read();
    EXPECT_TRUE(model.refused());
    EXPECT_TRUE(model.cases.empty());
    EXPECT_TRUE(model.submissions.empty());
}

// The rows hold values of a type the reader accepts but which break a rule of the format, so the
// model can still be filled and the rest of the package read. The repeated uuid key is the
// exception: it is a refusal and stands here beside the type given twice, which is an error.
TEST(ProblemYaml, FaultsOfTheRightTypeAreErrorsOrWarnings) {
    const std::string base = minimal_problem_yaml;
    const std::string version = "problem_format_version: 2025-09\n";
    // The time grid by numbers: 1.5 seconds fails when no time_resolution is given, and 1.0 fails
    // on a resolution of 0.4 because it is 2.5 steps. validation_passes is judged by type as well
    // as by value: 1 in a multi-pass problem is an error, while 3 in a pass-fail problem is only a
    // warning, since the key has no meaning there.
    const std::vector<fault_case> faults = {
        {"a limit off the time grid", with_problem_yaml(base + "limits:\n  time_limit: 1.5\n"), finding_level::error,
         "problem.yaml:5", "limits.time_limit must be a whole multiple of limits.time_resolution"},
        {"a limit off a finer grid", with_problem_yaml(base + "limits:\n  time_resolution: 0.4\n  time_limit: 1.0\n"),
         finding_level::error, "problem.yaml:6", "whole multiple"},
        {"a license without an owner", with_problem_yaml(base + "license: cc by\n"), finding_level::error, "problem.yaml:4",
         "license cc by needs a rights owner"},
        {"public domain with an owner", with_problem_yaml(base + "license: public domain\nrights_owner: Bo\n"),
         finding_level::error, "problem.yaml:5", "a public domain problem has no rights owner"},
        {"an unknown license", with_problem_yaml(base + "license: mine\n"), finding_level::error, "problem.yaml:4",
         "unknown license mine"},
        {"no uuid", with_problem_yaml(version + "name: Sum\n"), finding_level::error, "problem.yaml", "missing key uuid"},
        {"no name", with_problem_yaml(version + "uuid: 3f2b1c4d-5e6f-4a1b-8c9d-0e1f2a3b4c5d\n"), finding_level::error,
         "problem.yaml", "missing key name"},
        {"a memory limit of 0", with_problem_yaml(base + "limits:\n  memory: 0\n"), finding_level::error, "problem.yaml:5",
         "limits.memory must be more than 0"},
        {"a multiplier below 1", with_problem_yaml(base + "limits:\n  time_multipliers: {ac_to_time_limit: 0.5}\n"),
         finding_level::error, "problem.yaml:5", "ac_to_time_limit must be at least 1"},
        {"one validation pass", with_problem_yaml(base + "type: multi-pass\nlimits:\n  validation_passes: 1\n"),
         finding_level::error, "problem.yaml:6", "limits.validation_passes must be at least 2"},
        {"passes for a pass-fail problem", with_problem_yaml(base + "limits:\n  validation_passes: 3\n"),
         finding_level::warning, "problem.yaml:5", "means something only to a multi-pass problem"},
        {"a type given twice", with_problem_yaml(base + "type: [interactive, interactive]\n"), finding_level::error,
         "problem.yaml:4", "type interactive given twice"},
        {"a key given twice", with_problem_yaml(base + "uuid: 3f2b1c4d-5e6f-4a1b-8c9d-0e1f2a3b4c5e\n"),
         finding_level::refusal, "problem.yaml:4", "key uuid given twice"},
        {"a uuid of another shape", with_problem_yaml(version + "name: Sum\nuuid: sum-1\n"), finding_level::warning,
         "problem.yaml:3", "not shaped like a UUID"},
        {"a bad embargo date", with_problem_yaml(base + "embargo_until: next year\n"), finding_level::error,
         "problem.yaml:4", "embargo_until must be"},
        {"a constant without a value", with_problem_yaml(base + "constants:\n  n: {latex: x}\n"), finding_level::error,
         "problem.yaml:5", "constants.n needs a value"},
    };
    expect_each_found(faults);
    // Each package is read a second time to check the other half of the rule: an error or a
    // warning must not turn into a refusal of the whole package, which would hide the findings of
    // the later folders.
    for (const auto& f : faults) {
        // Passes over the repeated uuid key, which is meant to be refused.
        if (f.level == finding_level::refusal) continue;
        package_folder folder(f.files);
        EXPECT_FALSE(folder.read().refused()) << f.what;
    }
}

// Our own problem folders read problem.yaml through the same reader, and
// throw its first fault, or one of the stricter rules on top, as FILE:LINE.
TEST(ProblemYaml, OurFoldersThrowTheFirstFaultWithItsLine) {
    // MESSAGE is the start of the text thrown, with the file and line in front. An empty one means
    // that nothing may be thrown at all.
    struct strict_case {
        const char* what;
        std::string yaml;
        const char* message; // "" when it loads
    };
    const std::string base = minimal_problem_yaml;
    // The first row has the 1.5 second limit that is an error in the table above. With a
    // resolution of 0.5 it is three whole steps and loads. The rows from multi-pass down are forms
    // the package reader takes or reports more mildly, but which are thrown here.
    const strict_case cases[] = {
        {"a time limit on a half-second grid loads", base + "limits:\n  time_resolution: 0.5\n  time_limit: 1.5\n", ""},
        {"the list form of a type loads", base + "type: [interactive]\n", ""},
        {"a refusal", base + "colour: red\n", "p.yaml:4: unknown key colour"},
        {"an error", base + "license: cc by\n", "p.yaml:4: license cc by needs a rights owner"},
        {"multi-pass", base + "type: multi-pass\n", "p.yaml:4: type must be interactive or pass-fail"},
        {"a key the check would not keep", base + "constants:\n  n: 5\n", "p.yaml:4: key constants is one the check does not honour"},
        {"a name in two languages", "problem_format_version: 2025-09\nname: {en: Sum, de: Summe}\nuuid: 3f2b1c4d-5e6f-4a1b-8c9d-0e1f2a3b4c5d\n",
         "p.yaml:2: name must be one English name"},
        {"an upper-case uuid", "problem_format_version: 2025-09\nname: Sum\nuuid: 3F2B1C4D-5E6F-4A1B-8C9D-0E1F2A3B4C5D\n",
         "p.yaml:3: uuid is not a lower-case UUID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder holds p.yaml and nothing else, so this reading must manage without the
        // statement, cases and submissions of a package.
        package_folder folder({{"p.yaml", c.yaml}});
        problem_spec spec;
        std::string thrown;
        try {
            // The second argument is the name put in front of the message, which is why the
            // expected texts start with p.yaml and not with the temporary path. Only input_error
            // is caught, so an exception of another type fails the test.
            load_problem_yaml((folder.root / "p.yaml").string(), "p.yaml", spec);
        } catch (const input_error& e) {
            thrown = e.message;
        }
        // Compares as many characters as MESSAGE has, so "p.yaml:4: unknown key colour" checks the
        // first 28 of what was thrown. If nothing was thrown, substr gives an empty text and the
        // comparison fails. With an empty MESSAGE it compares two empty texts and proves nothing,
        // hence the branch below.
        EXPECT_EQ(thrown.substr(0, std::string(c.message).size()), c.message);
        if (std::string(c.message).empty()) {
            EXPECT_EQ(thrown, "");
            EXPECT_EQ(spec.name, "Sum");
        }
    }
}

} // namespace
} // namespace reader_tests

// The tag problem's own programs: the output validator's accept/reject
// table (tag lines in any order, white space as the default comparison
// treats it, everything else exact), and the generator, deterministic and
// inside the input contract for every shape at the longest word.
#include "run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::run_program;

namespace {

// The output validator and the input validator are both expected to accept with this status.
constexpr int accepted = 42;
constexpr int wrong_answer = 43;

// A scratch folder with the input, the answer and a feedback folder.
struct judge_files {
    fs::path dir;
    judge_files(const std::string& input, const std::string& answer) {
        // The process number keeps test processes that run side by side apart. Within one process
        // every object gets the same path, so only one may be alive at a time.
        dir = fs::temp_directory_path() / ("sigilcensus_ov_" + std::to_string(getpid()));
        // Creates the scratch folder and the feedback folder in one call. It has to come before
        // the two writes, since a stream does not create missing folders. Each temporary stream
        // closes at the end of its statement, so the files are complete before a validator reads
        // them.
        fs::create_directories(dir / "feedback");
        std::ofstream(dir / "input.in") << input;
        std::ofstream(dir / "answer.ans") << answer;
    }
    ~judge_files() { fs::remove_all(dir); }
    // The object owns its folder: a copy's destructor would remove it while the other object still
    // needs it.
    judge_files(const judge_files&) = delete;
    judge_files& operator=(const judge_files&) = delete;
};

struct verdict {
    int status;
    std::string message;
};

// Runs the validator with the output on its standard input and returns its exit status with the
// message it left in the feedback folder. The files can be judged against repeatedly, as the
// tables below do.
verdict judge(const judge_files& files, const std::string& output) {
    const fs::path message_file = files.dir / "feedback" / "judgemessage.txt";
    // Without this a run that writes no message would be credited with the one from the case
    // before. Removing a file that does not exist is no error, so the first call passes too.
    fs::remove(message_file);
    const auto run = run_program({"sigilcensus_output_validator", (files.dir / "input.in").string(),
                                  (files.dir / "answer.ans").string(), (files.dir / "feedback").string() + "/"},
                                 output);
    EXPECT_TRUE(run.start_error.empty()) << run.start_error;
    return {run.status, read_file(message_file.string())};
}

struct judged_case {
    const char* what;
    const char* output;
    int status;
    const char* message_part; // must appear in judgemessage.txt
};

TEST(SigilcensusOutputValidator, AcceptsTheTagLinesInAnyOrderAndNothingElse) {
    // "#ab#cd##-#ab" holds #ab twice, #cd once and the empty tag # twice.
    const judge_files files("#ab#cd##-#ab\n", "3\n#ab 2\n#cd 1\n# 2\n");
    const std::vector<judged_case> table = {
        {"the answer's order", "3\n#ab 2\n#cd 1\n# 2\n", accepted, "all 3 tag lines match"},
        {"reordered lines", "3\n# 2\n#cd 1\n#ab 2\n", accepted, "all 3"},
        {"other white space", "3\r\n#cd 1\r\n#ab   2\n\n\t# 2", accepted, "all 3"},
        {"all on one line", "3 #ab 2 #cd 1 # 2", accepted, "all 3"},
        {"changed count", "3\n#ab 3\n#cd 1\n# 2\n", wrong_answer, "line 2: the tag '#ab' has count '3', expected '2'"},
        {"count with a leading zero", "3\n#ab 02\n#cd 1\n# 2\n", wrong_answer, "has count '02', expected '2'"},
        {"missing line", "2\n#ab 2\n# 2\n", wrong_answer, "missing line: the tag '#cd' with count '1'"},
        {"missing line, first line kept", "3\n#ab 2\n# 2\n", wrong_answer, "missing line: the tag '#cd'"},
        {"extra line", "4\n#ab 2\n#cd 1\n# 2\n#ef 1\n", wrong_answer, "line 5: extra line '#ef' '1'"},
        {"duplicated line", "3\n#ab 2\n#cd 1\n#ab 2\n# 2\n", wrong_answer, "line 4: the tag '#ab' is listed again"},
        {"tag in another case", "3\n#AB 2\n#cd 1\n# 2\n", wrong_answer, "extra line '#AB'"},
        {"wrong number of tags", "4\n#ab 2\n#cd 1\n# 2\n", wrong_answer, "number of distinct tags is '4', expected '3'"},
        {"tag without its count", "3\n#ab 2\n#cd 1\n#\n", wrong_answer, "line 4: the output ends after the tag '#'"},
        {"empty output", "", wrong_answer, "the output is empty"},
    };
    // The checks do not stop the loop, so one failing row still lets the others report.
    for (const auto& c : table) {
        const verdict v = judge(files, c.output);
        EXPECT_EQ(v.status, c.status) << c.what << ": " << v.message;
        EXPECT_NE(v.message.find(c.message_part), std::string::npos) << c.what << ": " << v.message;
    }
}

// The number 0 alone is the whole answer, and the accepted output lacks even the final line feed.
// A tag line after the 0 is refused, and so is a wrong number with no tag lines behind it.
TEST(SigilcensusOutputValidator, AWordWithoutTags) {
    const judge_files files("abc\n", "0\n");
    EXPECT_EQ(judge(files, "0").status, accepted);
    EXPECT_EQ(judge(files, "0\n# 1\n").status, wrong_answer);
    EXPECT_EQ(judge(files, "1\n").status, wrong_answer);
}

TEST(SigilcensusOutputValidator, ABrokenAnswerFileIsTheJudgesFault) {
    // The answer promises two tags and lists one. The output below repeats it exactly and must
    // still get neither verdict, because the fault lies in the judge's own file.
    const judge_files files("#a\n", "2\n#a 1\n");
    const verdict v = judge(files, "2\n#a 1\n");
    EXPECT_NE(v.status, accepted);
    EXPECT_NE(v.status, wrong_answer);
}

// The generator's command line for every shape at word length n.
std::vector<std::vector<std::string>> every_shape(const std::string& n) {
    // The last word of each command is the seed. The dense shape takes one more number before it,
    // tried here at 68 and 1; the last test shows 69 and 0 being refused.
    return {{"sigilcensus_gen", "random", n, "1"}, {"sigilcensus_gen", "dense", n, "68", "2"},
            {"sigilcensus_gen", "dense", n, "1", "3"}, {"sigilcensus_gen", "distinct", n, "4"},
            {"sigilcensus_gen", "edges", n, "5"},  {"sigilcensus_gen", "hashes", n, "6"},
            {"sigilcensus_gen", "long", n, "7"},   {"sigilcensus_gen", "none", n, "8"}};
}

TEST(SigilcensusGenerator, EveryShapeIsValidAtTheLongestWord) {
    for (const auto& argv : every_shape("1000000")) {
        const auto run = run_program(argv);
        ASSERT_EQ(run.status, 0) << argv[1] << ": " << run.err;
        // A million characters for the word and one for the line feed. A shorter word could still
        // be valid input, so the validator alone would not show that the longest size was missed.
        EXPECT_EQ(run.out.size(), 1'000'001u) << argv[1];
        const auto check = run_program({"sigilcensus_input_validator"}, run.out);
        EXPECT_EQ(check.status, accepted) << argv[1] << ": " << check.err;
    }
}

TEST(SigilcensusGenerator, EveryShapeIsDeterministic) {
    // Both sides are separate processes, so equal output cannot come from state kept between two
    // calls.
    for (const auto& argv : every_shape("1000")) EXPECT_EQ(run_program(argv).out, run_program(argv).out) << argv[1];
}

TEST(SigilcensusGenerator, RefusesArgumentsOutsideItsRanges) {
    // In order: a word length of 0, one past a million, the dense number one above and one below
    // its range, an unknown shape, and a missing seed.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"random", "0", "1"}, {"random", "1000001", "1"}, {"dense", "10", "69", "1"},
             {"dense", "10", "0", "1"}, {"spiral", "10", "1"}, {"hashes", "10"}}) {
        std::vector<std::string> argv{"sigilcensus_gen"};
        argv.insert(argv.end(), args.begin(), args.end());
        const auto run = run_program(argv);
        EXPECT_NE(run.status, 0) << args[0] << " " << args[1];
        // A refusal must come before anything is printed, so no partial word can pass for a test
        // case.
        EXPECT_EQ(run.out, "");
    }
}

} // namespace

// The rules a statement is held to before it becomes a page: each planted
// fault fails its problem with an error naming the file and line, that
// problem gets no page, and the other problem's page is still written.
#include "statement_scratch.h"

namespace {

using namespace statement_tests;

// The fixtures as written pass: the example block of pairsum ("7 8") is no
// sample, its short answers ("7") are no evidence of pasting. A page written
// before its statement broke a rule is removed, so nothing links it.
TEST(StatementChecks, FixturesPassAndABrokenStatementLosesItsOldPage) {
    scratch s;
    test_support::program_run run = s.run();
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(s.statements / "pairsum.html"));
    EXPECT_TRUE(fs::exists(s.statements / "echoes.html"));
    EXPECT_NE(read(s.statements / "index.html").find("href=\"pairsum.html\""), std::string::npos);

    s.edit("pairsum/problem.yaml", "name: Pair Sum", "name: Pair Sums");
    run = s.run();
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_FALSE(fs::exists(s.statements / "pairsum.html"));
    const std::string index = read(s.statements / "index.html");
    EXPECT_EQ(index.find("href=\"pairsum.html\""), std::string::npos) << index;
    EXPECT_NE(index.find("Pair Sums"), std::string::npos) << "still listed, without a link";
}

struct fault {
    const char* what;
    const char* file; // under the problems folder
    const char* from;
    const char* to;
    const char* broken; // the problem that loses its page
    const char* error;  // what the command prints, from the file's folder on
};

const fault faults[] = {
    {"the name differs from problem.yaml", "pairsum/problem.yaml", "name: Pair Sum", "name: Pair Sums", "pairsum",
     "pairsum/statement/problem.en.tex:1: \\problemname{Pair Sum} differs from the name in problem.yaml, 'Pair Sums'"},
    {"no \\problemname on the first line", "pairsum/statement/problem.en.tex", "\\problemname{Pair Sum}\n",
     "\n\\problemname{Pair Sum}\n", "pairsum",
     "pairsum/statement/problem.en.tex:1: the first line must be \\problemname{Pair Sum}"},
    {"an interactive problem without Interaction", "echoes/statement/problem.en.tex",
     "\\begin{Interaction}\nSend \\texttt{?~$w$} to hear how many letters of $w$ are right, and\n"
     "\\texttt{!~$w$} when you know the word.\n\\end{Interaction}\n",
     "", "echoes", "echoes/statement/problem.en.tex:12: no \\begin{Interaction} up to the end of the file"},
    {"Interaction in a batch problem", "pairsum/statement/problem.en.tex", "\\begin{Output}",
     "\\begin{Interaction}\nTalk.\n\\end{Interaction}\n\\begin{Output}", "pairsum",
     "pairsum/statement/problem.en.tex:13: an Interaction environment in the statement of a batch problem"},
    {"no Output", "pairsum/statement/problem.en.tex", "\\begin{Output}\nOne line with $a + b$.\n\\end{Output}\n",
     "One line with $a + b$.\n", "pairsum", "pairsum/statement/problem.en.tex:13: no \\begin{Output}"},
    {"a sample input pasted into a verbatim block", "pairsum/statement/problem.en.tex", "7 8\n", "  100 250\n",
     "pairsum", "pairsum/statement/problem.en.tex:6: the sample data/sample/02-larger.in is pasted into the text"},
    {"a sample exchange pasted without its sigils", "echoes/statement/problem.en.tex", "\\end{Interaction}",
     "\\begin{verbatim}\n5\n? world\n1\n\\end{verbatim}\n\\end{Interaction}", "echoes",
     "echoes/statement/problem.en.tex:17: the sample data/sample/01-hello.interaction is pasted into the text"},
    {"a command the converter does not know", "pairsum/statement/problem.en.tex", "One line with $a + b$.",
     "One line with \\sumof{a}{b}.", "pairsum",
     "pairsum/statement/problem.en.tex:14: \\sumof{a}{b} is not known to the converter, which would drop it"},
    {"an environment the converter does not know", "pairsum/statement/problem.en.tex", "\\begin{Input}\n",
     "\\begin{Input}\n\\begin{hint}Be quick.\\end{hint}\n", "pairsum",
     "pairsum/statement/problem.en.tex:10: \\begin{hint} is not known to the converter"},
    {"math the converter cannot read", "pairsum/statement/problem.en.tex", "$a + b$.", "$\\summe{a}$.", "pairsum",
     "pairsum/statement/problem.en.tex:14: the math $\\summe{a}$ cannot be converted to MathML"},
    {"an exchange line from nobody", "echoes/data/sample/01-hello.interaction", "<1\n", "1\n", "echoes",
     "echoes/data/sample/01-hello.interaction:3: a line of an interaction starts with '<'"},
};

TEST(StatementChecks, EachFaultFailsItsProblemNamingFileAndLine) {
    for (const fault& f : faults) {
        SCOPED_TRACE(f.what);
        scratch s;
        s.edit(f.file, f.from, f.to);
        const test_support::program_run run = s.run();
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE(run.out.find(std::string(f.broken) + ": statement NOT written"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("/" + std::string(f.error)), std::string::npos) << run.out;
        EXPECT_FALSE(fs::exists(s.statements / (std::string(f.broken) + ".html")));
        const std::string other = std::string(f.broken) == "pairsum" ? "echoes" : "pairsum";
        EXPECT_TRUE(fs::exists(s.statements / (other + ".html"))) << "the other problem is still written";
    }
}

// Nothing is written when a tool is missing, and the message says what
// installs it: pandoc for the pages, latexmk for --pdf.
TEST(StatementChecks, MissingToolsStopTheCommandBeforeAnythingIsWritten) {
    scratch s;
    const fs::path tools = s.root / "tools";
    fs::create_directories(tools);
    fs::create_symlink("/usr/bin/pandoc", tools / "pandoc");
    struct missing {
        std::string path;
        std::vector<std::string> words;
        std::string message;
    };
    for (const missing& m : {missing{(s.root / "nothing").string(), {}, "pandoc is not installed"},
                             missing{tools.string(), {"--pdf"}, "bash tools/setup.sh --pdf"}}) {
        std::vector<std::string> argv = {"/usr/bin/env", "PATH=" + m.path, test_support::bin_path("problemset"),
                                         "statement", "--problems", s.problems.string(), "--work", s.work.string()};
        argv.insert(argv.end(), m.words.begin(), m.words.end());
        const test_support::program_run run = test_support::run_program(argv, "", 60);
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        EXPECT_NE(run.err.find(m.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(s.statements / "index.html"));
    }
}

} // namespace

// problemset statement --pdf: a PDF per problem and the booklet of the set,
// read back with pdfinfo and pdftotext; and a LaTeX error named at the
// statement's own line. Skipped where latexmk or poppler's tools are absent
// (bash tools/setup.sh --pdf installs them).
#include "model/problem_spec.h"
#include "run/process.h"
#include "statement_scratch.h"

#include <algorithm>

namespace {

using namespace statement_tests;
using problemset::find_in_path;

bool pdf_tools_missing() {
    return find_in_path("latexmk").empty() || find_in_path("pdfinfo").empty() || find_in_path("pdftotext").empty();
}

#define SKIP_WITHOUT_PDF_TOOLS()                                                                                   \
    if (pdf_tools_missing()) GTEST_SKIP() << "latexmk, pdfinfo or pdftotext missing: bash tools/setup.sh --pdf"

int page_count(const fs::path& pdf) {
    const test_support::program_run info = test_support::run_program({find_in_path("pdfinfo"), pdf.string()});
    const size_t at = info.out.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.out.c_str() + at + 6);
}

// The text of the PDF, or of its pages FIRST to LAST.
std::string pdf_text(const fs::path& pdf, int first = 0, int last = 0) {
    std::vector<std::string> argv = {find_in_path("pdftotext"), "-layout"};
    if (first) argv.insert(argv.end(), {"-f", std::to_string(first), "-l", std::to_string(last)});
    argv.insert(argv.end(), {pdf.string(), "-"});
    return test_support::run_program(argv).out;
}

// The first line of the first sample: its input's, or the first message of
// its exchange without the sigil.
std::string first_sample_line(const fs::path& samples, bool interactive) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(samples))
        if (entry.path().extension() == (interactive ? ".interaction" : ".in")) files.push_back(entry.path());
    if (files.empty()) return "";
    const std::string text = read(*std::min_element(files.begin(), files.end()));
    const std::string line = text.substr(0, text.find('\n'));
    return interactive ? line.substr(1) : line;
}

TEST(StatementPdf, OnePerProblemAndABookletWithACover) {
    SKIP_WITHOUT_PDF_TOOLS();
    scratch s(scratch::real_set{});
    const test_support::program_run run = s.run({"--pdf"}, 600);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const fs::path booklet = s.statements / "problemset.pdf";
    const std::string cover = pdf_text(booklet, 1, 1);
    const std::string all = pdf_text(booklet);
    int pages = 1; // the cover
    for (const std::string& slug : problemset::list_problems(REAL_PROBLEMS)) {
        SCOPED_TRACE(slug);
        problemset::problem_spec spec;
        const std::string yaml = (fs::path(REAL_PROBLEMS) / slug / "problem.yaml").string();
        problemset::load_problem_yaml(yaml, yaml, spec);
        const fs::path pdf = s.statements / (slug + ".pdf");
        const int own = page_count(pdf);
        EXPECT_GE(own, 1);
        pages += own;
        const std::string text = pdf_text(pdf);
        const std::string memory = std::to_string(spec.memory_mib) + " MiB";
        for (const std::string& part : {spec.name, std::string("Time limit"), memory, std::string("Input")})
            EXPECT_NE(text.find(part), std::string::npos) << part;
        const std::string first_line = first_sample_line(fs::path(REAL_PROBLEMS) / slug / "data/sample", spec.interactive);
        ASSERT_FALSE(first_line.empty());
        EXPECT_NE(text.find(first_line), std::string::npos) << "the samples are appended: " << first_line;
        EXPECT_NE(cover.find(spec.name), std::string::npos) << "listed on the cover";
        EXPECT_NE(all.find(spec.name), std::string::npos);
    }
    EXPECT_EQ(page_count(booklet), pages) << "the cover, then each statement from a new page";
}

// A command pandoc knows but our LaTeX class does not: the page is written,
// the PDF is not, and the error names the statement's line, not the copy
// LaTeX read.
TEST(StatementPdf, LatexErrorNamesTheStatementLine) {
    SKIP_WITHOUT_PDF_TOOLS();
    scratch s;
    s.edit("pairsum/statement/problem.en.tex", "One line with $a + b$.", "One line with $a + b$, see \\url{x}.");
    const test_support::program_run run = s.run({"--pdf", "pairsum"}, 600);
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_TRUE(fs::exists(s.statements / "pairsum.html"));
    EXPECT_FALSE(fs::exists(s.statements / "pairsum.pdf"));
    EXPECT_NE(run.out.find("PDF NOT written: pairsum.pdf: latexmk failed"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find((s.problems / "pairsum/statement/problem.en.tex").string() + ":14: Undefined control sequence"),
              std::string::npos)
        << run.out;
}

} // namespace

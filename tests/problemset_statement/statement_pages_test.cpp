// The pages of the real problem set: every sample's text on its page (a batch
// sample's input and output, every line of the exchange in its sender's
// column, the downloads byte for byte), the body converted whole (MathML, no
// LaTeX left), the name and limits, the index, the time limit taken from the
// written package, and the check's report linking the pages.
#include "report/html_text.h"
#include "model/problem_spec.h"
#include "report/cells.h"
#include "model/results.h"
#include "statement/statement.h"
#include "statement_scratch.h"

#include <algorithm>
#include <map>
#include <cctype>
#include <sstream>

namespace {

using namespace statement_tests;
using problemset::html::escape;

struct real_problem {
    std::string slug;
    problemset::problem_spec spec; // problem.yaml
    fs::path samples;              // its data/sample
};

std::vector<real_problem> real_problems() {
    std::vector<real_problem> problems;
    for (const std::string& slug : problemset::list_problems(REAL_PROBLEMS)) {
        real_problem problem{slug, {}, fs::path(REAL_PROBLEMS) / slug / "data/sample"};
        const std::string yaml = (fs::path(REAL_PROBLEMS) / slug / "problem.yaml").string();
        problemset::load_problem_yaml(yaml, yaml, problem.spec);
        problems.push_back(problem);
    }
    return problems;
}

// The time limit a page shows before any package is written: the one the
// problem's own problem.yaml sets, else none yet.
std::string unpackaged_limit(const real_problem& problem) {
    if (!problem.spec.time_limit) return "not yet inferred";
    const double seconds = *problem.spec.time_limit;
    return problemset::report::plain_number(seconds) + (seconds == 1 ? " second" : " seconds");
}

// The pages of the real set, written once per test program.
const scratch& real_pages() {
    static const scratch pages(scratch::real_set{});
    static const bool written = [] {
        const test_support::program_run run = pages.run();
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        return run.status == 0;
    }();
    EXPECT_TRUE(written);
    return pages;
}

std::vector<fs::path> files_ending(const fs::path& dir, const std::string& tail) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string percent_decoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The lines of a .interaction file as rows of the dialogue, in order.
void expect_dialogue(const std::string& page, const fs::path& interaction) {
    std::istringstream lines(read(interaction));
    size_t at = 0, count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        ASSERT_FALSE(line.empty());
        const std::string cell = "<pre>" + escape(line.substr(1)) + "</pre>";
        const std::string row = line[0] == '<' ? "<tr class=\"judge\"><td class=\"judge\">" + cell + "</td><td></td></tr>"
                                               : "<tr class=\"solver\"><td></td><td class=\"solver\">" + cell + "</td></tr>";
        const size_t found = page.find(row, at);
        ASSERT_NE(found, std::string::npos) << interaction << " line " << count + 1 << " (" << line << ") not next";
        at = found + row.size();
    }
    EXPECT_EQ(count_of(page, "<tr class=\"judge\">") + count_of(page, "<tr class=\"solver\">"), count);
}

// Every download offered as its own name, holding the file's bytes.
void expect_downloads(const std::string& page, const fs::path& samples) {
    for (const fs::path& file : files_ending(samples, ".download")) {
        const std::string offered = file.stem().string(); // 01-small.in.download -> 01-small.in
        const std::string link = "<a download=\"" + offered + "\" href=\"data:text/plain;charset=utf-8,";
        const size_t at = page.find(link);
        ASSERT_NE(at, std::string::npos) << offered;
        const size_t start = at + link.size();
        EXPECT_EQ(percent_decoded(page.substr(start, page.find('"', start) - start)), read(file)) << offered;
    }
}

// The text with every <annotation ...>...</annotation> taken out.
std::string without_annotations(std::string text) {
    for (size_t at; (at = text.find("<annotation")) != std::string::npos;) {
        const size_t end = text.find("</annotation>", at);
        if (end == std::string::npos) break;
        text.erase(at, end + std::string("</annotation>").size() - at);
    }
    return text;
}

// The first backslash followed by a letter (a LaTeX command) with what
// follows it, or "".
std::string latex_command_in(const std::string& text) {
    for (size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1))
        if (at + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[at + 1])))
            return text.substr(at, 30);
    return "";
}

TEST(RealStatementPages, EverySampleIsOnItsPage) {
    const scratch& pages = real_pages();
    for (const real_problem& problem : real_problems()) {
        SCOPED_TRACE(problem.slug);
        const std::string page = read(pages.statements / (problem.slug + ".html"));
        if (problem.spec.interactive) {
            const std::vector<fs::path> exchanges = files_ending(problem.samples, ".interaction");
            ASSERT_FALSE(exchanges.empty());
            for (const fs::path& exchange : exchanges) expect_dialogue(page, exchange);
            expect_downloads(page, problem.samples);
            continue;
        }
        const std::vector<fs::path> inputs = files_ending(problem.samples, ".in");
        ASSERT_FALSE(inputs.empty());
        for (size_t i = 0; i < inputs.size(); ++i) {
            fs::path answer = inputs[i];
            answer.replace_extension(".ans");
            const std::string number = std::to_string(i + 1);
            const std::string pair = "<th>Sample Input " + number + "</th><th>Sample Output " + number +
                                     "</th></tr></thead>\n<tbody><tr><td><pre>" + escape(read(inputs[i])) +
                                     "</pre></td><td><pre>" + escape(read(answer)) + "</pre></td>";
            EXPECT_NE(page.find(pair), std::string::npos) << inputs[i] << " beside " << answer;
        }
    }
}

TEST(RealStatementPages, BodyIsConvertedWholeUnderTheNameAndLimits) {
    const scratch& pages = real_pages();
    for (const real_problem& problem : real_problems()) {
        SCOPED_TRACE(problem.slug);
        const std::string page = read(pages.statements / (problem.slug + ".html"));
        EXPECT_NE(page.find("<h1>" + escape(problem.spec.name) + "</h1>"), std::string::npos);
        EXPECT_NE(page.find("<th>Memory limit</th><td>" + std::to_string(problem.spec.memory_mib) + " MiB</td>"),
                  std::string::npos);
        // No package in this work folder: the page shows the limit the problem
        // sets, or says there is none yet instead of guessing.
        const std::string cell = problem.spec.time_limit ? "<td>" : "<td class=\"unknown\">";
        EXPECT_NE(page.find("<th>Time limit</th>" + cell + unpackaged_limit(problem)), std::string::npos);

        const size_t start = page.find("<section class=\"body\">");
        ASSERT_NE(start, std::string::npos);
        std::string body = page.substr(start, page.find("</section>", start) - start);
        EXPECT_GT(count_of(body, "<math "), 0u) << "math as MathML";
        for (const char* heading : {">Input</h2>", ">Output</h2>"}) EXPECT_NE(body.find(heading), std::string::npos);
        EXPECT_EQ(body.find(">Interaction</h2>") != std::string::npos, problem.spec.interactive);
        // The TeX kept inside MathML's annotations is not shown; nothing else may be TeX.
        body = without_annotations(body);
        EXPECT_EQ(body.find('$'), std::string::npos) << body;
        EXPECT_EQ(latex_command_in(body), "");
        EXPECT_EQ(body.find("problemname"), std::string::npos);
    }
}

TEST(RealStatementPages, IndexLinksEveryProblemWithItsLimits) {
    const std::string index = read(real_pages().statements / "index.html");
    for (const real_problem& problem : real_problems()) {
        EXPECT_NE(index.find("<a href=\"" + problem.slug + ".html\">" + escape(problem.spec.name) + "</a></td><td>" +
                             unpackaged_limit(problem) + "</td><td>" + std::to_string(problem.spec.memory_mib) + " MiB</td>"),
                  std::string::npos)
            << problem.slug << "\n" << index;
    }
}

// The limit a page shows is the one the written package states (what a
// contest system importing it judges with), read from WORK/packages.
TEST(RealStatementPages, TimeLimitIsTheWrittenPackages) {
    scratch s(scratch::real_set{});
    write(s.work / "packages/triplan/problem.yaml",
          read(fs::path(REAL_PROBLEMS) / "triplan/problem.yaml") + "  time_limit: 3\n");
    const test_support::program_run run = s.run({"triplan", "rangeseek"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(read(s.statements / "triplan.html").find("<th>Time limit</th><td>3 seconds</td>"), std::string::npos);
    EXPECT_NE(run.out.find("time limit 3 seconds (from " + (s.work / "packages/triplan/problem.yaml").string()),
              std::string::npos)
        << run.out;
    EXPECT_NE(read(s.statements / "rangeseek.html").find("not yet inferred"), std::string::npos);
    EXPECT_NE(read(s.statements / "index.html").find("<td>3 seconds</td>"), std::string::npos);
}

// The check's report links a problem's name to its page only where the page
// exists, by a path relative to wherever the report is written.
TEST(ReportLinks, NamesLinkTheStatementPagesThatExist) {
    scratch s;
    write(s.statements / "pairsum.html", "<!DOCTYPE html>\n");
    const std::vector<std::string> slugs = {"pairsum", "echoes"};
    const auto beside = problemset::statement_links(slugs, s.statements.string(), (s.work / "report.html").string());
    EXPECT_EQ(beside, (std::map<std::string, std::string>{{"pairsum", "statements/pairsum.html"}}));
    const auto below = problemset::statement_links(slugs, s.statements.string(), (s.root / "a/b/r.html").string());
    EXPECT_EQ(below.at("pairsum"), "../../work/statements/pairsum.html");

    problemset::check_record check;
    for (const std::string& slug : slugs) {
        problemset::problem_record problem;
        problem.slug = slug;
        problem.name = slug == "pairsum" ? "Pair Sum" : "Echoes";
        check.problems.push_back(problem);
    }
    const std::string html = problemset::html_report(check, beside);
    EXPECT_EQ(count_of(html, "<a href=\"statements/pairsum.html\" title=\"the statement\">Pair Sum</a>"), 2u)
        << "in the summary and in the problem's heading";
    EXPECT_EQ(html.find("statements/echoes.html"), std::string::npos);
}

} // namespace

// The check's text table and HTML report, fed with hand-made records: cells
// carry verdict and value, broken expectations are marked, wide tables fit a
// terminal, and the HTML is self-contained and escapes what it is given.
#include "model/results.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using problemset::check_record;
using problemset::problem_record;
using problemset::run_record;
using problemset::submission_record;
using problemset::verdict;

// cpu_seconds is left untouched because the interactive table shows messages. The margin comes
// from the two counts: 900 used of 1000 leaves 10%.
run_record interactive_run(const std::string& test_case, verdict v, uint64_t used, uint64_t limit) {
    run_record run;
    run.test_case = test_case;
    run.result = v;
    run.messages_used = used;
    run.message_limit = limit;
    // The text is the same for each failing run, and
    // InteractiveTableShowsVerdictMessagesMarksAndMargin searches for it beside the marked cell.
    if (v != verdict::AC) run.reason = "wrong sum in case 3";
    return run;
}

// The counterpart for batch problems: it sets the time and leaves the message counts alone, and it
// gives no reason even for a failing verdict.
run_record batch_run(const std::string& test_case, verdict v, double cpu) {
    run_record run;
    run.test_case = test_case;
    run.result = v;
    run.cpu_seconds = cpu;
    return run;
}

// held is taken from the caller and not worked out from the runs, so the caller must keep the two
// in agreement.
submission_record submission(const std::string& program, std::vector<verdict> permitted, bool held,
                             std::vector<run_record> runs) {
    submission_record s;
    s.program = program;
    s.expected.permitted = std::move(permitted);
    s.held = held;
    s.runs = std::move(runs);
    // The failure text is fixed and names secret/02-wide, so it suits only a submission whose runs
    // include a WA on that case.
    if (!held) s.failure = "WA on secret/02-wide is not permitted";
    return s;
}

// hew_adaptive accepted everywhere with its tightest case at 90% of L;
// hew_flawed_a expected accepted but WA on one case.
problem_record interactive_problem() {
    problem_record p;
    p.slug = "hew";
    p.name = "Cutting";
    p.interactive = true;
    p.memory_mib = 256;
    p.test_cases = {"secret/01-small", "secret/02-wide", "secret/03-tall"};
    // The shares left are (1000 - 900) / 1000 = 10%, (30000 - 24000) / 30000 = 20% and (1000 -
    // 450) / 1000 = 55%. The tightest case is thus not the one with the most messages, which
    // catches a margin taken from raw counts.
    p.submissions.push_back(submission("hew_adaptive", {verdict::AC}, true,
                                       {interactive_run("secret/01-small", verdict::AC, 900, 1000),
                                        interactive_run("secret/02-wide", verdict::AC, 24000, 30000),
                                        interactive_run("secret/03-tall", verdict::AC, 450, 1000)}));
    // Its own smallest share would be 30%, from 700 of 1000. The report must leave it out, because
    // one of the runs is WA.
    p.submissions.push_back(submission("hew_flawed_a", {verdict::AC}, false,
                                       {interactive_run("secret/01-small", verdict::AC, 700, 1000),
                                        interactive_run("secret/02-wide", verdict::WA, 1500, 30000),
                                        interactive_run("secret/03-tall", verdict::AC, 300, 1000)}));
    problemset::validation_record bad;
    bad.input = "invalid_input/leading-zero";
    // An input that should be invalid and whose validation did not pass is one the validator
    // wrongly accepted, which is how the report has to word it.
    bad.should_be_valid = false;
    bad.passed = false;
    p.validations.push_back(bad);
    problemset::validation_record good;
    good.input = "secret/01-small";
    good.passed = true;
    p.validations.push_back(good);
    p.time_limit.limit = 1.0;
    p.time_limit.slowest_accepted = 0.31;
    p.time_limit.slowest_accepted_by = "hew_adaptive on secret/02-wide";
    // passed is not set here. The text report is expected to say FAILED for this record, and the
    // summary test sets the field itself when it needs a passing problem.
    return p;
}

// Both submissions meet their expectations, yet the problem fails for want of a time limit. That
// keeps the missing limit apart from broken expectations in the tests.
problem_record batch_problem() {
    problem_record p;
    p.slug = "triplan";
    p.name = "Three numbers";
    p.memory_mib = 512;
    p.test_cases = {"secret/01-a", "secret/02-b"};
    p.submissions.push_back(submission("triplan_main", {verdict::AC}, true,
                                       {batch_run("secret/01-a", verdict::AC, 0.12),
                                        batch_run("secret/02-b", verdict::AC, 0.4)}));
    // TLE is among the permitted verdicts, so this run must appear without a mark.
    p.submissions.push_back(submission("triplan_slow", {verdict::AC, verdict::TLE}, true,
                                       {batch_run("secret/01-a", verdict::AC, 0.5),
                                        batch_run("secret/02-b", verdict::TLE, 3.0)}));
    // The limit itself stays unset. The times in this message are plain text to be repeated by the
    // report and are not derived from the runs above, whose times are 0.12 to 3.0 s.
    p.time_limit.error = "no time limit satisfies T_ac 2.00 s and T_tle 2.50 s";
    p.passed = false;
    return p;
}

// getline drops the line feeds, and a final line feed adds no empty last entry. The summary test
// depends on this when it takes back() as the last line written.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The line of the table (or the text) that starts with the given label.
std::string line_starting(const std::string& text, const std::string& label) {
    // rfind with position 0 can match only at the start of the line, so this is a prefix test. The
    // first matching line wins, so a label must be long enough to tell its line from earlier ones.
    for (const std::string& line : lines_of(text))
        if (line.rfind(label, 0) == 0) return line;
    return "";
}

// The search moves on by one character after each hit, so overlapping matches count separately: aa
// occurs twice in aaa.
size_t count_of(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ReportText, InteractiveTableShowsVerdictMessagesMarksAndMargin) {
    const std::string text = problemset::format_problem(interactive_problem());

    // The counts are shown with three significant digits, so 24000 becomes 24.0k and 1500 becomes
    // 1.50k. An exclamation mark stands before a verdict that is not permitted.
    const std::string wide = line_starting(text, "secret/02-wide");
    const size_t accepted = wide.find("AC 24.0k");
    const size_t broken = wide.find("!WA 1.50k");
    ASSERT_NE(accepted, std::string::npos) << text;
    ASSERT_NE(broken, std::string::npos) << text;
    EXPECT_LT(accepted, broken) << "columns follow the submission order";
    // Permitted verdicts are not marked.
    EXPECT_EQ(line_starting(text, "secret/01-small").find('!'), std::string::npos) << text;
    // One submission did not hold, so the row labelled held must contain a NO.
    EXPECT_NE(line_starting(text, "held").find("NO"), std::string::npos) << text;

    // The key: margin of the accepted submission (smallest of 10%, 20%, 55%),
    // the failure of the other, and the reason of the marked cell.
    const std::string adaptive = line_starting(text, "A  hew_adaptive");
    // A key line starts with the letter of its submission and two spaces; the letters follow the
    // order in which the submissions were added.
    EXPECT_NE(adaptive.find("permitted [AC]"), std::string::npos) << text;
    EXPECT_NE(adaptive.find("margin 10.0%"), std::string::npos) << text;
    EXPECT_NE(adaptive.find("held"), std::string::npos) << text;
    const std::string flawed = line_starting(text, "B  hew_flawed_a");
    EXPECT_NE(flawed.find("FAILED: WA on secret/02-wide is not permitted"), std::string::npos) << text;
    EXPECT_EQ(flawed.find("margin"), std::string::npos) << "no margin for a submission that was not accepted";
    EXPECT_NE(text.find("B hew_flawed_a on secret/02-wide: WA (wrong sum in case 3)"), std::string::npos) << text;

    // The good record is the one valid input. The bad record is the one invalid input, and it was
    // accepted, hence 0 of 1 rejected.
    EXPECT_NE(text.find("validation: 1 of 1 inputs valid, 0 of 1 invalid inputs rejected"), std::string::npos);
    EXPECT_NE(text.find("invalid_input/leading-zero: accepted, should be rejected"), std::string::npos);
    EXPECT_NE(text.find("time limit: 1 s"), std::string::npos) << text;
    // The closing line counts each kind of failure separately: hew_flawed_a is the one
    // expectation, and the leading-zero input is the one validation.
    EXPECT_NE(text.find("hew: FAILED, 1 of 2 expectations held (failed: hew_flawed_a); "
                        "1 expectation, 1 validation failed"),
              std::string::npos)
        << text;
}

TEST(ReportText, BatchTableShowsCpuSecondsAndTheMissingLimit) {
    const std::string text = problemset::format_problem(batch_problem());
    // This is the row where the two submissions differ: 0.4 s within the expectation as AC, and
    // 3.0 s as a permitted TLE. Times are padded to three digits, 0.40 and 3.00.
    const std::string row = line_starting(text, "secret/02-b");
    EXPECT_NE(row.find("AC 0.40"), std::string::npos) << text;
    EXPECT_NE(row.find("TLE 3.00"), std::string::npos) << text;
    EXPECT_EQ(row.find('!'), std::string::npos) << "TLE is permitted for triplan_slow";
    EXPECT_EQ(line_starting(text, "margin"), "") << "margins are for the interactive problem";
    EXPECT_NE(text.find("time limit: none: no time limit satisfies T_ac 2.00 s and T_tle 2.50 s"), std::string::npos)
        << text;
    // With 2 of 2 expectations held, the missing limit alone has to make the problem fail.
    EXPECT_NE(text.find("triplan: FAILED, 2 of 2 expectations held; no time limit"), std::string::npos) << text;
}

// Fifteen submissions by thirty test cases: every line fits 160 columns and
// still every cell (each with its own message count) and every key appears.
TEST(ReportText, WideTableFitsTheTerminalAndKeepsEveryCell) {
    problem_record p;
    p.slug = "hew";
    p.interactive = true;
    // Starting at 10 keeps each number at two digits, so the names run from 10 to 39 with equal
    // width.
    for (int t = 0; t < 30; ++t) p.test_cases.push_back("secret/" + std::to_string(10 + t) + "-random-large-case");
    for (int s = 0; s < 15; ++s) {
        std::vector<run_record> runs;
        for (int t = 0; t < 30; ++t)
            runs.push_back(interactive_run(p.test_cases[t], verdict::AC, 100000 + 1000 * s + 10 * t, 999000));
        p.submissions.push_back(
            submission("hew_program_number_" + std::to_string(s), {verdict::AC}, true, std::move(runs)));
    }
    const std::string text = problemset::format_problem(p);
    // size() counts bytes, which equals terminal columns only while the table is plain ASCII.
    for (const std::string& line : lines_of(text)) EXPECT_LE(line.size(), 160u) << line;
    // 100000 + 1000 s + 10 t rounds to three digits as "100k".."114k"; each
    // submission's thirty cells must all be there.
    for (int s = 0; s < 15; ++s) {
        // Within one submission the counts differ by at most 290, too little to round into the
        // next thousand. Submission 3, for example, runs from 103000 to 103290 and each count
        // shows as 103k.
        const std::string cell = "AC " + std::to_string(100 + s) + "k";
        EXPECT_GE(count_of(text, cell), 30u) << cell << "\n" << text;
    }
    // A to O are fifteen letters, one for each submission, so a key line lost when the table is
    // split would show here.
    for (char key = 'A'; key <= 'O'; ++key)
        EXPECT_NE(line_starting(text, std::string(1, key) + "  hew_program_number_"), "") << key;
}

TEST(ReportText, SummaryCountsFailuresSplitsTimeAndConcludes) {
    check_record check;
    problem_record passed = interactive_problem();
    passed.passed = true;
    // Removes hew_flawed_a, the last one added, and the next line drops the failed validation, so
    // the record's content agrees with passed being true.
    passed.submissions.pop_back();
    passed.validations.clear();
    passed.generation_seconds = 2;
    passed.validation_seconds = 1;
    passed.run_seconds = 30;
    check.problems = {passed, batch_problem()};
    check.problems[1].run_seconds = 10;
    // The phases add up to 2 + 1 + 40 = 43 s over both problems, which leaves 2 s of the 45 s wall
    // time to be shown as other.
    check.seconds = 45;
    const std::string text = problemset::format_summary(check);
    // The space after the slug keeps the label from matching a line that starts with a longer name
    // such as hew_adaptive.
    EXPECT_NE(line_starting(text, "hew ").find("passed  generation 2.00 s, validation 1.00 s, runs 30.0 s"),
              std::string::npos)
        << text;
    EXPECT_NE(line_starting(text, "triplan ").find("FAILED  generation 0.00 s, validation 0.00 s, runs 10.0 s  no time limit"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("wall time 45.0 s: generation 2.00 s, validation 1.00 s, runs 40.0 s, other 2.00 s"),
              std::string::npos)
        << text;
    EXPECT_EQ(lines_of(text).back(), "1 of 2 problems FAILED") << text;

    // Only the passing problem is left, so the same record must now end with the other closing
    // line.
    check.problems.pop_back();
    EXPECT_EQ(lines_of(problemset::format_summary(check)).back(), "all 1 problems passed");
}

// What the report is given can hold markup; none of it may reach the page as
// markup, and the page must fetch nothing.
check_record hostile_check() {
    check_record check;
    problem_record interactive = interactive_problem();
    interactive.name = "Cutting & <b>friends</b>";
    // The leading quote and bracket would end an attribute and its tag if the reason were put into
    // one unescaped. The indexes pick the WA run of hew_flawed_a, so they depend on the order in
    // interactive_problem.
    interactive.submissions[1].runs[1].reason = "\"><script>alert('x')</script>";
    interactive.submissions[1].expected.comment = "<img src=x onerror=alert(1)>";
    interactive.submissions[1].failure = "WA on <script>";
    interactive.errors.push_back("could not make secret/04.ans: <script>");
    check.problems = {interactive, batch_problem()};
    return check;
}

TEST(ReportHtml, EscapesRecordTextAndFetchesNothing) {
    const std::string html = problemset::html_report(hostile_check());
    // The tag is searched for without its closing bracket, so one with attributes is found too.
    // The page can therefore have no script of its own either.
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<img"), std::string::npos);
    // The search includes the word after the tag, because a bare "<b" would also match the page's
    // own body tag.
    EXPECT_EQ(html.find("<b>friends"), std::string::npos);
    // The absence checks alone would also pass if the report dropped the text. This one requires
    // it to be present, escaped exactly once.
    EXPECT_NE(html.find("&quot;&gt;&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("Cutting &amp; &lt;b&gt;friends&lt;/b&gt;"), std::string::npos);
    // This also rules out a namespace address on the charts; svg elements placed directly in HTML
    // do not need one.
    EXPECT_EQ(html.find("http://"), std::string::npos);
    EXPECT_EQ(html.find("https://"), std::string::npos);
    EXPECT_EQ(html.find("@import"), std::string::npos);
    EXPECT_EQ(html.find("url("), std::string::npos);
}

TEST(ReportHtml, OneChartPerInteractiveSubmissionAndPerBatchProblem) {
    const std::string html = problemset::html_report(hostile_check());
    // Two interactive submissions, one batch problem.
    EXPECT_EQ(count_of(html, "<svg"), 3u);
    // Equal counts of opening and closing tags show that each chart is finished.
    EXPECT_EQ(count_of(html, "</svg>"), 3u);
    // The batch chart draws the limit when one exists.
    check_record check;
    check.problems = {batch_problem()};
    // batch_problem has no limit, so one is set here to make the line appear.
    check.problems[0].time_limit.limit = 2.0;
    EXPECT_NE(problemset::html_report(check).find("class=\"limit-line\""), std::string::npos);
}

// A problem the check could not run anything on still gets its page and its
// (empty) chart; drawing an empty chart once never finished.
TEST(ReportHtml, ProblemWithoutSubmissionsStillReports) {
    check_record check;
    // interactive is not set, so this counts as a batch problem, and that is why one chart is
    // expected although there are no submissions.
    problem_record empty;
    empty.slug = "wheelrank";
    empty.errors.push_back("no submissions.yaml");
    check.problems = {empty};
    const std::string html = problemset::html_report(check);
    EXPECT_EQ(count_of(html, "<svg"), 1u);
    EXPECT_NE(html.find("no submissions.yaml"), std::string::npos);
    EXPECT_NE(problemset::format_problem(empty).find("(no submissions)"), std::string::npos);
}

TEST(ReportHtml, ColoursCellsByVerdictAndMarksTheBrokenOne) {
    const std::string html = problemset::html_report(hostile_check());
    // The WA cell of hew_flawed_a is the only one outside its permitted verdicts.
    EXPECT_EQ(count_of(html, "<td class=\"cell wa broke\""), 1u) << html;
    // The closing quote ties the match to the end of a class attribute, so a style rule for the
    // same class is not counted.
    EXPECT_EQ(count_of(html, "bar-broke\""), 1u) << "its bar in the chart is marked too";
    EXPECT_NE(html.find("td.broke { border: 3px solid"), std::string::npos);
    // The two interactive submissions alone have three and two accepted runs, which makes five.
    EXPECT_GE(count_of(html, "<td class=\"cell ac\""), 5u);
    // The quote directly after tle shows that the permitted TLE of triplan_slow carries no broken
    // mark.
    EXPECT_EQ(count_of(html, "<td class=\"cell tle\""), 1u);
    // The rte colour is expected although no record here has that verdict, so the style rules must
    // not depend on which verdicts occur.
    for (const char* colour : {"td.ac { background:", "td.wa { background:", "td.tle { background:",
                               "td.rte { background:"})
        EXPECT_NE(html.find(colour), std::string::npos) << colour;
}

} // namespace

// The check as one self-contained HTML page: inline CSS and inline SVG only,
// nothing fetched, so the file can be mailed or opened offline. A summary of
// every problem comes first, then per problem the invocation table coloured
// by verdict, the submissions with their expectations, the charts, and the
// validation and generation results.
#include "model/results.h"
#include "report/cells.h"
#include "report/html_text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace problemset {

namespace {

using namespace report;

using html::escape;

// One decimal is enough for pixel positions and keeps the SVG text short: 65.25 and its neighbours
// cost four characters each. It also labels gridlines of a chart that sets no format function.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The returned word is half of a contract with the style sheet: grid cells use it as it stands
// (td.ac) and charts put bar- before it (.bar-ac). A new verdict needs a case here, both CSS rules
// and a legend swatch. The switch has no default, so a compiler that checks enum switches can
// point out a missing case; at run time such a value gets the empty class and so no colour.
std::string verdict_class(verdict v) {
    switch (v) {
    case verdict::AC: return "ac";
    case verdict::WA: return "wa";
    case verdict::TLE: return "tle";
    case verdict::RTE: return "rte";
    }
    return "";
}

// A run's colour: its verdict's, or none of them where it has no verdict.
std::string run_class(const run_record& run) { return run.judge_error ? "je" : verdict_class(run.result); }

// Inserted into the page's style element as it stands, without escaping. Order matters where
// selectors have equal weight: td.broke must stay after td.cell, or the transparent 2px border
// would win over the thick black one. The class names are spelled out again in the functions
// below, so renaming one here silently drops its styling there.
const char* style = R"(
body { font: 14px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, sans-serif; color: #1d2329;
       margin: 24px auto; max-width: 1360px; padding: 0 16px; background: #fff; }
h1 { font-size: 24px; margin: 0 0 4px; }
h2 { font-size: 20px; margin: 40px 0 6px; padding-top: 14px; border-top: 2px solid #d5dae0; }
h3 { font-size: 15px; margin: 22px 0 8px; color: #39424c; }
.mono, td.cell, th.case, code { font-family: ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace; font-size: 12px; }
.muted { color: #66707a; }
.nowrap { white-space: nowrap; }
.badge { display: inline-block; padding: 1px 9px; border-radius: 10px; font-size: 13px; font-weight: 600;
         vertical-align: middle; }
.badge.pass { background: #d7f0d5; color: #1e6b25; }
.badge.fail { background: #fbd3d0; color: #a0211a; }
.headline { font-size: 18px; font-weight: 600; margin: 6px 0; }
.headline.pass { color: #1e6b25; }
.headline.fail { color: #a0211a; }
table { border-collapse: collapse; }
table.list th, table.list td { border-bottom: 1px solid #e3e7eb; padding: 4px 10px; text-align: left; vertical-align: top; }
table.list th { background: #f3f5f7; font-weight: 600; }
table.grid { border-collapse: separate; border-spacing: 2px; }
table.grid th { font-weight: 600; padding: 2px 4px; background: #fff; }
table.grid thead th { position: sticky; top: 0; text-align: center; font-size: 12px; line-height: 1.2; }
table.grid thead th .name { font-weight: 400; color: #4a545e; font-size: 11px; }
table.grid .num { text-align: right; color: #7a838c; font-size: 11px; padding-right: 2px; }
table.grid th.case { text-align: left; font-weight: 400; padding-right: 10px; white-space: nowrap; }
table.grid .trust { color: #4a5560; font-size: 11px; padding-right: 8px; white-space: nowrap; }
table.grid th.failed, td.failed, .failed { color: #b3261e; }
td.cell { padding: 2px 6px; text-align: center; white-space: nowrap; border: 2px solid transparent; border-radius: 3px; }
td.ac { background: #bfe5bd; }
td.wa { background: #f6aaa4; }
td.tle { background: #ffcf8a; }
td.rte { background: #d8bdea; }
td.je { background: #d5d9de; }
td.none { background: #eef0f2; color: #8a939c; }
td.broke { border: 3px solid #111; font-weight: 700; }
tr.foot td { text-align: center; font-size: 12px; padding: 2px 4px; }
td.yes { color: #1e6b25; }
td.no { color: #b3261e; font-weight: 700; }
.swatch { display: inline-block; width: 26px; text-align: center; border-radius: 3px; margin: 0 4px 0 12px;
          font-size: 11px; border: 2px solid transparent; }
.swatch.broke { border: 3px solid #111; }
.charts { display: flex; flex-wrap: wrap; gap: 14px; }
.chart { border: 1px solid #e3e7eb; border-radius: 4px; padding: 4px; background: #fbfcfd; }
svg text { font-family: system-ui, sans-serif; fill: #333; }
svg .title { font-size: 12px; font-weight: 600; }
svg .sub { font-size: 11px; fill: #5d6770; }
svg .sub.failed { fill: #b3261e; font-weight: 600; }
svg .axis { stroke: #555; stroke-width: 1; }
svg .grid { stroke: #e2e6ea; stroke-width: 1; }
svg .tick-label { font-size: 10px; fill: #555; }
svg .axis-label { font-size: 11px; fill: #444; }
svg .bar-ac { fill: #4caf50; }
svg .bar-wa { fill: #e53935; }
svg .bar-tle { fill: #fb8c00; }
svg .bar-rte { fill: #8e44ad; }
svg .bar-je { fill: #8a939c; }
svg .bar-broke { stroke: #111; stroke-width: 2.5; }
svg .limit-line { stroke: #c62828; stroke-width: 1.5; stroke-dasharray: 6 3; }
svg .limit-label { font-size: 10px; fill: #c62828; }
svg .dot { fill: #fff; fill-opacity: 0.6; stroke: #263238; stroke-width: 1; }
ul.problems { margin: 4px 0; padding-left: 20px; }
ul.problems li { margin: 2px 0; }
)";

// ---------------------------------------------------------------- SVG charts

struct chart_bar {
    std::string label;           // under the slot
    std::optional<double> value; // height of the bar; unset draws no bar
    std::vector<double> dots;    // further values of the slot, drawn as points
    std::string css;             // "ac", "wa", ...: the bar's colour
    bool broke = false;          // its verdict broke the expectation
    std::string tip;             // hover text
};

// Plain data that messages_chart and cpu_chart fill and svg_bar_chart lays out. The strings are
// kept unescaped, since drawing escapes the text; only a bar's css goes into the markup as it is
// and must be a plain class word.
struct bar_chart {
    std::string title;
    std::string subtitle;
    // Switches the subtitle to the red, bold style; it does not add any words itself.
    bool subtitle_failed = false;
    std::string x_label;
    std::string y_label;
    std::optional<double> line;  // one limit for every bar, drawn across the plot
    std::string line_label;
    // When null, gridlines are labelled by number() with one decimal. A plain function pointer is
    // enough because the formatters carry no state.
    std::string (*format)(double) = nullptr; // axis numbers
    // Outer size in pixels, margins included: at 420 by 210 the plot area itself is 352 by 126.
    int width = 420;
    int height = 210;
    std::vector<chart_bar> bars;
};

// Linear from 0 to `high`.
struct axis_scale {
    // Must stay above zero, since y() divides by it; make_scale ensures this.
    double high = 1;
    // SVG rows grow downwards, so top is the smaller number of the two.
    double top = 0, bottom = 0; // pixel rows of high and 0

    // Clamping keeps a value outside the range on the edge of the plot instead of drawing over the
    // title or the labels. With top 40, bottom 166 and high 125, the value 100 lies at 166 - 0.8 *
    // 126 = 65.2.
    double y(double value) const {
        return bottom - std::clamp(value / high, 0.0, 1.0) * (bottom - top);
    }
};

// A step of 1, 2, 2.5 or 5 times a power of ten giving about `count`
// intervals (2.5 puts a gridline on 100% with little room above it).
double nice_step(double span, int count) {
    // span must be positive, or the logarithm below has no finite value. For the span 108 and 5
    // intervals raw is 21.6 and power is 10; 1 and 2 times 10 are too small, so the step becomes
    // 25.
    double raw = span / count;
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= m * power) return m * power;
    // In exact arithmetic raw lies below 10 * power and the loop has already returned; this covers
    // a power that came out slightly too small through rounding.
    return 10.0 * power;
}

// The vertical range, with some room above the largest value, and the
// gridline values of the chart.
axis_scale make_scale(const bar_chart& chart, double top, double bottom, std::vector<double>& gridlines) {
    // The limit takes part in the maximum so that its line falls inside the plot even when the
    // bars stay far below it.
    double largest = chart.line ? *chart.line : 0;
    for (const chart_bar& bar : chart.bars) {
        if (bar.value) largest = std::max(largest, *bar.value);
        for (double dot : bar.dots) largest = std::max(largest, dot);
    }
    // Without bars, points or a limit, or with nothing but zeros, the range would be empty and
    // nice_step would take the logarithm of 0. Using 1 instead gives an axis up to 1.25 in steps
    // of 0.25.
    if (largest <= 0) largest = 1;
    const double step = nice_step(largest * 1.08, 5);
    axis_scale scale;
    scale.top = top;
    scale.bottom = bottom;
    // Rounding up to a whole step puts the top of the plot on a gridline. For a largest value of
    // 100 the target is 108 and the step 25, so the axis ends at 125; for 130 the target is 140.4,
    // the step 50 and the end 150.
    scale.high = std::ceil(largest * 1.08 / step) * step;
    // Repeated addition gathers rounding error, so a strict comparison with high could lose the
    // last gridline. Half a step of slack absorbs that and is too little to let a further line in.
    // Values are appended, so the caller passes an empty vector.
    for (double v = 0; v <= scale.high + step / 2; v += step) gridlines.push_back(v);
    return scale;
}

// Only text is escaped. css, anchor and extra go into the tag unchanged and must therefore be
// fixed markup, never a name or message from a record. An extra attribute has to bring its own
// leading space. The y given is the text's baseline, not its top.
std::string svg_text(double x, double y, const std::string& css, const std::string& anchor, const std::string& text,
                     const std::string& extra = "") {
    return "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" class=\"" + css + "\" text-anchor=\"" + anchor +
           "\"" + extra + ">" + escape(text) + "</text>\n";
}

std::string svg_line(double x1, double y1, double x2, double y2, const std::string& css) {
    return "<line x1=\"" + number(x1) + "\" y1=\"" + number(y1) + "\" x2=\"" + number(x2) + "\" y2=\"" + number(y2) +
           "\" class=\"" + css + "\"/>\n";
}

// One bar chart, used by the interactive charts (a bar per test file, the
// messages used as a share of its limit L, L as the line at 100%) and by the
// batch chart (a bar per submission, its cases as points, the time limit as
// the line).
std::string svg_bar_chart(const bar_chart& chart) {
    // The margins hold what is drawn outside the plot: gridline numbers and the turned y label on
    // the left, title and subtitle at rows 16 and 31 above, slot labels and the x label below.
    // cpu_chart repeats left + right as 68 to work out its slot width, so a change here must be
    // made there as well.
    const double left = 54, right = 14, top = 40, bottom = 44;
    const double plot_left = left, plot_right = chart.width - right;
    const double plot_top = top, plot_bottom = chart.height - bottom;
    std::vector<double> gridlines;
    const axis_scale scale = make_scale(chart, plot_top, plot_bottom, gridlines);

    std::string out = "<svg width=\"" + std::to_string(chart.width) + "\" height=\"" + std::to_string(chart.height) +
                      "\" viewBox=\"0 0 " + std::to_string(chart.width) + " " + std::to_string(chart.height) +
                      "\" role=\"img\">\n";
    // A title element is what browsers show as hover text for an SVG, and what screen readers can
    // announce. The title inside a bar's group takes over while the pointer is on that bar.
    out += "<title>" + escape(chart.title + " " + chart.subtitle) + "</title>\n";
    out += svg_text(8, 16, "title", "start", chart.title);
    if (!chart.subtitle.empty())
        out += svg_text(8, 31, chart.subtitle_failed ? "sub failed" : "sub", "start", chart.subtitle);

    // SVG paints in document order, so the gridlines come first and the bars cover them, while the
    // limit line is added after the bars and stays visible across them.
    for (double g : gridlines) {
        double y = scale.y(g);
        out += svg_line(plot_left, y, plot_right, y, "grid");
        // The baseline sits 3.5 pixels below the line, which centres the 10px digits on it.
        out += svg_text(plot_left - 5, y + 3.5, "tick-label", "end", chart.format ? chart.format(g) : number(g));
    }
    out += svg_line(plot_left, plot_top, plot_left, plot_bottom, "axis");
    out += svg_line(plot_left, plot_bottom, plot_right, plot_bottom, "axis");

    const size_t n = chart.bars.size();
    // With no bars the slot is 0, and the label loop below would never reach its 14 pixels; both
    // therefore test n. Example: 50 bars on 352 pixels give a slot of 7.04, label_every becomes 2
    // (14.08 pixels), and the slots at index 0, 2, 4 and so on are labelled.
    const double slot = n ? (plot_right - plot_left) / static_cast<double>(n) : 0;
    // Label every slot while they are wide enough, else every k-th.
    size_t label_every = 1;
    while (n > 0 && slot * static_cast<double>(label_every) < 14) ++label_every;
    for (size_t i = 0; i < n; ++i) {
        const chart_bar& bar = chart.bars[i];
        const double x = plot_left + slot * static_cast<double>(i);
        // The bar takes 70% of its slot, leaving the gap to its neighbour, but at least one pixel
        // so that a chart with very many bars does not lose them.
        const double width = std::max(1.0, slot * 0.7);
        const double bar_x = x + (slot - width) / 2;
        out += "<g>";
        if (!bar.tip.empty()) out += "<title>" + escape(bar.tip) + "</title>";
        if (bar.value) {
            // A rect is placed by its upper edge, so the bar starts at the value's row and its
            // height reaches down to the axis.
            double y = scale.y(*bar.value);
            out += "<rect x=\"" + number(bar_x) + "\" y=\"" + number(y) + "\" width=\"" + number(width) +
                   "\" height=\"" + number(std::max(0.0, plot_bottom - y)) + "\" class=\"bar-" + bar.css +
                   (bar.broke ? " bar-broke" : "") + "\"/>";
        } else if (!bar.css.empty()) {
            // A run without a value (no message count) still shows its verdict.
            out += "<rect x=\"" + number(bar_x) + "\" y=\"" + number(plot_bottom - 4) + "\" width=\"" +
                   number(width) + "\" height=\"4\" class=\"bar-" + bar.css + (bar.broke ? " bar-broke" : "") + "\"/>";
        }
        // The points come after the rect so that they lie on top of it. They cycle through five
        // columns around the middle of the slot: with a bar at least 18 pixels wide the offsets
        // are -6, -3, 0, 3 and 6. On narrower bars they shrink with the width, so the centres stay
        // within a third of the bar's width from its middle.
        for (size_t d = 0; d < bar.dots.size(); ++d) {
            // Spread the points a little so equal times stay visible.
            double dx = (static_cast<double>(d % 5) - 2.0) * std::min(3.0, width / 6);
            out += "<circle cx=\"" + number(x + slot / 2 + dx) + "\" cy=\"" + number(scale.y(bar.dots[d])) +
                   "\" r=\"2.2\" class=\"dot\"/>";
        }
        out += "</g>\n";
        if (i % label_every == 0) out += svg_text(x + slot / 2, plot_bottom + 13, "tick-label", "middle", bar.label);
    }

    // The limit was part of the scale's maximum, so this row is a true position and not a clamped
    // one.
    if (chart.line) {
        double y = scale.y(*chart.line);
        out += svg_line(plot_left, y, plot_right, y, "limit-line");
        out += svg_text(plot_right - 2, y - 4, "limit-label", "end", chart.line_label);
    }
    out += svg_text((plot_left + plot_right) / 2, chart.height - 8, "axis-label", "middle", chart.x_label);
    const double mid = (plot_top + plot_bottom) / 2;
    // The rotation turns the text about its own anchor point, so 13 and mid must be the same in
    // the position and in the transform; otherwise the label swings away from the plot. Being
    // anchored in the middle, it stays centred on the plot's height.
    out += svg_text(13, mid, "axis-label", "middle", chart.y_label,
                    " transform=\"rotate(-90 13 " + number(mid) + ")\"");
    return out + "</svg>\n";
}

// Gridlines read 25% or 12.5%, without the forced decimal that percent() would add.
std::string percent_label(double value) {
    return plain_number(value) + "%";
}

// The unit is left out because the chart's y label already names seconds.
std::string seconds_label(double value) {
    return plain_number(value);
}

// Messages used per test file against L, for one interactive submission.
std::string messages_chart(const submission_record& submission, size_t column) {
    // column is the submission's index in the problem, so the key in the title is the same letter
    // as in the grid and the submissions table.
    bar_chart chart;
    chart.title = column_key(column) + "  " + submission.program;
    // margin_percent is unset both for a submission that was not accepted everywhere and for an
    // accepted one without message counts, so all_accepted is asked second to tell the two apart.
    // With 450 of 600 messages on the tightest file the subtitle reads "margin 25.0%".
    if (std::optional<double> margin = margin_percent(submission)) chart.subtitle = "margin " + percent(*margin);
    else if (all_accepted(submission)) chart.subtitle = "accepted";
    else chart.subtitle = "not accepted on every file";
    if (!submission.held) {
        chart.subtitle += "; expectation FAILED";
        chart.subtitle_failed = true;
    }
    // Each file has its own L, from a few hundred to a few hundred thousand,
    // so the bars are shares of L: the margin reads off the gap to the line.
    chart.x_label = "test file";
    chart.y_label = "messages used, % of L";
    chart.format = percent_label;
    // The bars are percentages, so the limit is 100 for each file whatever its own L. It also sets
    // the least height of the axis: a run that used more than L raises the scale and its bar
    // passes the line.
    chart.line = 100;
    chart.line_label = "L";
    for (size_t i = 0; i < submission.runs.size(); ++i) {
        const run_record& run = submission.runs[i];
        chart_bar bar;
        bar.label = std::to_string(i + 1);
        // A missing count, or a limit that is missing or 0, leaves the value unset instead of
        // dividing by it; svg_bar_chart then draws a 4 pixel stub in the verdict's colour. With
        // 450 messages of 600 the bar stands at 75.
        if (run.messages_used && run.message_limit && *run.message_limit > 0)
            bar.value = static_cast<double>(*run.messages_used) / static_cast<double>(*run.message_limit) * 100.0;
        bar.css = run_class(run);
        bar.broke = breaks_expectation(run, submission.expected);
        // The tip grows only by the parts the run has, for example "3. case: AC, 450 messages of L
        // = 600 (75.0%)". It stays plain text here, because svg_bar_chart escapes it.
        bar.tip = std::to_string(i + 1) + ". " + run.test_case + ": " + run_word(run);
        if (run.messages_used) bar.tip += ", " + std::to_string(*run.messages_used) + " messages";
        if (run.message_limit) bar.tip += " of L = " + std::to_string(*run.message_limit);
        if (bar.value) bar.tip += " (" + percent(*bar.value) + ")";
        if (!run.reason.empty()) bar.tip += "; " + run.reason;
        chart.bars.push_back(bar);
    }
    return svg_bar_chart(chart);
}

// The slowest case of every submission as a bar, all its cases as points,
// against the time limit.
std::string cpu_chart(const problem_record& problem) {
    bar_chart chart;
    chart.title = problem.slug + ": CPU time per submission";
    chart.subtitle = "bar: slowest test case, coloured by its verdict; points: every test case";
    chart.x_label = "submission";
    chart.y_label = "CPU seconds";
    chart.format = seconds_label;
    // The chart widens with the number of submissions within fixed bounds: up to 6 stay at 520, 10
    // give 760, and from 19 on it stops at 1300, below the 1360 pixels the page body may take. The
    // template argument is needed because the bounds are int and the computed width is size_t.
    chart.width = static_cast<int>(std::clamp<size_t>(120 + 64 * problem.submissions.size(), 520, 1300));
    chart.height = 280;
    // Without a limit no line is drawn, and the scale follows the measured times alone.
    if (problem.time_limit.limit) {
        chart.line = *problem.time_limit.limit;
        chart.line_label = "time limit " + plain_number(*problem.time_limit.limit) + " s";
    }
    // short_names returns one name for each submission in the same order, which is what lets
    // names[c] be read beside submissions[c].
    const std::vector<std::string> names = short_names(problem.submissions);
    // 68 is the left plus the right margin of svg_bar_chart, so this is the slot width that
    // function will arrive at. The lower bound of 1 avoids dividing by zero when there are no
    // submissions. Ten submissions give (760 - 68) / 10 = 69.2 pixels, room for the key, a space
    // and a name of 9 characters (68.2), but not of 10 (74.4).
    const double slot = (chart.width - 68.0) / static_cast<double>(std::max<size_t>(problem.submissions.size(), 1));
    for (size_t c = 0; c < problem.submissions.size(); ++c) {
        const submission_record& submission = problem.submissions[c];
        chart_bar bar;
        bar.label = column_key(c);
        // The short name beside the key when the slot has room (about 6 px a character).
        if (static_cast<double>(bar.label.size() + 1 + names[c].size()) * 6.2 < slot)
            bar.label += " " + names[c];
        // A submission without runs keeps an empty value and css, so its slot shows the label and
        // no bar, and the later columns keep their places.
        if (const run_record* slowest = slowest_run(submission)) {
            bar.value = slowest->cpu_seconds;
            bar.css = verdict_class(slowest->result);
            bar.tip = submission.program + ": slowest " + cell_seconds(slowest->cpu_seconds) + " s on " +
                      slowest->test_case + " (" + run_word(*slowest) + ")";
        }
        // The outline stands for the whole submission: one run outside the expectation marks the
        // bar even when the slowest run, which gives the height, was as expected.
        for (const run_record& run : submission.runs) {
            bar.dots.push_back(run.cpu_seconds);
            if (breaks_expectation(run, submission.expected)) bar.broke = true;
        }
        chart.bars.push_back(bar);
    }
    return svg_bar_chart(chart);
}

// ---------------------------------------------------------------- sections

std::string badge(bool passed) {
    return passed ? "<span class=\"badge pass\">passed</span>" : "<span class=\"badge fail\">FAILED</span>";
}

// Used both for the section's id and for the link in the summary table; building them in one place
// keeps the link working. It is escaped already, so callers put it straight into the attribute.
std::string anchor(const problem_record& problem) {
    return "p-" + escape(problem.slug);
}

// The problem's name, linking its statement page when there is one.
std::string name_html(const problem_record& problem, const std::map<std::string, std::string>& statement_pages) {
    // The pages are looked up by slug. A problem without an entry is normal and gets its plain
    // name, with no link.
    auto page = statement_pages.find(problem.slug);
    if (page == statement_pages.end()) return escape(problem.name);
    return "<a href=\"" + escape(page->second) + "\" title=\"the statement\">" + escape(problem.name) + "</a>";
}

std::string time_limit_cell(const time_limit_record& limit) {
    if (limit.limit) return escape(plain_number(*limit.limit)) + " s";
    return "<span class=\"failed\">none</span>";
}

// The three phase times are summed over the problems, while the wall time is taken from the check
// itself; they are separate measurements and need not add up to it.
std::string page_summary(const check_record& check, const std::map<std::string, std::string>& statement_pages) {
    size_t failed = 0;
    double generation = 0, validation = 0, runs = 0;
    for (const problem_record& problem : check.problems) {
        if (!problem.passed) ++failed;
        generation += problem.generation_seconds;
        validation += problem.validation_seconds;
        runs += problem.run_seconds;
    }
    const std::string n = std::to_string(check.problems.size());
    std::string out = "<h1>Problem set check</h1>\n";
    out += failed == 0 ? "<p class=\"headline pass\">all " + n + " problems passed</p>\n"
                       : "<p class=\"headline fail\">" + std::to_string(failed) + " of " + n +
                             " problems FAILED</p>\n";
    out += "<p class=\"muted\">wall time " + cell_seconds(check.seconds) + " s: generation " +
           cell_seconds(generation) + " s, validation " + cell_seconds(validation) + " s, runs " +
           cell_seconds(runs) + " s</p>\n";
    out += "<table class=\"list\">\n<tr><th>problem</th><th>name</th><th>kind</th><th>result</th>"
           "<th>expectations held</th><th>validations passed</th><th>time limit</th><th>T_ac</th><th>T_tle</th>"
           "<th>answers</th></tr>\n";
    for (const problem_record& problem : check.problems) {
        // Submissions that did not run are taken out of the total because failed_expectations
        // skips them too. Of 5 submissions with one not run and one failed, the cell shows "3 /
        // 4". Since both counts use the same test, the subtraction below cannot go under zero.
        const size_t subs = problem.submissions.size() - not_run_submissions(problem), vals = problem.validations.size();
        const time_limit_record& limit = problem.time_limit;
        out += "<tr><td><a href=\"#" + anchor(problem) + "\">" + escape(problem.slug) + "</a></td><td>" +
               name_html(problem, statement_pages) + "</td><td>" + (problem.interactive ? "interactive" : "batch") + "</td><td>" +
               badge(problem.passed) + "</td>";
        const size_t failed_subs = failed_expectations(problem), failed_vals = failed_validations(problem);
        // The first piece is made a std::string because + between a literal and the char pointer
        // from the conditional would not compile. The same form recurs in the table code below.
        out += std::string("<td") + (failed_subs ? " class=\"failed\"" : "") + ">" +
               std::to_string(subs - failed_subs) + " / " + std::to_string(subs) + "</td>";
        out += std::string("<td") + (failed_vals ? " class=\"failed\"" : "") + ">" +
               std::to_string(vals - failed_vals) + " / " + std::to_string(vals) + "</td>";
        out += "<td class=\"nowrap\">" + time_limit_cell(limit) + "</td><td class=\"nowrap\">" +
               cell_seconds(limit.slowest_accepted) + " s</td><td class=\"nowrap\">" +
               (limit.fastest_required_tle ? cell_seconds(*limit.fastest_required_tle) + " s" : "&ndash;") +
               "</td><td>" + escape(answers_summary(problem)) + "</td></tr>\n";
    }
    return out + "</table>\n";
}

// Prints the two inequalities behind the limit with the recorded numbers, such as T_ac 0.80 s
// &times; 2 &le; 2 s, then 2 s &times; 1.5 &le; T_tle 3.10 s. Nothing is compared here: the signs
// are fixed text, so the record must already satisfy them. Without a limit there is nothing to
// show but the error, and the function returns early.
std::string time_limit_paragraph(const time_limit_record& limit) {
    if (!limit.limit)
        return "<p class=\"failed\"><b>No time limit.</b> " + escape(limit.error) + "</p>\n";
    const std::string seconds = plain_number(*limit.limit) + " s";
    std::string out = "<p><b>Time limit " + escape(seconds) + "</b>, " +
                      (limit.stated ? "stated in problem.yaml and verified" : "inferred") +
                      " <span class=\"muted\">(CPU per test case, resolution " + escape(plain_number(limit.resolution)) +
                      " s)</span><br>\n";
    out += "T_ac " + cell_seconds(limit.slowest_accepted) + " s";
    if (!limit.slowest_accepted_by.empty()) out += " by <code>" + escape(limit.slowest_accepted_by) + "</code>";
    out += " &times; " + escape(plain_number(limit.ac_to_time_limit)) + " &le; " + escape(seconds) + "<br>\n";
    // Unset when no submission is required to time out; the limit then has no upper condition, and
    // the sentence in the other branch takes its place.
    if (limit.fastest_required_tle) {
        out += escape(seconds) + " &times; " + escape(plain_number(limit.time_limit_to_tle)) + " &le; T_tle " +
               cell_seconds(*limit.fastest_required_tle) + " s";
        if (!limit.fastest_required_tle_by.empty())
            out += " by <code>" + escape(limit.fastest_required_tle_by) + "</code>";
    } else {
        out += "no submission must time out";
    }
    return out + "</p>\n";
}

// The colours are written out again here and must follow the td rules of the style sheet; a change
// in only one of them makes the legend disagree with the grid.
std::string verdict_legend() {
    return "<p class=\"muted\">"
           "<span class=\"swatch\" style=\"background:#bfe5bd\">AC</span>accepted"
           "<span class=\"swatch\" style=\"background:#f6aaa4\">WA</span>wrong answer"
           "<span class=\"swatch\" style=\"background:#ffcf8a\">TLE</span>time limit"
           "<span class=\"swatch\" style=\"background:#d8bdea\">RTE</span>run-time error"
           "<span class=\"swatch\" style=\"background:#d5d9de\">JE</span>no verdict: the output validator failed"
           "<span class=\"swatch broke\">&nbsp;</span>verdict outside the permitted ones</p>\n";
}

// run is null when the submission has no run on this row's test case; the cell is still written,
// as a dash, because leaving it out would shift the later columns to the left.
std::string grid_cell(const problem_record& problem, const submission_record& submission, const run_record* run) {
    if (!run) return "<td class=\"cell none\">&ndash;</td>";
    // True for a judge error as well, so a JE cell gets both the thick border and the last line of
    // the tip.
    const bool broke = breaks_expectation(*run, submission.expected);
    // The tip is collected as plain text and escaped once, at the end. Escaping a part earlier
    // would escape it twice and show the entities to the reader.
    std::string tip = submission.program + " on " + run->test_case + ": " + run_word(*run) + ", CPU " +
                      cell_seconds(run->cpu_seconds) + " s, wall " + cell_seconds(run->wall_seconds) + " s";
    if (run->messages_used) tip += ", " + std::to_string(*run->messages_used) + " messages";
    if (run->message_limit) tip += " of L = " + std::to_string(*run->message_limit);
    if (!run->reason.empty()) tip += "\n" + run->reason;
    if (broke) tip += "\nnot permitted";
    return "<td class=\"cell " + run_class(*run) + (broke ? " broke" : "") + "\" title=\"" + escape(tip) +
           "\">" + escape(cell_text(*run, problem.interactive)) + "</td>";
}

// The answer's trust in a grid row: a short word, the whole story in the tip.
std::string trust_cell(const answer_record* answer) {
    if (!answer) return "<td class=\"trust\">&ndash;</td>";
    // Indexed below by the numeric value of answer_trust, so the words must follow the order of
    // the enumerators, one for each. A new enumerator without a word here would read past the end
    // of the array.
    static const char* const words[] = {"hand", "brute", "pinned", "input", "UNPROVEN"};
    std::string tip = trust_words(answer->trust);
    if (!answer->confirmed_by.empty()) tip += " (" + answer->confirmed_by + ")";
    const bool weak = answer->trust == answer_trust::unproven;
    return std::string("<td class=\"trust") + (weak ? " failed" : "") + "\" title=\"" + escape(tip) + "\">" +
           words[static_cast<int>(answer->trust)] + "</td>";
}

// Rows are test cases and columns are submissions. Each row, the two kinds of foot row included,
// must write three leading cells (number, test case, answer) and then one cell per submission; a
// new leading column has to be added to all of them.
std::string invocation_grid(const problem_record& problem) {
    const std::vector<std::string> rows = table_rows(problem);
    const std::vector<std::string> names = short_names(problem.submissions);

    std::string out = "<table class=\"grid\">\n<thead><tr><th class=\"num\">#</th><th class=\"case\">test case</th>"
                      "<th class=\"trust\" title=\"where the answer's trust comes from\">answer</th>";
    for (size_t c = 0; c < problem.submissions.size(); ++c) {
        const submission_record& submission = problem.submissions[c];
        // The header turns red when the expectation did not hold, even if no single cell is
        // outlined: a required verdict that never came is a failure of the whole submission, not
        // of one cell.
        out += std::string("<th") + (submission.held ? "" : " class=\"failed\"") + " title=\"" +
               escape(submission.program + ": " + expectation_text(submission.expected)) + "\">" + column_key(c) +
               "<br><span class=\"name\">" + escape(names[c]) + "</span></th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    // r serves twice: as the printed number, from 1, and as the hint by which run_on first looks
    // at the run in the same position. A submission that lacks an earlier case is off by one from
    // there on and is found by the search in run_on instead.
    for (size_t r = 0; r < rows.size(); ++r) {
        // The number is the one on the x axis of the message charts.
        out += "<tr><td class=\"num\">" + std::to_string(r + 1) + "</td><th class=\"case\">" + escape(rows[r]) +
               "</th>" + trust_cell(answer_of(problem, rows[r]));
        for (const submission_record& submission : problem.submissions)
            out += grid_cell(problem, submission, run_on(submission, rows[r], r));
        out += "</tr>\n";
    }
    out += "<tr class=\"foot\"><td></td><th class=\"case\">held</th><td></td>";
    // not_run is tested before held, so a submission that never started is shown as such whatever
    // its held flag says.
    for (const submission_record& submission : problem.submissions)
        out += !submission.not_run.empty() ? "<td class=\"no\">NOT RUN</td>"
               : submission.held           ? "<td class=\"yes\">yes</td>"
                                           : "<td class=\"no\">NO</td>";
    out += "</tr>\n";
    if (problem.interactive) {
        out += "<tr class=\"foot\"><td></td><th class=\"case\">margin</th><td></td>";
        for (const submission_record& submission : problem.submissions) {
            // Unset, and so a dash, for a submission that was not accepted on each of its runs or
            // has no usable message counts.
            std::optional<double> margin = margin_percent(submission);
            out += "<td>" + (margin ? percent(*margin) : std::string("&ndash;")) + "</td>";
        }
        out += "</tr>\n";
    }
    return out + "</tbody></table>\n";
}

std::string submissions_table(const problem_record& problem) {
    // The language column appears as soon as one submission names a language. Header and rows both
    // test this flag, so they keep the same number of cells; a submission without a language then
    // gets an empty one.
    const bool languages = std::any_of(problem.submissions.begin(), problem.submissions.end(),
                                       [](const submission_record& s) { return !s.language.empty(); });
    std::string out = "<table class=\"list\">\n<tr><th></th><th>program</th>" +
                      std::string(languages ? "<th>language</th>" : "") + "<th>expectation</th><th>why</th>"
                      "<th>result</th><th>" +
                      std::string(problem.interactive ? "margin" : "slowest case") + "</th></tr>\n";
    for (size_t c = 0; c < problem.submissions.size(); ++c) {
        const submission_record& submission = problem.submissions[c];
        out += "<tr><td><b>" + column_key(c) + "</b></td><td><code>" + escape(submission.program) + "</code></td>" +
               (languages ? "<td class=\"nowrap\">" + escape(submission.language) + "</td>" : std::string()) +
               "<td class=\"nowrap\"><code>" + escape(expectation_text(submission.expected)) + "</code></td><td>" +
               escape(submission.expected.comment) + "</td>";
        // The reason is printed with the state: why it could not run, or which part of the
        // expectation failed.
        out += !submission.not_run.empty() ? "<td class=\"failed\"><b>NOT RUN</b>: " + escape(submission.not_run) + "</td>"
               : submission.held           ? "<td class=\"yes\">held</td>"
                                           : "<td class=\"failed\"><b>FAILED</b>: " + escape(submission.failure) + "</td>";
        // These branches must match the last header cell, which reads "margin" for an interactive
        // problem and "slowest case" for a batch one.
        if (problem.interactive) {
            std::optional<double> margin = margin_percent(submission);
            out += "<td>" + (margin ? percent(*margin) : std::string("&ndash;")) + "</td>";
        } else if (const run_record* slowest = slowest_run(submission)) {
            out += "<td class=\"nowrap\">" + cell_seconds(slowest->cpu_seconds) + " s <span class=\"muted\">" +
                   escape(slowest->test_case) + "</span></td>";
        } else {
            out += "<td>&ndash;</td>";
        }
        out += "</tr>\n";
    }
    return out + "</table>\n";
}

std::string unexpected_list(const problem_record& problem) {
    std::string items;
    for (size_t c = 0; c < problem.submissions.size(); ++c) {
        const submission_record& submission = problem.submissions[c];
        for (const run_record& run : submission.runs) {
            // The same test gives a grid cell its thick border, so this list spells out with
            // reasons what the grid marks. Runs of a submission with no permitted list are skipped
            // here unless the validator failed.
            if (!breaks_expectation(run, submission.expected)) continue;
            items += "<li><b>" + column_key(c) + "</b> <code>" + escape(submission.program) + "</code> on <code>" +
                     escape(run.test_case) + "</code>: " + run_word(run);
            if (!run.reason.empty()) items += " <span class=\"muted\">(" + escape(run.reason) + ")</span>";
            items += "</li>\n";
        }
    }
    // The items are built before the heading so that a problem with nothing to list leaves out the
    // heading too.
    if (items.empty()) return "";
    return "<h3>Verdicts outside the permitted ones</h3>\n<ul class=\"problems\">\n" + items + "</ul>\n";
}

std::string charts(const problem_record& problem) {
    // A batch problem has one time limit, so all its submissions share one chart. Message limits
    // belong to the single file, so an interactive problem gets a chart for each submission with
    // the files side by side.
    if (!problem.interactive)
        return "<h3>CPU time against the time limit</h3>\n<div class=\"charts\"><div class=\"chart\">" +
               cpu_chart(problem) + "</div></div>\n";
    std::string out = "<h3>Messages used against the limit L, per test file</h3>\n<div class=\"charts\">\n";
    for (size_t c = 0; c < problem.submissions.size(); ++c)
        out += "<div class=\"chart\">" + messages_chart(problem.submissions[c], c) + "</div>\n";
    return out + "</div>\n";
}

std::string validation_section(const problem_record& problem) {
    // Two pairs of counters, one for inputs that should be valid and one for those that should be
    // rejected. The conditional expressions below yield the counter itself, which is why they can
    // stand on the left of +=.
    size_t valid = 0, valid_passed = 0, invalid = 0, invalid_rejected = 0;
    std::string items;
    for (const validation_record& validation : problem.validations) {
        (validation.should_be_valid ? valid : invalid) += 1;
        // passed means the validator answered as expected, so for an input that should be invalid
        // it means a rejection. With 20 valid inputs and 5 invalid ones of which one was accepted,
        // the text reads 20 of 20 valid and 4 of 5 rejected, and that one is listed.
        if (validation.passed) {
            (validation.should_be_valid ? valid_passed : invalid_rejected) += 1;
            continue;
        }
        items += "<li><code>" + escape(validation.input) + "</code>: " +
                 (validation.should_be_valid ? "rejected, should be valid" : "accepted, should be rejected");
        if (!validation.detail.empty()) items += " <span class=\"muted\">(" + escape(validation.detail) + ")</span>";
        items += "</li>\n";
    }
    std::string out = "<h3>Validation</h3>\n<p>" + std::to_string(valid_passed) + " of " + std::to_string(valid) +
                      " inputs valid, " + std::to_string(invalid_rejected) + " of " + std::to_string(invalid) +
                      " invalid inputs rejected</p>\n";
    if (!items.empty()) out += "<ul class=\"problems failed\">\n" + items + "</ul>\n";
    return out;
}

std::string generation_section(const problem_record& problem) {
    // A problem with no generated files gets no section at all, rather than a line of zeros.
    if (problem.generated.empty()) return "";
    size_t regenerated = 0;
    std::string items;
    for (const generation_record& generation : problem.generated) {
        // Counted before passed files are skipped, so the number covers good and failed files
        // alike; the rest of the list is reported as coming from the cache.
        if (generation.regenerated) ++regenerated;
        if (generation.passed) continue;
        items += "<li><code>" + escape(generation.test_case) + "</code> <span class=\"muted\">(" +
                 escape(generation.command) + ")</span>: " + escape(generation.detail) + "</li>\n";
    }
    std::string out = "<h3>Generation</h3>\n<p>" + std::to_string(problem.generated.size()) + " test files: " +
                      std::to_string(regenerated) + " generated, " +
                      std::to_string(problem.generated.size() - regenerated) + " from cache</p>\n";
    if (!items.empty()) out += "<ul class=\"problems failed\">\n" + items + "</ul>\n";
    return out;
}

// What stopped or disturbed the check comes first, then the limit and the answers, and only then
// the tables and charts, so a reader sees why a grid may be thin before reading it.
std::string problem_section(const problem_record& problem, const std::map<std::string, std::string>& statement_pages) {
    std::string out = "<section id=\"" + anchor(problem) + "\">\n<h2>" + escape(problem.slug) + ": " +
                      name_html(problem, statement_pages) + " " + badge(problem.passed) + "</h2>\n";
    out += "<p class=\"muted\">" + std::string(problem.interactive ? "interactive" : "batch") + " &middot; " +
           std::to_string(problem.memory_mib) + " MiB &middot; " + std::to_string(problem.submissions.size()) +
           " submissions &times; " + std::to_string(problem.test_cases.size()) + " test cases &middot; generation " +
           cell_seconds(problem.generation_seconds) + " s, validation " + cell_seconds(problem.validation_seconds) +
           " s, runs " + cell_seconds(problem.run_seconds) + " s</p>\n";
    // Parts not run here and errors share one red list; warnings follow in a list of their own in
    // the normal colour.
    if (!problem.errors.empty() || !problem.not_run.empty()) {
        out += "<ul class=\"problems failed\">\n";
        for (const std::string& line : problem.not_run) out += "<li><b>not run here:</b> " + escape(line) + "</li>\n";
        for (const std::string& error : problem.errors) out += "<li>" + escape(error) + "</li>\n";
        out += "</ul>\n";
    }
    if (!problem.warnings.empty()) {
        out += "<ul class=\"problems\">\n";
        for (const std::string& warning : problem.warnings) out += "<li>warning: " + escape(warning) + "</li>\n";
        out += "</ul>\n";
    }
    out += time_limit_paragraph(problem.time_limit);
    // answers_summary is empty when no answers were recorded, and the explanation of the words is
    // then left out with it.
    if (const std::string answers = answers_summary(problem); !answers.empty())
        out += "<p><b>Answers:</b> " + escape(answers) + " <span class=\"muted\">(per test case in the column "
               "<i>answer</i>: hand = written or read by a person, brute = a brute force finished with the same "
               "answer, pinned = only the digest of what the main solver wrote before)</span></p>\n";
    for (const std::string& note : problem.notes) out += "<p class=\"muted\">note: " + escape(note) + "</p>\n";
    // The legend stands directly above the grid whose colours it explains, followed by what a
    // cell's number means for this kind of problem.
    out += "<h3>Invocations</h3>\n" + verdict_legend();
    out += problem.interactive ? "<p class=\"muted\">Each cell: verdict and the most messages a test case of the "
                                 "file used. Margin: the smallest (L &minus; used) / L of an accepted submission.</p>\n"
                               : "<p class=\"muted\">Each cell: verdict and CPU seconds.</p>\n";
    out += invocation_grid(problem);
    out += "<h3>Submissions</h3>\n" + submissions_table(problem);
    out += unexpected_list(problem);
    out += validation_section(problem);
    out += generation_section(problem);
    out += charts(problem);
    return out + "</section>\n";
}

} // namespace

// Returns the page as one string and leaves writing it to the caller. The summary and the sections
// walk check.problems in the same order, and the summary's links reach the sections through
// anchor(), so slugs must differ between problems. statement_pages maps a slug to the address of
// its statement and may be empty.
std::string html_report(const check_record& check, const std::map<std::string, std::string>& statement_pages) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<title>Problem set check</title>\n<style>";
    // Added without escaping, because the browser reads the content of a style element as raw text
    // and entities in it would not be decoded.
    out += style;
    out += "</style>\n</head>\n<body>\n";
    out += page_summary(check, statement_pages);
    for (const problem_record& problem : check.problems) out += problem_section(problem, statement_pages);
    return out + "</body>\n</html>\n";
}

} // namespace problemset

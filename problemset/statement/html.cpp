// The statement pages: one per problem and the index of the set. Each page
// stands alone: inline CSS, MathML (no script renders it), the downloads as
// data: URLs, so it can be opened offline or mailed.
#include "report/html_text.h"
#include "statement/statement.h"

namespace problemset {

namespace {

using html::escape;

// Goes into the page without escaping, so it must stay valid as HTML text: a < or & added here
// would be read as markup.
const char* const unknown_limit_hint =
    "(run problemset check, then problemset package: it infers the limit and writes it into the package)";

// Pasted whole into every page's style element. The selectors depend on the class names the
// functions below write, such as limits, sample, dialogue, judge and solver, so a class renamed in
// one place has to be renamed in the other.
const char* const style = R"(
body { font: 16px/1.55 Georgia, "DejaVu Serif", serif; color: #1d2329; background: #fff;
       margin: 28px auto; max-width: 820px; padding: 0 20px; }
h1 { font-size: 30px; margin: 0 0 6px; }
h2 { font-size: 20px; margin: 26px 0 8px; }
a { color: #1a57a6; }
nav { font: 13px system-ui, sans-serif; margin-bottom: 14px; }
table.limits { border-collapse: collapse; font: 14px system-ui, sans-serif; margin: 4px 0 18px; }
table.limits th { text-align: left; font-weight: 600; padding: 2px 14px 2px 0; color: #39424c; white-space: nowrap; }
table.limits td { padding: 2px 0; }
td.unknown { color: #a0211a; }
math { font-size: 1.05em; }
code, pre { font-family: ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace; font-size: 14px; }
pre { margin: 0; white-space: pre; }
table.sample, table.dialogue { border-collapse: collapse; margin: 10px 0 18px; width: 100%; table-layout: fixed; }
table.sample th, table.dialogue th { font: 600 14px system-ui, sans-serif; text-align: left; background: #f0f3f6;
                                     border: 1px solid #c9d1d9; padding: 4px 8px; }
table.sample td { border: 1px solid #c9d1d9; padding: 6px 8px; vertical-align: top; overflow-x: auto; }
table.dialogue td { border-left: 1px solid #c9d1d9; border-right: 1px solid #c9d1d9; padding: 1px 8px; }
table.dialogue tbody tr:last-child td { border-bottom: 1px solid #c9d1d9; }
table.dialogue tr.judge td.judge { background: #eef4fb; }
table.dialogue tr.solver td.solver { background: #eef8ee; }
p.downloads { font: 14px system-ui, sans-serif; }
table.problems { border-collapse: collapse; font: 15px system-ui, sans-serif; margin-top: 12px; }
table.problems th, table.problems td { border-bottom: 1px solid #dde2e7; padding: 6px 14px 6px 0; text-align: left; }
)";

// Takes the title as plain text and escapes it. The body element is left open, and statement_page
// and statement_index each close it at their end.
std::string page_head(const std::string& title) {
    return std::string("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>") +
           escape(title) + "</title>\n<style>" + style + "</style>\n</head>\n<body>\n";
}

// A data: URL of the bytes, percent-encoded (readable where it is plain text).
std::string data_url(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string url = "data:text/plain;charset=utf-8,";
    // The bytes are read as unsigned because those from 0x80 up could otherwise be negative and
    // index outside digits. Each byte that is not a letter, a digit or one of - _ . ~ becomes %
    // and two hex digits: a newline, 10, has the halves 0 and 10 and gives %0A, and the byte 195
    // has 12 and 3 and gives %C3. So "3 4" becomes 3%204.
    for (unsigned char c : bytes) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += digits[c >> 4];
            url += digits[c & 15];
        }
    }
    return url;
}

// Until a package was written no limit is known: the page says what makes one.
std::string limits_table(const statement_problem& problem) {
    // Only the unknown case gets the class that colours the cell red, and the hint that follows
    // the text of the limit.
    const std::string time = problem.time_limit
                                 ? "<td>" + escape(time_limit_text(problem)) + "</td>"
                                 : "<td class=\"unknown\">" + escape(time_limit_text(problem)) + " " + unknown_limit_hint +
                                       "</td>";
    return "<table class=\"limits\">\n<tr><th>Time limit</th>" + time + "</tr>\n<tr><th>Memory limit</th><td>" +
           escape(memory_limit_text(problem)) + "</td></tr>\n</table>\n";
}

std::string batch_sample(const sample_text& sample, size_t number) {
    const std::string n = std::to_string(number);
    // The visible headings count samples from 1, while the id uses the sample's name, so a link to
    // a sample still works when others are added before it.
    return "<table class=\"sample\" id=\"sample-" + escape(sample.name) + "\">\n<thead><tr><th>Sample Input " + n +
           "</th><th>Sample Output " + n + "</th></tr></thead>\n<tbody><tr><td><pre>" + escape(sample.input) +
           "</pre></td><td><pre>" + escape(sample.answer) + "</pre></td></tr></tbody>\n</table>\n";
}

// The exchange as a dialogue: a row per line, in the column of whoever sent it.
std::string interactive_sample(const sample_text& sample, size_t number) {
    std::string out = "<h2>Sample Interaction " + std::to_string(number) + "</h2>\n<table class=\"dialogue\" id=\"sample-" +
                      escape(sample.name) + "\">\n<thead><tr><th>The judge sends</th><th>Your program sends</th>"
                      "</tr></thead>\n<tbody>\n";
    for (const dialogue_line& line : sample.dialogue) {
        const std::string text = "<pre>" + escape(line.text) + "</pre>";
        // The class stands on both the row and the filled cell because the style colours a cell
        // only where the two agree. The empty cell on the other side keeps each line in its
        // sender's column.
        out += line.from_judge ? "<tr class=\"judge\"><td class=\"judge\">" + text + "</td><td></td></tr>\n"
                               : "<tr class=\"solver\"><td></td><td class=\"solver\">" + text + "</td></tr>\n";
    }
    return out + "</tbody>\n</table>\n";
}

std::string downloads(const sample_text& sample) {
    if (sample.downloads.empty()) return "";
    std::string out = "<p class=\"downloads\">Files of this sample:";
    // The file name is escaped for its attribute, but the URL needs no escaping: data_url leaves
    // no quote, < or & in it.
    for (const sample_download& file : sample.downloads)
        out += " <a download=\"" + escape(file.file) + "\" href=\"" + data_url(file.bytes) + "\">" +
               escape(file.file) + "</a>";
    return out + "</p>\n";
}

std::string samples_section(const statement_problem& problem, const std::vector<sample_text>& samples) {
    if (samples.empty()) return "";
    std::string out = "<section class=\"samples\">\n";
    // An interactive sample brings an h2 of its own, so a common heading is written only for batch
    // problems, whose tables have none.
    if (!problem.interactive) out += "<h2>Samples</h2>\n";
    for (size_t i = 0; i < samples.size(); ++i) {
        // Downloads follow directly after their own sample, so the words "this sample" in that
        // paragraph refer to the table above it.
        out += problem.interactive ? interactive_sample(samples[i], i + 1) : batch_sample(samples[i], i + 1);
        out += downloads(samples[i]);
    }
    return out + "</section>\n";
}

} // namespace

std::string statement_page(const statement_problem& problem, const std::string& body_html,
                           const std::vector<sample_text>& samples) {
    std::string out = page_head(problem.name);
    // The link is relative, which works because statement_command writes the pages and index.html
    // into the same folder.
    out += "<nav><a href=\"index.html\">All problems</a></nav>\n<main>\n<h1>" + escape(problem.name) + "</h1>\n";
    out += limits_table(problem);
    // body_html is already markup from the conversion and goes in as it is; escaping it would show
    // the tags as text. The name and the limits are plain text and are escaped.
    out += "<section class=\"body\">\n" + body_html + "</section>\n";
    out += samples_section(problem, samples);
    return out + "</main>\n</body>\n</html>\n";
}

// written must hold a flag for each problem, in the same order, since both are read with the same
// index.
std::string statement_index(const std::vector<statement_problem>& problems, const std::vector<bool>& written) {
    std::string out = page_head("Problems");
    out += "<main>\n<h1>Problems</h1>\n<table class=\"problems\">\n<thead><tr><th></th><th>Problem</th>"
           "<th>Time limit</th><th>Memory limit</th></tr></thead>\n<tbody>\n";
    for (size_t i = 0; i < problems.size(); ++i) {
        const statement_problem& problem = problems[i];
        const std::string name = escape(problem.name);
        // The letter comes from the position in the whole list, so a problem without a page keeps
        // its row and its letter and those after it do not shift. Its name is then plain text, as
        // make_page removes the page of a statement with errors and a link would lead nowhere.
        out += "<tr><td>" + problem_letter(i) + "</td><td>" +
               (written[i] ? "<a href=\"" + escape(problem.slug) + ".html\">" + name + "</a>" : name) + "</td><td>" +
               escape(time_limit_text(problem)) + "</td><td>" + escape(memory_limit_text(problem)) + "</td></tr>\n";
    }
    return out + "</tbody>\n</table>\n</main>\n</body>\n</html>\n";
}

} // namespace problemset

// What `problemset mutants` prints, and its HTML page (the check's report's
// look: the same colours, a bar per problem for its strength).
#include "mutants/mutants.h"
#include "report/html_text.h"

#include <algorithm>
#include <cstdio>

namespace problemset {

namespace {

// The result is cut at 31 characters, since snprintf keeps the last byte of the buffer for the
// terminator. That is ample for the strengths, percentages and seconds formatted here, but a
// longer format would lose its tail silently.
std::string fixed(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// With 45 killed and 5 gaps this gives "0.900 (45 / 50)". With neither killed mutants nor gaps
// there is nothing to divide by, so strength() is unset and a dash stands in for the figure.
std::string strength_text(const problem_mutants& p) {
    auto s = p.strength();
    if (!s) return "-";
    return fixed(*s, "%.3f") + " (" + std::to_string(p.count(mutant_fate::killed)) + " / " +
           std::to_string(p.count(mutant_fate::killed) + p.count(mutant_fate::gap)) + ")";
}

// An input on one line: printable bytes as they are, the rest escaped, cut
// after 100 bytes.
std::string input_preview(const std::string& content, size_t bytes) {
    // CONTENT may be just the head of the input, while BYTES is the size of the whole, so the two
    // are tested separately below.
    std::string out;
    for (size_t i = 0; i < content.size() && i < 100; ++i) {
        char c = content[i];
        // The newline and the backslash are handled before the printable range. Doubling the
        // backslash keeps a backslash followed by n in the input distinct from a real newline.
        if (c == '\n') out += "\\n";
        else if (c == '\\') out += "\\\\";
        else if (c >= 32 && c < 127) out += c;
        else out += fixed(static_cast<unsigned char>(c), "\\x%02x");
    }
    // The tail depends on the full size, not on how much was shown: an input of 250 bytes ends in
    // "... (250 bytes)", one of exactly 100 has no tail.
    if (bytes > 100) out += "... (" + std::to_string(bytes) + " bytes)";
    return out;
}

// The edit as plain text, such as "a.cpp:17: i < n -> i <= n   [m0042 relational]". The text is
// not escaped for HTML, so the page builds its own version from the same fields.
std::string diff_line(const mutant_result& r) {
    return r.place + ": " + r.edit.old_text + " -> " + r.edit.new_text + "   [" + mutant_name(r.edit) + " " + r.edit.op + "]" +
           (r.same_code_as.empty() ? "" : "  (same machine code as " + r.same_code_as + ")");
}

std::string figures(const problem_mutants& p) {
    std::string text = "killed " + std::to_string(p.count(mutant_fate::killed)) + ", gaps " +
                       std::to_string(p.count(mutant_fate::gap)) + ", presumed equivalent " +
                       std::to_string(p.count(mutant_fate::presumed_equivalent)) + ", compile failures " +
                       std::to_string(p.count(mutant_fate::compile_failure));
    // A count of zero is false here, so the phrase appears just for problems that have such
    // mutants.
    if (size_t unreached = p.count(mutant_fate::large_values_unreached))
        text += ", not told apart for want of large values " + std::to_string(unreached);
    return text;
}

size_t count_contract_inputs(const problem_mutants& p) {
    return static_cast<size_t>(std::count_if(p.fresh.begin(), p.fresh.end(), [](const fresh_input& f) { return f.contract; }));
}

} // namespace

// Builds the text top down: headline figures, a table per operator, the gaps, the mutants not told
// apart, then the notes. Killed mutants and compile failures appear as counts, not as entries of
// their own.
std::string format_mutants(const problem_mutants& p) {
    std::string out = "== " + p.slug + ": mutants of " + p.solver + " ==\n";
    for (const auto& e : p.errors) out += "  ERROR: " + e + "\n";
    // A problem that could not be measured ends here, after its errors: its figures would mean
    // nothing, and its notes are not printed either.
    if (!p.errors.empty()) return out;
    // The sampling remark depends on the list being shorter than the full count: 200 mutants kept
    // of 950 read "200 mutants (sampled of 950)".
    out += "  " + std::to_string(p.mutants.size()) + " mutants" +
           (p.mutants.size() < p.all_mutants ? " (sampled of " + std::to_string(p.all_mutants) + ")" : "") + " of " +
           p.source + ", CPU limit " + fixed(p.time_limit, "%.1f") + " s\n";
    out += "  " + figures(p) + "\n";
    out += "  strength " + strength_text(p) + "; " + std::to_string(p.fresh.size()) + " fresh inputs tried (" +
           std::to_string(count_contract_inputs(p)) + " over the whole input contract; " + std::to_string(p.fresh_refused) +
           " left out); " + fixed(p.seconds, "%.1f") + " s\n";
    out += "  " + std::to_string(p.runs) + " mutant runs, " + std::to_string(p.runs_spared) +
           " spared where the input never reaches the edit\n";
    // Twins are still included in the figures above and in the table below, under the fate they
    // took over; this line explains why there are fewer runs than the mutant count suggests.
    size_t twins = static_cast<size_t>(
        std::count_if(p.mutants.begin(), p.mutants.end(), [](const mutant_result& r) { return !r.same_code_as.empty(); }));
    if (twins > 0)
        out += "  " + std::to_string(twins) +
               " compile to the machine code of the solver or of an earlier mutant: not run, each has that one's fate\n";
    out += "\n";
    out += "  operator      mutants  compile  killed  gaps  equivalent  no large values\n";
    // Rows follow the order of mutation_operators, not the order of the mutants. A mutant whose op
    // is missing from that list would be in the totals but in no row.
    for (const auto& op : mutation_operators) {
        // Indexed by the numeric value of mutant_fate: 0 compile failure, 1 killed, 2 gap, 3
        // presumed equivalent, 4 large values unreached. Reordering the enum would put counts
        // under the wrong headings, and a sixth fate would write past the array unless it grows
        // too.
        size_t counts[5] = {0, 0, 0, 0, 0}, total = 0;
        for (const auto& r : p.mutants) {
            if (r.edit.op != op) continue;
            ++counts[static_cast<int>(r.fate)];
            ++total;
        }
        // Operators that made no mutant in this source, or none in the sample, get no row.
        if (total == 0) continue;
        char line[128];
        // The columns add up to 76 characters with the newline, well within the buffer. The widths
        // must stay in step with the heading line above.
        std::snprintf(line, sizeof line, "  %-12s %8zu %8zu %7zu %5zu %11zu %16zu\n", op.c_str(), total, counts[0],
                      counts[1], counts[2], counts[3], counts[4]);
        out += line;
    }
    bool any = false;
    for (const auto& r : p.mutants) {
        // The index is dereferenced below, so a gap without one is passed over here although the
        // figures count it.
        if (r.fate != mutant_fate::gap || !r.distinguished_by) continue;
        if (!any) out += "\n  gaps (each with an input that tells it from the solver):\n";
        any = true;
        // The index is a position in p.fresh and is not range-checked, so that vector must keep
        // its order once results refer to it.
        const fresh_input& f = p.fresh[*r.distinguished_by];
        out += "    " + diff_line(r) + "\n";
        out += "        input " + input_preview(f.head, f.bytes) + "\n";
        out += "        (" + f.origin + ", in " + r.input_file + "): the mutant is " + r.difference + "\n";
    }
    // The same listing runs twice, large values first. The flag is reset for each fate, so a
    // heading is printed once and just when its list has an entry.
    for (mutant_fate fate : {mutant_fate::large_values_unreached, mutant_fate::presumed_equivalent}) {
        any = false;
        for (const auto& r : p.mutants) {
            if (r.fate != fate) continue;
            if (!any)
                out += fate == mutant_fate::presumed_equivalent
                           ? "\n  presumed equivalent (no input told them apart):\n"
                           : "\n  not told apart (no input reached large values there): no input that reached the edit, of the "
                             "data or fresh, took the solver past 32 bits (a number of the input, or a sum of heights "
                             "the cutting problem asks for)\n";
            any = true;
            // A twin was not run itself, so a count of inputs that reached it would mislead;
            // diff_line already names the program it equals.
            out += "    " + diff_line(r) +
                   (r.same_code_as.empty() ? "  (" + std::to_string(r.fresh_reaching) + " fresh inputs reached it)" : "") + "\n";
        }
    }
    for (const auto& n : p.notes) out += "  note: " + n + "\n";
    return out + "\n";
}

std::string format_mutants_summary(const mutants_record& record) {
    std::string out = "problem       mutants  killed  gaps  equivalent  no large values  compile  strength       seconds\n";
    for (const auto& p : record.problems) {
        char line[192];
        auto s = p.strength();
        // The temporary string behind c_str() lives until the end of this full expression, so the
        // pointer is valid throughout the call. Compile failures come after the other fates here,
        // unlike in the operator table, so arguments and headings must be moved together.
        std::snprintf(line, sizeof line, "%-12s %8zu %7zu %5zu %11zu %16zu %8zu  %-12s %8.1f%s\n", p.slug.c_str(),
                      p.mutants.size(), p.count(mutant_fate::killed), p.count(mutant_fate::gap),
                      p.count(mutant_fate::presumed_equivalent), p.count(mutant_fate::large_values_unreached),
                      p.count(mutant_fate::compile_failure), s ? fixed(*s, "%.3f").c_str() : "-", p.seconds,
                      p.errors.empty() ? "" : "  (not measured)");
        out += line;
    }
    return out + "wall time " + fixed(record.seconds, "%.1f") + " s\n";
}

// Builds a table of all problems, then a section per problem that its row links to. Styles are
// inline, so the page needs no other file. Text taken from sources and inputs goes through
// html::escape, as edits often contain < and &.
std::string mutants_html(const mutants_record& record) {
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Test strength by mutation</title>\n"
        "<style>\n"
        "body { font: 14px/1.45 system-ui, -apple-system, \"Segoe UI\", Roboto, sans-serif; color: #1d2329;\n"
        "       margin: 24px auto; max-width: 1360px; padding: 0 16px; background: #fff; }\n"
        "h1 { font-size: 24px; margin: 0 0 4px; }\n"
        "h2 { font-size: 20px; margin: 40px 0 6px; padding-top: 14px; border-top: 2px solid #d5dae0; }\n"
        "code, .mono { font-family: ui-monospace, \"DejaVu Sans Mono\", Menlo, Consolas, monospace; font-size: 12px; }\n"
        ".muted { color: #66707a; }\n"
        "table { border-collapse: collapse; }\n"
        "table.list th, table.list td { border-bottom: 1px solid #e3e7eb; padding: 4px 10px; text-align: left; vertical-align: top; }\n"
        "table.list th { background: #f3f5f7; font-weight: 600; }\n"
        ".bar { width: 320px; height: 16px; background: #f6aaa4; border-radius: 3px; overflow: hidden; }\n"
        ".bar div { height: 100%; background: #4caf50; }\n"
        ".gap { color: #a0211a; }\n"
        "</style></head><body>\n<h1>Test strength by mutation</h1>\n";
    out += "<p class=\"muted\">strength = killed / (killed + gaps); a gap is a mutant the data lets through but a fresh "
           "input tells from the solver. Wall time " + fixed(record.seconds, "%.1f") + " s.</p>\n";
    out += "<table class=\"list\"><tr><th>problem</th><th>strength</th><th></th><th>mutants</th><th>killed</th>"
           "<th>gaps</th><th>presumed equivalent</th><th>no large values</th><th>compile failures</th><th>seconds</th></tr>\n";
    for (const auto& p : record.problems) {
        auto s = p.strength();
        // The bar is a green block over a red track: a strength of 0.9 gives a width of 90.0%. An
        // unset strength gives width 0, which looks the same as a strength of zero; the text in
        // the strength cell tells them apart.
        out += "<tr><td><a href=\"#" + html::escape(p.slug) + "\">" + html::escape(p.slug) + "</a></td><td>" +
               html::escape(p.errors.empty() ? strength_text(p) : "not measured") + "</td><td><div class=\"bar\"><div style=\"width:" +
               fixed(s ? 100 * *s : 0, "%.1f") + "%\"></div></div></td><td>" + std::to_string(p.mutants.size()) +
               "</td><td>" + std::to_string(p.count(mutant_fate::killed)) + "</td><td>" +
               std::to_string(p.count(mutant_fate::gap)) + "</td><td>" +
               std::to_string(p.count(mutant_fate::presumed_equivalent)) + "</td><td>" +
               std::to_string(p.count(mutant_fate::large_values_unreached)) + "</td><td>" +
               std::to_string(p.count(mutant_fate::compile_failure)) + "</td><td>" + fixed(p.seconds, "%.1f") + "</td></tr>\n";
    }
    out += "</table>\n";
    for (const auto& p : record.problems) {
        // The id must be built from the slug just as the link in the table above is, or the link
        // leads nowhere.
        out += "<h2 id=\"" + html::escape(p.slug) + "\">" + html::escape(p.slug) + ": mutants of " + html::escape(p.solver) + "</h2>\n";
        for (const auto& e : p.errors) out += "<p class=\"gap\">" + html::escape(e) + "</p>\n";
        out += "<p>" + html::escape(figures(p)) + "</p>\n";
        out += "<table class=\"list\"><tr><th>mutant</th><th>fate</th><th>edit</th><th>told apart by</th></tr>\n";
        for (const auto& r : p.mutants) {
            // Killed mutants and compile failures are left out, so the table holds what a reader
            // may still have to look into.
            if (r.fate != mutant_fate::gap && r.fate != mutant_fate::presumed_equivalent &&
                r.fate != mutant_fate::large_values_unreached)
                continue;
            // This string is inserted below as ready HTML, so whatever goes into it is escaped
            // here. The dash remains for a twin that has no distinguishing input of its own.
            std::string by = "&ndash;";
            if (r.distinguished_by) {
                const fresh_input& f = p.fresh[*r.distinguished_by];
                by = "<code>" + html::escape(f.name) + "</code> " + html::escape(f.origin) + ": " + html::escape(r.difference);
            } else if (r.same_code_as.empty()) {
                by = "none of the " + std::to_string(r.fresh_reaching) + " fresh inputs that reached it";
            }
            // Gaps and mutants that met no large values share the warning colour, since neither is
            // settled; presumed equivalents stay plain.
            out += "<tr><td class=\"mono\">" + mutant_name(r.edit) + " " + html::escape(r.edit.op) + "</td><td" +
                   (r.fate != mutant_fate::presumed_equivalent ? " class=\"gap\"" : "") + ">" + fate_words(r.fate) +
                   (r.same_code_as.empty() ? "" : " (same machine code as " + html::escape(r.same_code_as) + ")") + "</td><td class=\"mono\">" +
                   html::escape(r.place) + ": " + html::escape(r.edit.old_text) + " &rarr; " + html::escape(r.edit.new_text) + "</td><td>" + by +
                   "</td></tr>\n";
        }
        out += "</table>\n";
    }
    return out + "</body></html>\n";
}

} // namespace problemset

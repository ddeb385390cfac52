// The text `problemset check` prints: per problem the invocation table with
// its key, the validation and generation results, the time limit and a
// summary line; at the end one line per problem and the verdict on the set.
//
// The table has one row per test case and one column per submission. Rows
// are cheap (thirty test cases are thirty lines) while columns are not, and a
// cell ("AC 24.0k", "TLE 2.31") is about ten characters, so thirteen
// submissions still fit beside the test case names in 160 columns; more are
// split into blocks of columns that each fit. Columns are headed by a key
// letter and the program's short name; the key below the table gives the full
// name, the expectation and whether it held.
#include "model/results.h"
#include "report/cells.h"

#include <algorithm>
#include <string>
#include <vector>

namespace problemset {

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a verdict is added. Until the new case is written, such a value prints as "?".
std::string verdict_word(verdict v) {
    switch (v) {
    case verdict::AC: return "AC";
    case verdict::WA: return "WA";
    case verdict::TLE: return "TLE";
    case verdict::RTE: return "RTE";
    }
    return "?";
}

std::string trust_words(answer_trust trust) {
    switch (trust) {
    case answer_trust::by_hand: return "by hand";
    case answer_trust::brute_force: return "confirmed by brute force";
    case answer_trust::pinned_only: return "pinned only";
    case answer_trust::from_input: return "from the input";
    case answer_trust::unproven: return "unproven";
    }
    return "?";
}

namespace {

using namespace report;

// Bounds the invocation table only. The submission key and the lines that carry reasons or details
// run as long as their text.
constexpr size_t terminal_width = 160;
// Cap on the label column. A longer test case name is cut by clip to 28 characters plus "..", so
// one long name can't take the room of the submission columns.
constexpr size_t longest_row_label = 30;
// Limits how far a program name alone may widen a column. If the cells are wider than this, the
// header gets their width and shows more of the name.
constexpr size_t longest_header = 10;
// Prefix of a cell whose verdict is not permitted.
constexpr char broken_mark = '!';

// Text longer than the width comes back whole, so columns line up only when the caller has
// measured the longest entry or clipped it first.
std::string pad(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Cuts to at most width characters, the two dots included: "binary_search" at width 10 becomes
// "binary_s..".
std::string clip(const std::string& text, size_t width) {
    if (text.size() <= width) return text;
    // The dots need two characters. Without this line a width of 0 or 1 would wrap around in the
    // unsigned subtraction below, and the whole text would come back with dots added.
    if (width <= 2) return text.substr(0, width);
    return text.substr(0, width - 2) + "..";
}

// Trailing spaces make diffs of the output noisy; lines end at their text.
std::string trim_right(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// A null run means there is no result for this submission on this test case and gives "-". The
// mark goes in front of the text and counts towards the cell's width, which is measured later from
// the finished strings.
std::string table_cell(const submission_record& submission, const run_record* run, bool interactive) {
    if (!run) return "-";
    std::string text = cell_text(*run, interactive);
    if (breaks_expectation(*run, submission.expected)) text.insert(text.begin(), broken_mark);
    return text;
}

std::string margin_cell(const submission_record& submission) {
    std::optional<double> margin = margin_percent(submission);
    return margin ? percent(*margin) : "-";
}

// Builds all cells as text first, then measures them, then prints them in blocks of columns. The
// widths are shared by all blocks, so the blocks line up with one another.
std::string invocation_table(const problem_record& problem) {
    const std::vector<std::string> rows = table_rows(problem);
    const std::vector<std::string> names = short_names(problem.submissions);
    const size_t columns = problem.submissions.size();
    // With no columns the block count below would be 0, and the division by it for per_block would
    // fail.
    if (columns == 0) return "(no submissions)\n";

    // cells[r][c]: test case rows, then the held row and the margin row.
    std::vector<std::vector<std::string>> cells(rows.size());
    // A copy, because labels gains the held and margin rows while rows must keep to the test
    // cases. From here on labels and cells grow together: the printing loop uses one index for
    // both.
    std::vector<std::string> labels = rows;
    for (size_t r = 0; r < rows.size(); ++r)
        for (const submission_record& submission : problem.submissions)
            cells[r].push_back(table_cell(submission, run_on(submission, rows[r], r), problem.interactive));
    labels.push_back("held");
    cells.emplace_back();
    // not_run is tested first, so a submission that could not be run shows neither "yes" nor "NO",
    // whatever its held flag says.
    for (const submission_record& submission : problem.submissions)
        cells.back().push_back(!submission.not_run.empty() ? "NOT RUN" : submission.held ? "yes" : "NO");
    if (problem.interactive) {
        labels.push_back("margin");
        cells.emplace_back();
        for (const submission_record& submission : problem.submissions)
            cells.back().push_back(margin_cell(submission));
    }

    size_t label_width = 0;
    for (const std::string& label : labels) label_width = std::max(label_width, label.size());
    // The cap also keeps the subtraction from terminal_width below from wrapping, since both
    // values are unsigned.
    label_width = std::min(label_width, longest_row_label);
    size_t cell_width = 3;
    for (const auto& row : cells)
        for (const std::string& cell : row) cell_width = std::max(cell_width, cell.size());
    // Only the header's share is capped. The cells above were measured in full and are printed
    // without clipping.
    for (const std::string& name : names) cell_width = std::max(cell_width, std::min(name.size(), longest_header));

    const size_t gap = 2;
    // Each column costs its width plus the gap in front of it. With labels of 20 and cells of 10
    // this is 140 / 12, so 11 columns fit.
    size_t fit = (terminal_width - label_width) / (cell_width + gap);
    // Very wide cells could give 0, and the block count divides by this value. One column per
    // block is then printed even if its lines pass the terminal width.
    fit = std::max<size_t>(fit, 1);
    // Blocks of equal size read better than full blocks and a stub.
    const size_t blocks = (columns + fit - 1) / fit;
    // Both divisions round up. With 15 columns and a fit of 11 there are 2 blocks of at most 8, so
    // they hold 8 and 7 columns instead of 11 and 4.
    const size_t per_block = (columns + blocks - 1) / blocks;

    std::string out;
    for (size_t first = 0; first < columns; first += per_block) {
        // The last block may be shorter than per_block, so its end is held to the number of
        // columns.
        size_t last = std::min(columns, first + per_block);
        if (first > 0) out += "\n";
        std::string keys = pad("", label_width);
        std::string heads = pad("", label_width);
        for (size_t c = first; c < last; ++c) {
            // The letter comes from the submission's index in the problem, not from its place in
            // the block. submission_key and unexpected_verdicts use the same index, which is what
            // ties their lines to the table.
            keys += std::string(gap, ' ') + pad(column_key(c), cell_width);
            heads += std::string(gap, ' ') + pad(clip(names[c], cell_width), cell_width);
        }
        out += trim_right(keys) + "\n" + trim_right(heads) + "\n";
        // Every block repeats all the rows, with their labels and the held and margin rows, so it
        // can be read without the block above.
        for (size_t r = 0; r < cells.size(); ++r) {
            std::string line = pad(clip(labels[r], label_width), label_width);
            for (size_t c = first; c < last; ++c) line += std::string(gap, ' ') + pad(cells[r][c], cell_width);
            out += trim_right(line) + "\n";
        }
    }
    return out;
}

// One line per submission: key, full name, expectation, whether it held, and
// the margin (interactive) or the slowest case (batch).
std::string submission_key(const problem_record& problem) {
    // A first pass measures the columns so that the second can align them. language_width already
    // includes its two spaces of gap, so 0 means that no submission states a language, and the
    // column is then left out altogether.
    size_t name_width = 0, expectation_width = 0, language_width = 0;
    for (const submission_record& submission : problem.submissions) {
        name_width = std::max(name_width, submission.program.size());
        expectation_width = std::max(expectation_width, expectation_text(submission.expected).size());
        if (!submission.language.empty()) language_width = std::max(language_width, submission.language.size() + 2);
    }
    std::string out;
    for (size_t c = 0; c < problem.submissions.size(); ++c) {
        const submission_record& submission = problem.submissions[c];
        std::string line = pad(column_key(c), 3) + pad(submission.program, name_width + 2);
        if (language_width) line += pad(submission.language, language_width);
        line += pad(expectation_text(submission.expected), expectation_width + 2);
        // The line ends with the reason here: a margin, a slowest case or a held result would say
        // nothing about a program that was not run.
        if (!submission.not_run.empty()) {
            out += trim_right(line + "NOT RUN: " + submission.not_run) + "\n";
            continue;
        }
        if (problem.interactive) {
            // When there is no margin, the same 16 characters are filled with spaces so that
            // "held" and "FAILED" stay in line with the other rows.
            if (std::optional<double> margin = margin_percent(submission))
                line += pad("margin " + percent(*margin), 16);
            else
                line += pad("", 16);
        } else if (const run_record* slowest = slowest_run(submission)) {
            line += pad("slowest " + cell_seconds(slowest->cpu_seconds) + " s", 16);
        }
        line += submission.held ? "held" : "FAILED: " + submission.failure;
        out += trim_right(line) + "\n";
    }
    return out;
}

// The cells marked in the table, with the judge's or the system's reason.
std::string unexpected_verdicts(const problem_record& problem) {
    // Collects the detail lines first. The heading is put in front at the end, because only after
    // the loop is it known whether it has to explain JE.
    std::string out;
    bool no_verdict = false;
    for (size_t c = 0; c < problem.submissions.size(); ++c) {
        const submission_record& submission = problem.submissions[c];
        for (const run_record& run : submission.runs) {
            // The same test as in table_cell, so the runs listed here are picked by the rule that
            // sets the mark in the table.
            if (!breaks_expectation(run, submission.expected)) continue;
            no_verdict = no_verdict || run.judge_error;
            out += "  " + column_key(c) + " " + submission.program + " on " + run.test_case + ": " + run_word(run);
            if (!run.reason.empty()) out += " (" + run.reason + ")";
            out += "\n";
        }
    }
    // Without a marked run there is no heading either, and the caller gets an empty string.
    if (out.empty()) return out;
    return std::string(1, broken_mark) + " verdicts outside permitted" +
           (no_verdict ? " (JE: none, the output validator failed)" : "") + ":\n" + out;
}

// passed means that the input was treated as it should be, not that it was accepted: for an input
// that should be invalid, passed means rejected. Both the counts and the wording of the detail
// lines depend on this.
std::string validation_text(const problem_record& problem) {
    size_t valid = 0, valid_passed = 0, invalid = 0, invalid_rejected = 0;
    for (const validation_record& validation : problem.validations) {
        if (validation.should_be_valid) {
            ++valid;
            if (validation.passed) ++valid_passed;
        } else {
            ++invalid;
            if (validation.passed) ++invalid_rejected;
        }
    }
    std::string out = "validation: " + std::to_string(valid_passed) + " of " + std::to_string(valid) +
                      " inputs valid, " + std::to_string(invalid_rejected) + " of " + std::to_string(invalid) +
                      " invalid inputs rejected\n";
    for (const validation_record& validation : problem.validations) {
        if (validation.passed) continue;
        // Only records that did not pass get here, so should_be_valid alone tells which way the
        // validator went: a valid input was rejected or an invalid one accepted.
        out += "  " + validation.input + ": " +
               (validation.should_be_valid ? "rejected, should be valid" : "accepted, should be rejected");
        if (!validation.detail.empty()) out += ": " + validation.detail;
        out += "\n";
    }
    return out;
}

// Files not regenerated are counted as coming from the cache. The failed count is separate from
// that split, which looks at the regenerated flag alone, so the three numbers need not add up to
// the total.
std::string generation_text(const problem_record& problem) {
    if (problem.generated.empty()) return "";
    size_t regenerated = 0;
    for (const generation_record& generation : problem.generated)
        if (generation.regenerated) ++regenerated;
    std::string out = "generation: " + std::to_string(problem.generated.size()) + " test files (" +
                      std::to_string(regenerated) + " generated, " +
                      std::to_string(problem.generated.size() - regenerated) + " from cache)";
    size_t failed = failed_generations(problem);
    if (failed) out += ", " + std::to_string(failed) + " failed";
    out += "\n";
    for (const generation_record& generation : problem.generated) {
        if (generation.passed) continue;
        out += "  " + generation.test_case + " (" + generation.command + ")";
        if (!generation.detail.empty()) out += ": " + generation.detail;
        out += "\n";
    }
    return out;
}

// Prints the limit with the two inequalities around it, but does not check them. With a limit of
// 2, a slowest accepted time of 0.8, factors 2 and 1.5 and a fastest required TLE of 4, they read
// 0.8 x 2 <= 2 and 2 x 1.5 <= 4.
std::string time_limit_text(const time_limit_record& limit) {
    if (!limit.limit) {
        std::string out = "time limit: none";
        if (!limit.error.empty()) out += ": " + limit.error;
        return out + "\n";
    }
    const std::string seconds = plain_number(*limit.limit) + " s";
    std::string out = "time limit: " + seconds + (limit.stated ? ", stated in problem.yaml and verified" : ", inferred") +
                      "  (T_ac " + cell_seconds(limit.slowest_accepted) + " s";
    if (!limit.slowest_accepted_by.empty()) out += " [" + limit.slowest_accepted_by + "]";
    out += " x " + plain_number(limit.ac_to_time_limit) + " <= " + seconds + "; ";
    // The upper inequality needs a submission that has to time out. Without one only the lower
    // side bounds the limit, and the text says so.
    if (limit.fastest_required_tle) {
        out += seconds + " x " + plain_number(limit.time_limit_to_tle) + " <= T_tle " +
               cell_seconds(*limit.fastest_required_tle) + " s";
        if (!limit.fastest_required_tle_by.empty()) out += " [" + limit.fastest_required_tle_by + "]";
    } else {
        out += "no submission must time out";
    }
    return out + "; resolution " + plain_number(limit.resolution) + " s)\n";
}

// "failed: a, b" over the submissions whose expectation did not hold.
std::string failed_programs(const problem_record& problem) {
    std::string out;
    for (const submission_record& submission : problem.submissions) {
        // Submissions not run are skipped even if held is false, since problem_summary_line
        // reports them under their own count.
        if (submission.held || !submission.not_run.empty()) continue;
        out += out.empty() ? "" : ", ";
        out += submission.program;
    }
    return out;
}

// What went wrong in a problem, counted: "2 expectations, 1 validation failed".
std::string failure_counts(const problem_record& problem) {
    // Kinds of failure are joined with commas and share one closing "failed"; the other remarks
    // follow after semicolons, as in "2 expectations, 1 validation failed; 1 warning". A non-empty
    // result does not mean that the problem failed, because warnings are included too. Callers
    // take the verdict from problem.passed.
    std::vector<std::string> parts;
    auto count = [&parts](size_t n, const char* what) {
        // A count of zero adds nothing, so only the kinds that did fail are named.
        if (n) parts.push_back(std::to_string(n) + " " + what + (n == 1 ? "" : "s"));
    };
    count(failed_expectations(problem), "expectation");
    count(failed_validations(problem), "validation");
    count(failed_generations(problem), "generation");
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
    if (!out.empty()) out += " failed";
    // Used only after " failed" has been appended, so nothing added through it reads as part of
    // the failed list.
    auto add = [&out](const std::string& part) { out += (out.empty() ? "" : "; ") + part; };
    if (!problem.errors.empty())
        add(std::to_string(problem.errors.size()) + (problem.errors.size() == 1 ? " error" : " errors"));
    if (!problem.not_run.empty())
        add(std::to_string(problem.not_run.size()) + (problem.not_run.size() == 1 ? " program" : " programs") +
            " NOT RUN here, so not checked in full");
    if (!problem.warnings.empty())
        add(std::to_string(problem.warnings.size()) + (problem.warnings.size() == 1 ? " warning" : " warnings"));
    if (!problem.time_limit.limit) add("no time limit");
    return out;
}

// Submissions not run are taken out of the total: of 5 submissions with 1 not run and 1 failed,
// the line says "3 of 4 expectations held" and then "1 submission NOT RUN". The subtraction is
// unsigned, so it relies on failed never being larger than total.
std::string problem_summary_line(const problem_record& problem) {
    const size_t total = problem.submissions.size() - not_run_submissions(problem);
    const size_t failed = failed_expectations(problem);
    std::string out = problem.slug + ": " + (problem.passed ? "passed" : "FAILED") + ", " +
                      std::to_string(total - failed) + " of " + std::to_string(total) + " expectations held";
    if (const size_t idle = not_run_submissions(problem)) out += ", " + std::to_string(idle) + " submission" + (idle == 1 ? "" : "s") + " NOT RUN";
    if (failed) out += " (failed: " + failed_programs(problem) + ")";
    std::string counts = failure_counts(problem);
    if (!counts.empty()) out += "; " + counts;
    return out + "\n";
}

} // namespace

// Puts the sections together in reading order: the table, the key to its letters, the reasons for
// its marks, then the other checks, the remarks and the summary line.
std::string format_problem(const problem_record& problem) {
    std::string out = "== " + problem.slug + ": " + problem.name + " (" +
                      (problem.interactive ? "interactive" : "batch") + ", " +
                      std::to_string(problem.memory_mib) + " MiB) ==\n\n";
    out += problem.interactive
               ? "Invocations: messages used per test file; margin = smallest (L - used) / L of an accepted submission\n"
               : "Invocations: CPU seconds per test case\n";
    out += invocation_table(problem) + "\n";
    out += submission_key(problem);
    // The line break is added even when there are no unexpected verdicts, so a blank line
    // separates the key from the validation results in either case.
    out += unexpected_verdicts(problem) + "\n";
    out += validation_text(problem);
    out += generation_text(problem);
    out += time_limit_text(problem.time_limit);
    if (const std::string answers = answers_summary(problem); !answers.empty()) out += "answers: " + answers + "\n";
    for (const std::string& note : problem.notes) out += "note: " + note + "\n";
    for (const std::string& line : problem.not_run) out += "not run: " + line + "\n";
    for (const std::string& warning : problem.warnings) out += "warning: " + warning + "\n";
    for (const std::string& error : problem.errors) out += "error: " + error + "\n";
    out += problem_summary_line(problem);
    return out;
}

// Prints one line per problem while adding up the stage times, then the totals and the verdict on
// the set.
std::string format_summary(const check_record& check) {
    size_t slug_width = 0;
    for (const problem_record& problem : check.problems) slug_width = std::max(slug_width, problem.slug.size());
    std::string out;
    double generation = 0, validation = 0, runs = 0;
    size_t failed = 0;
    for (const problem_record& problem : check.problems) {
        // Each problem's own time split, so that a slow check shows which
        // problem and which stage to look at.
        std::string line = pad(problem.slug, slug_width + 2) + (problem.passed ? "passed" : "FAILED") +
                           "  generation " + cell_seconds(problem.generation_seconds) + " s, validation " +
                           cell_seconds(problem.validation_seconds) + " s, runs " +
                           cell_seconds(problem.run_seconds) + " s";
        std::string counts = failure_counts(problem);
        if (!counts.empty()) line += "  " + counts;
        out += line + "\n";
        // Goes on a line of its own, indented by the width of the slug column so that it starts
        // under "passed" or "FAILED".
        if (const std::string answers = answers_summary(problem); !answers.empty())
            out += pad("", slug_width + 2) + "answers: " + answers + "\n";
        generation += problem.generation_seconds;
        validation += problem.validation_seconds;
        runs += problem.run_seconds;
        if (!problem.passed) ++failed;
    }
    out += "wall time " + cell_seconds(check.seconds) + " s: generation " + cell_seconds(generation) +
           " s, validation " + cell_seconds(validation) + " s, runs " + cell_seconds(runs) + " s";
    // Wall time that no stage accounts for: 12.5 s in all with stages of 3, 1 and 8 s leaves 0.5
    // s. The stage sums can also exceed the wall time if work overlaps; the threshold below then
    // drops the negative difference along with tiny ones.
    double other = check.seconds - generation - validation - runs;
    if (other >= 0.005) out += ", other " + cell_seconds(other) + " s";
    out += "\n";
    const std::string n = std::to_string(check.problems.size());
    // The verdict rests on the passed flags alone, so problems with warnings can still count as
    // passed. A check without problems reads "all 0 problems passed".
    out += failed == 0 ? "all " + n + " problems passed\n"
                       : std::to_string(failed) + " of " + n + " problems FAILED\n";
    return out;
}

} // namespace problemset

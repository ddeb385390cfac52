// What the text table and the HTML report both say about a run, a submission
// and a problem, so the two never disagree: the cell text, which cells broke
// the expectation, the short column names, the interactive margin.
//
// Folder report/: the check's records as the text table and the HTML report,
// and the small text and HTML helpers (cells.h, html_text.h) every command
// prints with. It calls model/ only.
#pragma once

#include "model/results.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace problemset::report {

// Three significant digits with a k/M/G suffix: 950, 1.23k, 24.0k, 240k, 1.50M.
inline std::string compact_count(uint64_t n) {
    if (n < 1000) return std::to_string(n);
    const char* suffixes = "kMGTPE";
    double value = static_cast<double>(n);
    int index = -1;
    while (value >= 999.5 && index < 5) {
        value /= 1000.0;
        ++index;
    }
    char text[32];
    if (value < 9.995) std::snprintf(text, sizeof text, "%.2f%c", value, suffixes[index]);
    else if (value < 99.95) std::snprintf(text, sizeof text, "%.1f%c", value, suffixes[index]);
    else std::snprintf(text, sizeof text, "%.0f%c", value, suffixes[index]);
    return text;
}

// CPU or wall seconds for a table cell: 0.12, 12.3, 123.
inline std::string cell_seconds(double seconds) {
    char text[32];
    if (seconds < 9.995) std::snprintf(text, sizeof text, "%.2f", seconds);
    else if (seconds < 99.95) std::snprintf(text, sizeof text, "%.1f", seconds);
    else std::snprintf(text, sizeof text, "%.0f", seconds);
    return text;
}

// A limit or multiplier without trailing zeros: 1, 1.5, 0.25.
inline std::string plain_number(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string out = text;
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out;
}

inline std::string percent(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", value);
    return text;
}

// The value beside the verdict in a cell: the messages an interactive run
// used, the CPU time of a batch run; empty when the check has none.
inline std::string cell_value(const run_record& run, bool interactive) {
    if (!interactive) return cell_seconds(run.cpu_seconds);
    if (run.messages_used) return compact_count(*run.messages_used);
    return "";
}

// The run's verdict as the reports write it; "JE" where the output validator
// failed, since the run then has no verdict of its own.
inline std::string run_word(const run_record& run) { return run.judge_error ? "JE" : verdict_word(run.result); }

inline std::string cell_text(const run_record& run, bool interactive) {
    std::string value = cell_value(run, interactive);
    return value.empty() ? run_word(run) : run_word(run) + " " + value;
}

// A cell breaks the expectation when its verdict is not permitted, or when
// it has none (a judge error). The other rules (required, message) are about
// the whole submission, not one cell.
inline bool breaks_expectation(const run_record& run, const expectation& expected) {
    if (run.judge_error) return true;
    if (expected.permitted.empty()) return false;
    return std::find(expected.permitted.begin(), expected.permitted.end(), run.result) ==
           expected.permitted.end();
}

inline bool all_accepted(const submission_record& submission) {
    if (submission.runs.empty()) return false;
    for (const run_record& run : submission.runs)
        if (run.result != verdict::AC) return false;
    return true;
}

// The smallest (L - used) / L over the test cases, in percent, of a submission
// accepted on every case; unset for any other submission or without counts.
inline std::optional<double> margin_percent(const submission_record& submission) {
    if (!all_accepted(submission)) return std::nullopt;
    std::optional<double> smallest;
    for (const run_record& run : submission.runs) {
        if (!run.messages_used || !run.message_limit || *run.message_limit == 0) continue;
        double limit = static_cast<double>(*run.message_limit);
        double margin = (limit - static_cast<double>(*run.messages_used)) / limit * 100.0;
        if (!smallest || margin < *smallest) smallest = margin;
    }
    return smallest;
}

// The test cases in run order: the problem's list, or, when the check could
// not fill it, every test case some submission ran on.
inline std::vector<std::string> table_rows(const problem_record& problem) {
    if (!problem.test_cases.empty()) return problem.test_cases;
    std::vector<std::string> rows;
    for (const submission_record& submission : problem.submissions)
        for (const run_record& run : submission.runs)
            if (std::find(rows.begin(), rows.end(), run.test_case) == rows.end()) rows.push_back(run.test_case);
    return rows;
}

// The submission's run on the test case of table row `row`, or null.
inline const run_record* run_on(const submission_record& submission, const std::string& test_case, size_t row) {
    // Runs are stored in test-case order, so the row index is nearly always right.
    if (row < submission.runs.size() && submission.runs[row].test_case == test_case) return &submission.runs[row];
    for (const run_record& run : submission.runs)
        if (run.test_case == test_case) return &run;
    return nullptr;
}

// The run with the largest CPU time, or null when there are no runs.
inline const run_record* slowest_run(const submission_record& submission) {
    const run_record* slowest = nullptr;
    for (const run_record& run : submission.runs)
        if (!slowest || run.cpu_seconds > slowest->cpu_seconds) slowest = &run;
    return slowest;
}

inline std::string verdict_list(const std::vector<verdict>& verdicts) {
    std::string out = "[";
    for (size_t i = 0; i < verdicts.size(); ++i) {
        if (i) out += ", ";
        out += verdict_word(verdicts[i]);
    }
    return out + "]";
}

// "permitted [AC, WA] required [WA] message "limit exceeded"".
inline std::string expectation_text(const expectation& expected) {
    std::string out;
    auto add = [&out](const std::string& part) {
        if (!out.empty()) out += " ";
        out += part;
    };
    if (!expected.permitted.empty()) add("permitted " + verdict_list(expected.permitted));
    if (!expected.required.empty()) add("required " + verdict_list(expected.required));
    if (!expected.message.empty()) add("message \"" + expected.message + "\"");
    return out.empty() ? "(no expectation)" : out;
}

// Column keys A..Z, then AA, AB, ...
inline std::string column_key(size_t index) {
    std::string key;
    ++index;
    while (index > 0) {
        --index;
        key.insert(key.begin(), static_cast<char>('A' + index % 26));
        index /= 26;
    }
    return key;
}

// Program names without the prefix they all share up to an underscore
// ("hew_fixed_a" -> "fixed_a"), which says nothing inside one problem.
inline std::vector<std::string> short_names(const std::vector<submission_record>& submissions) {
    std::vector<std::string> names;
    // A package's submission is named by its path ("accepted/solve.py"):
    // its file name tells the columns apart, the key below gives the path.
    for (const submission_record& submission : submissions)
        names.push_back(submission.program.substr(submission.program.rfind('/') + 1));
    if (names.size() < 2) return names;
    size_t common = names[0].size();
    for (const std::string& name : names) {
        size_t i = 0;
        while (i < common && i < name.size() && name[i] == names[0][i]) ++i;
        common = i;
    }
    size_t cut = names[0].rfind('_', common == 0 ? 0 : common - 1);
    if (common == 0 || cut == std::string::npos) return names;
    for (std::string& name : names) {
        // Keep a name whole when the prefix is all there is of it.
        if (name.size() > cut + 1) name = name.substr(cut + 1);
    }
    return names;
}

// Where the answers' trust comes from, counted: "14 by hand, 18 confirmed by
// brute force, 6 pinned only"; empty when the check did not get that far.
inline std::string answers_summary(const problem_record& problem) {
    std::string out;
    for (answer_trust trust : {answer_trust::by_hand, answer_trust::brute_force, answer_trust::pinned_only,
                               answer_trust::from_input, answer_trust::unproven}) {
        size_t count = 0;
        for (const answer_record& answer : problem.answers)
            if (answer.trust == trust) ++count;
        if (count) out += (out.empty() ? "" : ", ") + std::to_string(count) + " " + trust_words(trust);
    }
    return out;
}

// The answer record of a test case, or null.
inline const answer_record* answer_of(const problem_record& problem, const std::string& test_case) {
    for (const answer_record& answer : problem.answers)
        if (answer.test_case == test_case) return &answer;
    return nullptr;
}

// Submissions that ran and whose expectation did not hold; one that did not
// run is counted apart (not_run_submissions), never as held.
inline size_t failed_expectations(const problem_record& problem) {
    size_t failed = 0;
    for (const submission_record& submission : problem.submissions)
        if (!submission.held && submission.not_run.empty()) ++failed;
    return failed;
}

inline size_t not_run_submissions(const problem_record& problem) {
    size_t count = 0;
    for (const submission_record& submission : problem.submissions)
        if (!submission.not_run.empty()) ++count;
    return count;
}

inline size_t failed_validations(const problem_record& problem) {
    size_t failed = 0;
    for (const validation_record& validation : problem.validations)
        if (!validation.passed) ++failed;
    return failed;
}

inline size_t failed_generations(const problem_record& problem) {
    size_t failed = 0;
    for (const generation_record& generation : problem.generated)
        if (!generation.passed) ++failed;
    return failed;
}

} // namespace problemset::report

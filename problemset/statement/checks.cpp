// The package format's rules for a statement body, checked on its source
// lines before it is converted. These are rules about lines (the first one,
// the lines that open and close the format's environments, the lines of
// verbatim blocks), so they are read line by line; the LaTeX itself is
// pandoc's to read.
#include "model/files.h"
#include "model/text_lines.h"
#include "statement/statement.h"

#include <algorithm>
#include <sstream>

namespace problemset {

namespace {

// The line without its comment: from the first '%' that no backslash escapes.
std::string without_comment(const std::string& line) {
    size_t backslashes = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '%' && backslashes % 2 == 0) return line.substr(0, i);
        backslashes = line[i] == '\\' ? backslashes + 1 : 0;
    }
    return line;
}

bool holds(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

// The body as the checks see it: the lines outside verbatim blocks without
// their comments, and the verbatim blocks (the lines inside, as written).
struct verbatim_block {
    int first_line = 0; // 1-based number of its first line inside
    std::vector<std::string> lines;
};

struct body_lines {
    std::vector<std::string> text; // index i is line i + 1; verbatim lines left empty
    std::vector<verbatim_block> verbatim;
};

body_lines read_body(const std::string& tex) {
    body_lines body;
    std::string end_marker; // non-empty inside a verbatim block: the line that ends it
    for (const std::string& line : split_lines(tex)) {
        const int number = static_cast<int>(body.text.size()) + 1;
        if (!end_marker.empty()) {
            if (holds(line, end_marker)) end_marker.clear();
            else body.verbatim.back().lines.push_back(line);
            body.text.emplace_back();
            continue;
        }
        const std::string code = without_comment(line);
        body.text.push_back(code);
        for (const std::string kind : {"verbatim*", "verbatim"}) {
            if (!holds(code, "\\begin{" + kind + "}")) continue;
            body.verbatim.push_back({number + 1, {}});
            end_marker = "\\end{" + kind + "}";
            break;
        }
    }
    return body;
}

void check_name(const statement_problem& problem, const body_lines& body, const std::string& shown,
                std::vector<std::string>& errors) {
    const std::string first = body.text.empty() ? "" : trimmed(body.text[0]);
    const std::string head = "\\problemname{";
    if (first.rfind(head, 0) != 0 || first.back() != '}') {
        errors.push_back(shown + ":1: the first line must be \\problemname{" + problem.name + "}");
        return;
    }
    const std::string given = first.substr(head.size(), first.size() - head.size() - 1);
    if (given != problem.name)
        errors.push_back(shown + ":1: \\problemname{" + given + "} differs from the name in problem.yaml, '" +
                         problem.name + "'");
}

// Input and Output always, Interaction exactly when the problem is
// interactive; each opened and closed.
void check_environments(const statement_problem& problem, const body_lines& body, const std::string& shown,
                        std::vector<std::string>& errors) {
    const int last = std::max<int>(1, static_cast<int>(body.text.size()));
    for (const std::string name : {"Input", "Output", "Interaction"}) {
        const bool wanted = name != "Interaction" || problem.interactive;
        int begin = 0, end = 0;
        for (size_t i = 0; i < body.text.size(); ++i) {
            if (!begin && holds(body.text[i], "\\begin{" + name + "}")) begin = static_cast<int>(i) + 1;
            if (begin && holds(body.text[i], "\\end{" + name + "}")) end = static_cast<int>(i) + 1;
        }
        if (!wanted && begin) {
            errors.push_back(shown + ":" + std::to_string(begin) + ": an Interaction environment in the statement "
                             "of a batch problem (only an interactive problem has one)");
        } else if (wanted && !begin) {
            errors.push_back(shown + ":" + std::to_string(last) + ": no \\begin{" + name + "} up to the end of the "
                             "file: the format requires the " + name + " environment" +
                             (name == "Interaction" ? " in an interactive problem's statement" : ""));
        } else if (begin && !end) {
            errors.push_back(shown + ":" + std::to_string(begin) + ": \\begin{" + name + "} is never ended");
        }
    }
}

// The first (up to three) non-empty lines of a sample file, trimmed; empty
// when they hold fewer than two words, since a lone "5" or "Yes" in an
// example block is not evidence of a pasted sample.
std::vector<std::string> sample_probe(const std::string& text, bool strip_sigils) {
    std::vector<std::string> probe;
    size_t words = 0;
    for (std::string line : split_lines(text)) {
        if (strip_sigils && !line.empty() && (line[0] == '<' || line[0] == '>')) line.erase(0, 1);
        line = trimmed(line);
        if (line.empty()) continue;
        std::istringstream split(line);
        for (std::string word; split >> word;) ++words;
        probe.push_back(line);
        if (probe.size() == 3) break;
    }
    if (words < 2) probe.clear();
    return probe;
}

// The line where a verbatim block holds the probe as consecutive lines, or 0.
int pasted_at(const verbatim_block& block, const std::vector<std::string>& probe) {
    if (probe.empty() || block.lines.size() < probe.size()) return 0;
    for (size_t start = 0; start + probe.size() <= block.lines.size(); ++start) {
        bool same = true;
        for (size_t k = 0; k < probe.size() && same; ++k) same = trimmed(block.lines[start + k]) == probe[k];
        if (same) return block.first_line + static_cast<int>(start);
    }
    return 0;
}

void check_no_pasted_samples(const statement_problem& problem, const body_lines& body, const std::string& shown,
                             std::vector<std::string>& errors) {
    if (body.verbatim.empty()) return;
    const std::string dir = problem.folder + "/data/sample/";
    std::vector<std::string> files;
    for (const std::string& name : problem.samples) {
        files.push_back(name + ".in");
        files.push_back(name + (problem.interactive ? ".interaction" : ".ans"));
    }
    for (const std::string& file : files) {
        const bool interaction = file.size() > 12 && file.compare(file.size() - 12, 12, ".interaction") == 0;
        const std::vector<std::string> probe = sample_probe(read_whole(dir + file).value_or(""), interaction);
        for (const verbatim_block& block : body.verbatim) {
            if (const int line = pasted_at(block, probe)) {
                errors.push_back(shown + ":" + std::to_string(line) + ": the sample data/sample/" + file +
                                 " is pasted into the text: leave the samples out, they are appended to the "
                                 "statement from data/sample");
                break;
            }
        }
    }
}

} // namespace

std::vector<std::string> statement_source_errors(const statement_problem& problem, const std::string& tex,
                                                 const std::string& shown) {
    std::vector<std::string> errors;
    const body_lines body = read_body(tex);
    check_name(problem, body, shown, errors);
    check_environments(problem, body, shown, errors);
    check_no_pasted_samples(problem, body, shown, errors);
    return errors;
}

} // namespace problemset

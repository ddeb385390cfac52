// A statement body converted to HTML by pandoc, math as MathML. pandoc drops
// what it does not know and says so only in its log; here each such drop is
// an error naming the body's file and line, so no text vanishes unseen.
#include "model/files.h"
#include "run/process.h"
#include "statement/statement.h"

#include <algorithm>
#include <sstream>

namespace problemset {

namespace {

// Our definitions of the format's macros, put before the body: the
// environments (shared with the PDF class) and pandoc's \problemname.
std::string macro_preamble(const std::string& resources) {
    std::string preamble;
    for (const char* file : {"environments.tex", "pandoc-macros.tex"}) {
        const std::string path = resources + "/" + file;
        std::optional<std::string> text = read_whole(path);
        if (!text) throw input_error{path + ": cannot be read (the converter's definitions)"};
        if (!text->empty() && text->back() != '\n') *text += '\n';
        preamble += *text;
    }
    return preamble;
}

int count_lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// "... at FILE line N column M" -> N; 0 when the message names no line.
int logged_line(const std::string& message) {
    const size_t at = message.rfind(" line ");
    if (at == std::string::npos) return 0;
    return std::atoi(message.c_str() + at + 6);
}

// The first body line holding the start of a piece of math pandoc could not
// convert (its log gives the math, not where it stands); 0 when none does.
int line_holding(const std::string& tex, const std::string& math) {
    const std::string start = math.substr(0, math.find('\n'));
    std::istringstream in(tex);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!start.empty() && line.find(start) != std::string::npos) return number;
    }
    return 0;
}

std::string at_line(const std::string& shown, int line) {
    return line > 0 ? shown + ":" + std::to_string(line) : shown;
}

// pandoc's log: "[INFO] Skipped '\foo{x}' at FILE line N column M" for each
// command or environment it dropped, and "[WARNING] ..." (with indented
// detail lines) for anything else it could not carry over, such as math it
// could not convert.
std::vector<std::string> log_errors(const std::string& log, const std::string& tex, const std::string& shown,
                                    int preamble_lines) {
    std::vector<std::string> errors;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        const std::string skipped = "[INFO] Skipped '";
        if (line.rfind(skipped, 0) == 0) {
            const size_t end = line.find("' at ", skipped.size());
            std::string what = line.substr(skipped.size(), end - skipped.size());
            while (!what.empty() && what.back() == ' ') what.pop_back();
            // pandoc wraps each use of a \newenvironment (ours: Input, Output,
            // Interaction) in a group it then skips: nothing of the text is lost.
            if (what == "\\bgroup" || what == "\\egroup") continue;
            errors.push_back(at_line(shown, logged_line(line) - preamble_lines) + ": " + what +
                             " is not known to the converter, which would drop it (keep to plain LaTeX: itemize, "
                             "tabular, texttt, emph, verbatim)");
            continue;
        }
        const std::string warning = "[WARNING] ";
        if (line.rfind(warning, 0) != 0) continue;
        std::string what = line.substr(warning.size());
        const std::string math = "Could not convert TeX math ";
        int number = logged_line(what) - preamble_lines;
        if (what.rfind(math, 0) == 0) {
            const std::string formula = what.substr(math.size(), what.rfind(", rendering as TeX") - math.size());
            number = line_holding(tex, formula);
            what = "the math $" + formula + "$ cannot be converted to MathML";
        }
        errors.push_back(at_line(shown, number) + ": " + what);
    }
    return errors;
}

} // namespace

converted_body convert_statement(const std::string& pandoc, const std::string& resources, const std::string& tex,
                                 const std::string& shown, const std::string& scratch_dir) {
    const std::string preamble = macro_preamble(resources);
    const std::string base = scratch_dir + "/" + hash_hex(shown);
    const std::string input = base + ".tex", output = base + ".html", log = base + ".log";
    converted_body body;
    if (!write_atomic(input, preamble + tex)) {
        body.errors.push_back(shown + ": cannot write the converter's input " + input);
        return body;
    }
    run_limits limits;
    limits.cpu_seconds = 60;
    limits.wall_seconds = 120;
    const process_end end = run_process(
        {pandoc, "--from=latex", "--to=html5", "--mathml", "--verbose", "--output=" + output, input},
        {"", "", log}, limits);
    const std::string messages = read_whole(log).value_or("");
    if (!end.exited || end.exit_status != 0) {
        body.errors.push_back(shown + ": pandoc failed (" + describe_end(end) + "): " +
                              messages.substr(0, messages.find('\n')));
    } else {
        body.html = read_whole(output).value_or("");
        body.errors = log_errors(messages, tex, shown, count_lines(preamble));
    }
    for (const std::string& file : {input, output, log}) std::remove(file.c_str());
    return body;
}

} // namespace problemset

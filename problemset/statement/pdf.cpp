// The statements as PDFs, made by latexmk with pdflatex from our class
// (problemset-statement.cls, which reads the same environments.tex the HTML
// pages are converted with). Each problem's part is one generated file,
// <slug>-problem.tex: its limits, the body as written (copied to
// <slug>-body.tex, so that LaTeX's line numbers are the source's) and its
// samples. A problem's PDF and the booklet both \input that part.
#include "model/files.h"
#include "run/parallel.h"
#include "run/process.h"
#include "statement/statement.h"

#include <filesystem>
#include <sstream>

namespace problemset {

namespace fs = std::filesystem;

namespace {

// A sample line in the typewriter font exactly as it is: letters and digits
// as they are, a space as a fixed-width space, every other character by its
// code (the typewriter font is laid out as ASCII), so nothing of a sample is
// ever read as LaTeX.
std::string typewriter(const std::string& line) {
    std::string out;
    for (unsigned char c : line) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) out += static_cast<char>(c);
        else if (c == ' ') out += "\\ ";
        else if (c >= 33 && c <= 126) out += "\\char" + std::to_string(c) + "{}";
        else out += "?";
    }
    return out;
}

// Lines of a sample file as one \sampletext cell, an empty line kept.
std::string sample_cell(const std::string& text) {
    std::string cell;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        cell += (cell.empty() ? "" : "\\\\") + (line.empty() ? std::string("\\mbox{}") : typewriter(line));
    return "\\sampletext{" + cell + "}";
}

// Plain text (a name, a limit) in running text.
std::string plain_tex(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '#': case '$': case '%': case '&': case '_': case '{': case '}': out += std::string("\\") + c; break;
        case '~': out += "\\textasciitilde{}"; break;
        case '^': out += "\\textasciicircum{}"; break;
        case '\\': out += "\\textbackslash{}"; break;
        default: out += c;
        }
    }
    return out;
}

std::string samples_tex(const statement_problem& problem, const std::vector<sample_text>& samples) {
    std::string out;
    if (!samples.empty() && !problem.interactive) out += "\\subsection*{Samples}\n";
    for (size_t i = 0; i < samples.size(); ++i) {
        const sample_text& sample = samples[i];
        const std::string number = std::to_string(i + 1);
        if (problem.interactive) {
            out += "\\begin{sampledialogue}{" + number + "}\n";
            for (const dialogue_line& line : sample.dialogue)
                out += line.from_judge ? typewriter(line.text) + " & \\\\\n" : " & " + typewriter(line.text) + " \\\\\n";
            out += "\\end{sampledialogue}\n";
        } else {
            out += "\\begin{samplepair}{" + number + "}\n" + sample_cell(sample.input) + " & " +
                   sample_cell(sample.answer) + "\n\\end{samplepair}\n";
        }
        if (!sample.downloads.empty()) {
            out += "Files of this sample, to download with the statement:";
            for (size_t d = 0; d < sample.downloads.size(); ++d)
                out += std::string(d ? "," : "") + " \\texttt{" + plain_tex(sample.downloads[d].file) + "}";
            out += ".\n\n";
        }
    }
    return out;
}

std::string problem_part(const statement_problem& problem, const std::string& letter,
                         const std::vector<sample_text>& samples) {
    return "\\setproblem{" + letter + "}{" + plain_tex(time_limit_text(problem)) + "}{" +
           plain_tex(memory_limit_text(problem)) + "}\n\\input{" + problem.slug + "-body.tex}\n" +
           samples_tex(problem, samples);
}

std::string document(const std::string& content) {
    return "\\documentclass{problemset-statement}\n\\begin{document}\n" + content + "\\end{document}\n";
}

std::string cover(const std::vector<statement_problem>& problems) {
    std::string out = "\\thispagestyle{empty}\n\\begin{center}\n{\\LARGE\\bfseries Problem set}\n\\end{center}\n"
                      "\\vspace{2em}\n\\begin{center}\n\\begin{tabular}{llll}\n\\hline\n & \\textbf{Problem} & "
                      "\\textbf{Time limit} & \\textbf{Memory limit} \\\\\n\\hline\n";
    for (size_t i = 0; i < problems.size(); ++i)
        out += problem_letter(i) + " & " + plain_tex(problems[i].name) + " & " + plain_tex(time_limit_text(problems[i])) +
               " & " + plain_tex(memory_limit_text(problems[i])) + " \\\\\n";
    return out + "\\hline\n\\end{tabular}\n\\end{center}\n";
}

// The first error of a failed run from its log (-file-line-error makes it
// "./FILE:LINE: what"), with a body's copy named as the source it is.
std::string latex_error(const std::string& log, const std::vector<statement_problem>& problems) {
    std::istringstream in(log);
    std::string first;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("./", 0) == 0 && line.find(".tex:") != std::string::npos) {
            first = line.substr(2);
            break;
        }
        if (first.empty() && line.rfind("! ", 0) == 0) first = line.substr(2);
    }
    for (const statement_problem& problem : problems) {
        const std::string copy = problem.slug + "-body.tex";
        if (first.rfind(copy, 0) == 0)
            first = shown_path(problem.folder + "/statement/problem.en.tex") + first.substr(copy.size());
    }
    return first.empty() ? "no error line in the log" : first;
}

void write_or_throw(const std::string& path, const std::string& text) {
    if (!write_atomic(path, text)) throw input_error{"cannot write " + path};
}

} // namespace

std::vector<std::string> write_statement_pdfs(const std::string& latexmk, const std::string& resources,
                                              const std::string& out_dir, const std::string& build_dir,
                                              const std::vector<statement_problem>& problems,
                                              const std::vector<std::vector<sample_text>>& samples, int jobs) {
    fs::create_directories(build_dir);
    for (const char* file : {"problemset-statement.cls", "environments.tex"})
        fs::copy_file(resources + "/" + file, build_dir + "/" + file, fs::copy_options::overwrite_existing);
    std::vector<std::string> documents; // base names in build_dir; the booklet last
    std::string booklet = cover(problems);
    for (size_t i = 0; i < problems.size(); ++i) {
        const statement_problem& problem = problems[i];
        const std::string body = read_whole(problem.folder + "/statement/problem.en.tex").value_or("");
        write_or_throw(build_dir + "/" + problem.slug + "-body.tex", body);
        write_or_throw(build_dir + "/" + problem.slug + "-problem.tex", problem_part(problem, problem_letter(i), samples[i]));
        // The problem alone names no letter: its place in a set is the booklet's.
        write_or_throw(build_dir + "/" + problem.slug + "-alone-part.tex", problem_part(problem, "", samples[i]));
        write_or_throw(build_dir + "/" + problem.slug + ".tex", document("\\input{" + problem.slug + "-alone-part.tex}\n"));
        booklet += "\\clearpage\n\\input{" + problem.slug + "-problem.tex}\n";
        documents.push_back(problem.slug);
    }
    write_or_throw(build_dir + "/problemset.tex", document(booklet));
    documents.push_back("problemset");

    std::vector<std::string> failures(documents.size());
    parallel_for(documents.size(), jobs, [&](size_t i, int) {
        const std::string tex = build_dir + "/" + documents[i] + ".tex";
        run_limits limits;
        limits.cpu_seconds = 300;
        limits.wall_seconds = 600;
        limits.output_bytes = 1ull << 30;
        const process_end end = run_process({latexmk, "-cd", "-pdf", "-interaction=nonstopmode", "-halt-on-error",
                                             "-file-line-error", tex},
                                            {"", build_dir + "/" + documents[i] + ".latexmk.out", ""}, limits);
        if (!end.exited || end.exit_status != 0) {
            const std::string log = read_whole(build_dir + "/" + documents[i] + ".log").value_or("");
            failures[i] = documents[i] + ".pdf: latexmk failed (" + describe_end(end) + "): " + latex_error(log, problems);
            return;
        }
        std::error_code ec;
        fs::copy_file(build_dir + "/" + documents[i] + ".pdf", out_dir + "/" + documents[i] + ".pdf",
                      fs::copy_options::overwrite_existing, ec);
        if (ec) failures[i] = documents[i] + ".pdf: cannot be copied to " + out_dir + ": " + ec.message();
    });
    std::vector<std::string> errors;
    for (const std::string& failure : failures)
        if (!failure.empty()) errors.push_back(failure);
    return errors;
}

} // namespace problemset

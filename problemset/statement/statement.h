// `problemset statement`: each problem's statement as what a contestant
// reads: the name, the limits, the text (LaTeX converted by pandoc, math as
// MathML) and the samples appended as contest systems append them; an index
// page of the set; with --pdf the same as PDFs and a booklet (latexmk).
// Before a statement is converted it is held to the package format's rules,
// each breach an error naming the file and line.
//
// Folder statement/: `problemset statement`; resources/ holds the converter's
// macros and our LaTeX class. It calls model/, run/ and report/.
#pragma once

#include "model/problem_spec.h"
#include "options.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace problemset {

// One problem as its statement needs it: read from problems/<slug>/ alone,
// so that statements can be made without building or checking anything.
struct statement_problem {
    std::string slug;
    std::string folder;              // problems/<slug>
    std::string name;                // of problem.yaml
    bool interactive = false;
    uint64_t memory_mib = 2048;
    std::optional<double> time_limit; // unset: not inferred yet
    std::string time_limit_from;     // the file it was read from
    std::vector<std::string> samples;   // data/sample/NAME.in, names sorted
    std::vector<std::string> downloads; // data/sample/*.download, file names sorted
};

// problems/<slug>/problem.yaml and data/sample/. The time limit is the one a
// contest system judges with: limits.time_limit of the folder's problem.yaml
// when it states one, else the one `problemset package` inferred and wrote
// into WORK/packages/<slug>/problem.yaml. Throws input_error.
statement_problem load_statement_problem(const std::string& problems_dir, const std::string& slug,
                                         const std::string& work_dir);

// "2 seconds", "1 second", "1.5 seconds", or "not yet inferred".
std::string time_limit_text(const statement_problem& problem);
std::string memory_limit_text(const statement_problem& problem);
// The problem's letter in the set: A for the first, B for the next, ...
std::string problem_letter(size_t index);

// ----------------------------------------------------------------- the checks

// The rules a statement's source is held to before conversion, one error per
// breach, each "FILE:LINE: what": the first line is \problemname{NAME} with
// the name of problem.yaml; the environments the format requires are there
// (Input and Output; Interaction exactly when the problem is interactive);
// no sample pasted into a verbatim block (the system appends the samples).
std::vector<std::string> statement_source_errors(const statement_problem& problem, const std::string& tex,
                                                 const std::string& shown);

// ----------------------------------------------------------------- samples

// One line of a .interaction file: '<' what the judge sent, '>' what the
// submission sent.
struct dialogue_line {
    bool from_judge = false;
    std::string text;
};

// The lines of a .interaction file; a line with neither sigil is an error
// "FILE:LINE: ...".
std::vector<dialogue_line> parse_interaction(const std::string& text, const std::string& shown,
                                             std::vector<std::string>& errors);

// A file a contestant downloads with a sample: NAME.in.download is offered
// as NAME.in.
struct sample_download {
    std::string file;
    std::string bytes;
};

// A sample's files, read: .in and .ans of a batch problem, the exchange of an
// interactive one, and its downloads.
struct sample_text {
    std::string name;
    std::string input;
    std::string answer;
    std::vector<dialogue_line> dialogue;
    std::vector<sample_download> downloads;
};

// Every sample of the problem, read; unreadable files, and a .download file
// of no sample, are errors.
std::vector<sample_text> read_samples(const statement_problem& problem, std::vector<std::string>& errors);

// ----------------------------------------------------------------- conversion

// The statement body as an HTML fragment, and what the conversion could not
// carry over: a command or environment pandoc does not know (it would drop
// it) or math it could not convert, as "FILE:LINE: ...".
struct converted_body {
    std::string html;
    std::vector<std::string> errors;
};

// Runs pandoc (PANDOC, an absolute path) on the body with our definitions
// of the format's macros (RESOURCES/pandoc-macros.tex) put before it.
converted_body convert_statement(const std::string& pandoc, const std::string& resources, const std::string& tex,
                                 const std::string& shown, const std::string& scratch_dir);

// ----------------------------------------------------------------- pages

// One self-contained page: name, limits, body, samples, downloads embedded as
// data: URLs (nothing is fetched, the page may be mailed alone).
std::string statement_page(const statement_problem& problem, const std::string& body_html,
                           const std::vector<sample_text>& samples);
// The set: each problem's name linking its page, with its limits. Problems
// whose page could not be written are listed without a link.
std::string statement_index(const std::vector<statement_problem>& problems, const std::vector<bool>& written);

// ----------------------------------------------------------------- PDF

// A PDF per problem (OUT/<slug>.pdf) and the booklet OUT/problemset.pdf (a
// cover listing the problems with their limits, then every statement), made
// by latexmk (LATEXMK, an absolute path) with pdflatex in BUILD from our class
// RESOURCES/problemset-statement.cls, JOBS at a time. Returns the errors,
// each naming the document and LaTeX's first error (FILE:LINE: what).
std::vector<std::string> write_statement_pdfs(const std::string& latexmk, const std::string& resources,
                                              const std::string& out_dir, const std::string& build_dir,
                                              const std::vector<statement_problem>& problems,
                                              const std::vector<std::vector<sample_text>>& samples, int jobs);

// ----------------------------------------------------------------- the command

// Where the pages go: --out, else WORK/statements.
std::string statements_dir(const check_options& options);

// The statement page of each slug that has one in STATEMENTS, as a relative
// link from the folder of FROM_FILE (the check's report): only pages that
// exist, so the report never links to nothing.
std::map<std::string, std::string> statement_links(const std::vector<std::string>& slugs,
                                                   const std::string& statements, const std::string& from_file);

// Writes every problem's page (and PDFs), prints one line per problem and its
// errors. Exit status: 0 all written, 1 a statement broke a rule (the others
// are still written), 2 bad input or a missing tool (nothing written).
int statement_command(const check_options& options);

} // namespace problemset

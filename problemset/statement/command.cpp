// `problemset statement [PROBLEM...] [--out DIR] [--pdf]`: every problem's
// page (checked, converted, samples appended), the index of the set, and with
// --pdf the PDFs. A problem whose statement breaks a rule gets no page (an
// older one is removed, so nothing links a stale statement); the others are
// still written.
#include "model/files.h"
#include "run/parallel.h"
#include "run/process.h"
#include "statement/statement.h"

#include <cstdio>
#include <filesystem>

namespace problemset {

namespace fs = std::filesystem;

namespace {

// What one problem's run leaves behind. written is true only when errors is empty and the page
// reached the disk; the samples are kept so that the PDFs can use them without reading them again.
struct statement_result {
    std::vector<sample_text> samples;
    std::vector<std::string> errors;
    bool written = false;
};

struct statement_tools {
    std::string pandoc;
    std::string latexmk; // only with --pdf
};

// The tools the command needs, or the message of the one missing.
std::string find_tools(const check_options& options, statement_tools& tools) {
    // Returns at the first missing tool, so one message names one thing to install. An empty
    // string means success, and latexmk then stays empty unless PDFs were asked for.
    tools.pandoc = find_in_path("pandoc");
    if (tools.pandoc.empty()) return "pandoc is not installed: bash tools/setup.sh installs it";
    if (!options.pdf) return "";
    tools.latexmk = find_in_path("latexmk");
    if (tools.latexmk.empty())
        return "--pdf needs latexmk and pdflatex, which are not installed: bash tools/setup.sh --pdf installs them";
    return "";
}

statement_result make_page(const statement_tools& tools, const check_options& options, const std::string& out_dir,
                           const std::string& scratch, const statement_problem& problem) {
    statement_result result;
    const std::string path = problem.folder + "/statement/problem.en.tex";
    const std::string shown = shown_path(path);
    const std::optional<std::string> tex = read_whole(path);
    if (!tex) {
        result.errors.push_back(shown + ": cannot be read");
        return result;
    }
    // The source checks, the samples and the conversion all run even after an earlier one found
    // errors, so one run reports everything wrong with the statement. Only an unreadable source
    // returns early, as there is nothing to check.
    result.errors = statement_source_errors(problem, *tex, shown);
    result.samples = read_samples(problem, result.errors);
    converted_body body = convert_statement(tools.pandoc, options.statement_resources, *tex, shown, scratch);
    result.errors.insert(result.errors.end(), body.errors.begin(), body.errors.end());
    const std::string page = out_dir + "/" + problem.slug + ".html";
    if (result.errors.empty()) {
        result.written = write_atomic(page, statement_page(problem, body.html, result.samples));
        if (!result.written) result.errors.push_back("cannot write " + page);
    } else {
        // With the error_code overload neither a page that was never there nor a failed removal
        // throws, so the errors already gathered in result still reach the caller.
        std::error_code ec;
        fs::remove(page, ec);
    }
    return result;
}

std::string result_text(const statement_problem& problem, const statement_result& result, const std::string& out_dir) {
    if (!result.written) {
        std::string text = problem.slug + ": statement NOT written\n";
        for (const std::string& error : result.errors) text += "  " + error + "\n";
        return text;
    }
    // Without a package the text still gives what time_limit_text returns, and the bracket tells
    // where the limit came from or that no package exists yet.
    std::string limit = "time limit " + time_limit_text(problem);
    limit += problem.time_limit ? " (from " + problem.time_limit_from + ")" : " (no package written yet)";
    return problem.slug + ": statement " + shown_path(out_dir + "/" + problem.slug + ".html") + " (" + limit +
           ", memory limit " + memory_limit_text(problem) + ")\n";
}

} // namespace

std::string statements_dir(const check_options& options) {
    return options.out_dir.empty() ? options.work_dir + "/statements" : options.out_dir;
}

std::map<std::string, std::string> statement_links(const std::vector<std::string>& slugs,
                                                   const std::string& statements, const std::string& from_file) {
    std::map<std::string, std::string> links;
    // Both paths are made absolute and normalized first, because lexically_relative compares them
    // as text and does not look at the disk. With from_file /w/report/index.html and statements
    // /w/statements, the slug hew gives ../statements/hew.html. A slug without a page gets no
    // entry in the map.
    const fs::path from = fs::absolute(from_file).lexically_normal().parent_path();
    for (const std::string& slug : slugs) {
        const fs::path page = fs::absolute(statements + "/" + slug + ".html").lexically_normal();
        std::error_code ec;
        if (fs::is_regular_file(page, ec)) links[slug] = page.lexically_relative(from).generic_string();
    }
    return links;
}

int statement_command(const check_options& options) {
    const std::string out_dir = statements_dir(options);
    statement_tools tools;
    // Status 2 means the command could not start its work: a missing tool, a bad problem or a
    // folder that cannot be made. Status 1 is for pages, index or PDFs that failed later.
    if (const std::string missing = find_tools(options, tools); !missing.empty()) {
        std::fprintf(stderr, "problemset statement: %s\n", missing.c_str());
        return 2;
    }
    std::vector<statement_problem> problems;
    // All problems are loaded before the first page is made, so an input_error on one slug ends
    // the command with the existing pages untouched.
    try {
        const std::vector<std::string> slugs =
            options.problems.empty() ? list_problems(options.problems_dir) : options.problems;
        for (const std::string& slug : slugs)
            problems.push_back(load_statement_problem(options.problems_dir, slug, options.work_dir));
    } catch (const input_error& e) {
        std::fprintf(stderr, "%s\n", e.message.c_str());
        return 2;
    }
    const std::string scratch = options.work_dir + "/statement-build";
    std::error_code ec;
    fs::create_directories(out_dir, ec);
    if (!ec) fs::create_directories(scratch, ec);
    if (ec) {
        std::fprintf(stderr, "problemset statement: cannot make %s or %s: %s\n", out_dir.c_str(), scratch.c_str(),
                     ec.message().c_str());
        return 2;
    }

    // Without a positive job count there is one job for each core this process may run on.
    const int jobs = options.jobs > 0 ? options.jobs : static_cast<int>(usable_cores().size());
    // Sized before the workers start: each task assigns only its own slot i, so the results need
    // no lock and keep the order of problems however the tasks finish.
    std::vector<statement_result> results(problems.size());
    std::vector<std::string> failures(problems.size());
    parallel_for(problems.size(), jobs, [&](size_t i, int) {
        // The error is caught inside the task so that it counts against this problem alone and the
        // rest still get their pages. The slot keeps written false, since make_page never returned
        // a result.
        try {
            results[i] = make_page(tools, options, out_dir, scratch, problems[i]);
        } catch (const input_error& e) {
            results[i].errors.push_back(e.message);
        }
    });
    bool all = true;
    // Filled here on one thread, not by the workers: vector<bool> packs its flags into shared
    // words, so setting neighbouring flags from several threads would be a data race.
    std::vector<bool> written;
    for (size_t i = 0; i < problems.size(); ++i) {
        std::fputs(result_text(problems[i], results[i], out_dir).c_str(), stdout);
        written.push_back(results[i].written);
        all = all && results[i].written;
    }
    const std::string index = out_dir + "/index.html";
    // The index is written even when some problems failed; the flags tell statement_index which
    // names may be links.
    if (!write_atomic(index, statement_index(problems, written))) {
        std::printf("index: could not be written to %s\n", index.c_str());
        return 1;
    }
    std::printf("index of the set: %s\n", shown_path(index).c_str());
    if (!options.pdf) return all ? 0 : 1;

    // The PDFs hold the statements that passed; the booklet says which by its cover.
    std::vector<statement_problem> passed;
    // Runs parallel to passed: both grow in the same step, so samples[k] belongs to passed[k] even
    // when a failed problem in between was skipped.
    std::vector<std::vector<sample_text>> samples;
    for (size_t i = 0; i < problems.size(); ++i) {
        if (!results[i].written) continue;
        passed.push_back(problems[i]);
        samples.push_back(results[i].samples);
    }
    std::vector<std::string> errors;
    try {
        // Whatever is thrown here becomes one more error line, so a PDF failure changes the exit
        // status but leaves the pages and the index already written in place.
        errors = write_statement_pdfs(tools.latexmk, options.statement_resources, out_dir, scratch + "/pdf", passed,
                                      samples, jobs);
    } catch (const std::exception& e) {
        errors.push_back(e.what());
    } catch (const input_error& e) {
        errors.push_back(e.message);
    }
    for (const std::string& error : errors) std::printf("PDF NOT written: %s\n", error.c_str());
    if (errors.empty())
        std::printf("PDFs: %s/<slug>.pdf and the booklet %s\n", shown_path(out_dir).c_str(),
                    shown_path(out_dir + "/problemset.pdf").c_str());
    return all && errors.empty() ? 0 : 1;
}

} // namespace problemset

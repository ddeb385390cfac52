// Which lines of the solver's export each input reaches, so that a mutant
// runs only where its edit can matter. A deterministic program behaves on an
// input exactly as the solver does until it first executes an edited line;
// when the solver never reaches those lines on that input, neither does the
// mutant, and its run would only repeat the solver's accepted one.
//
// The lines come from a coverage build of the export (g++ --coverage at -O0,
// read back with gcov), one build per worker because each writes its counts
// to a file named at compile time. Whatever is not known for sure runs: an
// input the coverage build does not get accepted on, an edit on lines gcov
// attributes no code to, and a narrowed type outside function bodies (a
// declaration there reaches past the lines that execute it: a struct member
// filled by aggregate initialisation never runs its own line, a parameter
// is converted by every caller). A type narrowed inside a function body
// acts only from its own line on: a local is used only after its
// declaration ran (C++ lets no jump skip an initialised one), and a cast or
// a lambda's parameter takes effect where its line runs.
#include "model/text_lines.h"
#include "mutants/mutants.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

namespace problemset {

namespace {

std::string probe_name(size_t worker) { return "coverage_probe_" + std::to_string(worker); }

// Where the coverage build of worker W writes its counts: GCC names the file
// after the binary and the source, beside the binary.
std::string counts_file(const export_coverage& coverage, size_t worker) {
    return coverage.probes[worker] + "-" + fs::path(coverage.source).stem().string() + ".gcda";
}

// gcov's text report of the source, one "COUNT:LINE:TEXT" line per source
// line, into line states; empty when the report holds no section for it.
std::vector<line_reach> read_gcov_report(const std::string& report, const std::string& source) {
    std::vector<line_reach> lines;
    bool ours = false;
    size_t at = 0;
    while (at < report.size()) {
        size_t end = report.find('\n', at);
        if (end == std::string::npos) end = report.size();
        std::string line = report.substr(at, end - at);
        at = end + 1;
        size_t first = line.find(':'), second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos) continue;
        std::string count = trimmed(line.substr(0, first));
        int number = std::atoi(trimmed(line.substr(first + 1, second - first - 1)).c_str());
        if (number == 0) {
            const std::string tag = "Source:";
            if (line.compare(second + 1, tag.size(), tag) == 0) ours = line.substr(second + 1 + tag.size()) == source;
            continue;
        }
        if (!ours) continue;
        if (lines.size() <= static_cast<size_t>(number)) lines.resize(static_cast<size_t>(number) + 1, line_reach::no_code);
        // "-": no code; "#####" or "=====": code never executed; a count
        // (with "*" when some of the line's blocks did not run): reached.
        lines[static_cast<size_t>(number)] = count.empty() || count == "-"     ? line_reach::no_code
                                             : count[0] == '#' || count[0] == '=' ? line_reach::not_reached
                                                                                 : line_reach::reached;
    }
    return lines;
}

} // namespace

export_coverage build_coverage_probes(check_context& runs, const std::string& source) {
    export_coverage coverage;
    coverage.source = fs::absolute(source).string();
    std::string compiler = find_in_path("g++");
    coverage.gcov = find_in_path("gcov");
    if (compiler.empty() || coverage.gcov.empty()) return coverage;
    size_t workers = static_cast<size_t>(std::max(1, runs.options.jobs));
    std::vector<std::string> probes(workers);
    std::vector<char> built(workers, 0); // written by the workers at once: not vector<bool>'s shared bits
    parallel_for(workers, runs.options.jobs, [&](size_t w, int) {
        probes[w] = fs::absolute(program_path(runs, probe_name(w))).string();
        run_limits limits;
        limits.cpu_seconds = 120;
        limits.wall_seconds = 240;
        process_end end = run_process({compiler, "-std=c++20", "-O0", "--coverage", coverage.source, "-o", probes[w]},
                                      {"", "", probes[w] + ".err"}, limits);
        built[w] = end.exited && end.exit_status == 0;
    });
    if (std::find(built.begin(), built.end(), 0) == built.end()) coverage.probes = std::move(probes);
    return coverage;
}

void measure_coverage(check_context& runs, const problem_spec& spec, const std::vector<std::string>& inputs,
                      export_coverage& coverage) {
    if (coverage.probes.empty()) return;
    std::vector<std::vector<line_reach>> found(inputs.size());
    progress_phase(runs.line, spec.slug, "reading what each input reaches", inputs.size());
    parallel_for(inputs.size(), runs.options.jobs, [&](size_t i, int worker) {
        size_t w = static_cast<size_t>(worker);
        std::string counts = counts_file(coverage, w);
        std::remove(counts.c_str());
        // The coverage build is several times slower than the contest
        // build; an input it cannot finish just stays unknown.
        run_outcome o = run_on_case(runs, spec, probe_name(w), inputs[i], 10.0, worker);
        if (o.record.result == verdict::AC) {
            std::string report = coverage.probes[w] + ".gcov.txt";
            run_limits limits;
            limits.cpu_seconds = 30;
            limits.wall_seconds = 60;
            process_end end = run_process({coverage.gcov, "-t", counts}, {"", report, ""}, limits);
            if (end.exited && end.exit_status == 0)
                found[i] = read_gcov_report(read_whole(report).value_or(""), coverage.source);
        }
        progress_step(runs.line, inputs[i]);
    });
    progress_clear(runs.line);
    std::error_code ec;
    for (size_t w = 0; w < coverage.probes.size(); ++w)
        fs::remove_all(problem_work(runs, spec) + "/runs/" + probe_name(w), ec);
    for (size_t i = 0; i < inputs.size(); ++i)
        if (!found[i].empty()) coverage.lines_of[inputs[i]] = std::move(found[i]);
}

bool unreached(const export_coverage& coverage, const std::string& source, const mutant& m, const std::string& input) {
    if (m.op == "narrow" && !m.in_code_block) return false;
    auto known = coverage.lines_of.find(input);
    if (known == coverage.lines_of.end()) return false;
    const std::vector<line_reach>& lines = known->second;
    if (m.offset + m.length > source.size()) return false;
    std::string_view edited = std::string_view(source).substr(m.offset, m.length);
    size_t first = static_cast<size_t>(m.line);
    size_t last = first + static_cast<size_t>(std::count(edited.begin(), edited.end(), '\n'));
    bool has_code = false;
    for (size_t line = first; line <= last; ++line) {
        line_reach reach = line < lines.size() ? lines[line] : line_reach::no_code;
        if (reach == line_reach::reached) return false;
        has_code = has_code || reach == line_reach::not_reached;
    }
    return has_code;
}

} // namespace problemset

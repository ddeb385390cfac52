// The fresh inputs a surviving mutant is tried on: every input of the
// smallest sizes (small_inputs.cpp), the problem's own generators with other
// seeds, and inputs over the problem's whole contract, each accepted by the
// input validator and answered by the main solver's export before any
// mutant sees it.
#include "mutants/mutants.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace problemset {

const std::string original_program = "original";

namespace {

// Fresh inputs larger than this are left out: every presumed equivalent runs
// on all of them, and a generated case this large holds little a smaller one
// of the same line does not.
constexpr uintmax_t fresh_input_cap = 1 << 20;

// Other seeds per tests.txt line: its last argument plus 1000 and plus 2000
// (the second seed has told a gap the first did not). An interactive
// problem's lines get the first only: every presumed equivalent runs on
// every fresh input, and each run of the cutting problem's long lines is
// thousands of pipe round trips, a few tenths of a second; their second
// seeds cost more than all its small inputs together.
int seeds_per_line(const problem_spec& spec) { return spec.interactive ? 1 : 2; }

// Where the second line's third number ("n h L") of a cutting problem's
// file lies: [first, last), or nothing when the file has no such line.
std::optional<std::pair<size_t, size_t>> message_limit_at(const std::string& file) {
    size_t line2 = file.find('\n');
    if (line2 == std::string::npos) return std::nullopt;
    size_t end = file.find('\n', line2 + 1);
    size_t last_space = file.rfind(' ', end);
    if (end == std::string::npos || last_space == std::string::npos || last_space < line2) return std::nullopt;
    return std::pair{last_space + 1, end};
}

// The message limit a cutting problem's fresh file gets: what the main
// solver needed, plus 1% of it rounded up (at least 1), the margin the
// problem's own data leaves; never above the limit the file was written
// with, which may be what selects the solver's strategy (the doubling probe
// runs only under a threshold).
uint64_t message_limit_for(const std::string& file, uint64_t used) {
    uint64_t limit = used + std::max<uint64_t>(1, (used + 99) / 100);
    if (auto at = message_limit_at(file)) {
        const std::string written = file.substr(at->first, at->second - at->first);
        if (!written.empty() && written.size() < 19 && written.find_first_not_of("0123456789") == std::string::npos)
            limit = std::min<uint64_t>(limit, std::stoull(written));
    }
    return limit;
}

std::string with_message_limit(const std::string& file, uint64_t limit) {
    auto at = message_limit_at(file);
    if (!at) return file;
    return file.substr(0, at->first) + std::to_string(limit) + file.substr(at->second);
}

std::string fresh_case_name(size_t index) {
    char name[32];
    std::snprintf(name, sizeof name, "fresh/%04zu", index);
    return name;
}

struct fresh_candidate {
    std::string content;
    std::string origin;
    std::optional<test_declaration> generated;
    bool contract = false;
};

// The tests.txt lines again with other seeds (the last argument).
std::vector<test_declaration> other_seeds(const problem_spec& spec) {
    std::vector<test_declaration> lines;
    for (const auto& decl : spec.generated) {
        if (decl.args.empty()) continue;
        // A cutting problem's contract line ends in the L its heights need,
        // not a seed; its shape's other seeds are among the contract inputs.
        if (spec.interactive && decl.args.front() == "contract") continue;
        const std::string& seed = decl.args.back();
        if (seed.empty() || seed.size() > 15 || seed.find_first_not_of("0123456789") != std::string::npos) continue;
        for (int k = 1; k <= seeds_per_line(spec); ++k) {
            test_declaration other = decl;
            other.args.back() = std::to_string(std::stoll(seed) + 1000 * k);
            other.description = "";
            lines.push_back(other);
        }
    }
    return lines;
}

// Random inputs over the whole contract the input validator accepts, from
// the contract shape of each of the problem's generators ("GEN contract
// SEED", every number log-uniform over its bounds): the tests.txt lines'
// other seeds stay within their lines' ranges, and a narrowed 64-bit value
// shows only on values past 32 bits, which those may never reach. A few
// hundred for a batch problem, each small. The cutting problem's generators
// aim their seeds at the adaptive solver's strategies in turn, and each
// file is thousands of message round trips: eight seeds each (32 files)
// reach every strategy a few times over. A generator without the shape
// gives none.
int contract_inputs(const problem_spec& spec) { return spec.interactive ? 8 : 200; }

std::vector<test_declaration> contract_lines(const problem_spec& spec) {
    std::vector<test_declaration> lines;
    std::set<std::string> generators;
    for (const auto& decl : spec.generated) generators.insert(decl.program);
    for (const auto& generator : generators)
        for (int seed = 1; seed <= contract_inputs(spec); ++seed) {
            test_declaration line;
            line.program = generator;
            line.args = {"contract", std::to_string(seed)};
            lines.push_back(line);
        }
    return lines;
}

std::string command_of(const test_declaration& line) {
    std::string command = line.program;
    for (const auto& a : line.args) command += " " + a;
    return command;
}

// The output of one generator line, through OUT_FILE; nothing when the
// generator fails or writes too much (then WHY, when given, says which).
std::optional<std::string> generate(check_context& context, const test_declaration& line, const std::string& out_file,
                                    int worker, std::string* why = nullptr) {
    std::vector<std::string> argv{program_path(context, line.program)};
    argv.insert(argv.end(), line.args.begin(), line.args.end());
    run_limits limits;
    limits.cpu_seconds = 60;
    limits.wall_seconds = 180;
    limits.output_bytes = fresh_input_cap + 1;
    limits.core = core_of(context, worker);
    process_end end = run_process(argv, {"", out_file, ""}, limits);
    auto content = read_whole(out_file);
    std::remove(out_file.c_str());
    if (end.exited && end.exit_status == 0 && content && content->size() <= fresh_input_cap) return content;
    if (why) *why = content && content->size() > fresh_input_cap ? "wrote more than " + std::to_string(fresh_input_cap) + " bytes"
                                                                 : describe_end(end);
    return std::nullopt;
}

// Each line's output, in the order of the lines; a line whose generator
// fails or writes too much is left out, and counted in NOTES with the first
// such line: fewer fresh inputs than the report's figures suggest is worth
// knowing.
std::vector<fresh_candidate> generated_candidates(check_context& context, const problem_spec& spec,
                                                  const std::vector<test_declaration>& lines, const std::string& kind,
                                                  std::vector<std::string>& notes) {
    std::vector<fresh_candidate> out(lines.size());
    std::vector<std::string> failures(lines.size());
    std::string scratch = problem_work(context, spec) + "/generate";
    fs::create_directories(scratch);
    parallel_for(lines.size(), context.options.jobs, [&](size_t i, int worker) {
        auto content = generate(context, lines[i], scratch + "/" + std::to_string(i) + ".in", worker, &failures[i]);
        if (!content) return;
        out[i].content = std::move(*content);
        out[i].generated = lines[i];
        out[i].origin = command_of(lines[i]);
    });
    size_t failed = 0;
    std::string first;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!out[i].generated && failed++ == 0) first = command_of(lines[i]) + ": " + failures[i];
    if (failed)
        notes.push_back(std::to_string(failed) + " of " + std::to_string(lines.size()) + " " + kind +
                        " generator lines gave no input (the first: " + first + ")");
    std::erase_if(out, [](const fresh_candidate& c) { return !c.generated; });
    return out;
}

} // namespace

bool holds_large_number(const std::string& input) {
    size_t i = 0;
    while (i < input.size()) {
        while (i < input.size() && std::isspace(static_cast<unsigned char>(input[i]))) ++i;
        size_t start = i;
        while (i < input.size() && !std::isspace(static_cast<unsigned char>(input[i]))) ++i;
        std::string_view token(input.data() + start, i - start);
        bool negative = !token.empty() && token[0] == '-';
        std::string_view digits = token.substr(negative ? 1 : 0);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) continue;
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
        // Past ten digits it is past 32 bits; at ten, compare with the bound.
        if (digits.size() > 10) return true;
        if (digits.size() < 10) continue;
        if (digits > (negative ? std::string_view("2147483648") : std::string_view("2147483647"))) return true;
    }
    return false;
}

bool reaches_large_values(const std::string& slug, const std::string& input) {
    if (holds_large_number(input)) return true;
    if (slug != "hew") return false;
    // Lines 4 on are the test cases, one list of heights each.
    constexpr uint64_t largest = 2147483647;
    std::istringstream lines(input);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        if (++number <= 3) continue;
        std::istringstream heights(line);
        uint64_t sum = 0;
        for (uint64_t height; heights >> height;)
            if ((sum += height) > largest) return true;
    }
    return false;
}

void make_fresh_inputs(check_context& data, check_context& runs, const problem_spec& spec,
                       const std::vector<std::string>& data_cases, double cap, problem_mutants& result) {
    std::vector<fresh_candidate> candidates;
    std::vector<std::string> small = small_inputs(spec.slug);
    for (size_t i = 0; i < small.size(); ++i)
        candidates.push_back({small[i], "small input " + std::to_string(i + 1) + " of " + std::to_string(small.size()), {}});
    for (auto& c : generated_candidates(data, spec, other_seeds(spec), "other-seed", result.notes))
        candidates.push_back(std::move(c));
    for (auto& c : generated_candidates(data, spec, contract_lines(spec), "contract", result.notes)) {
        c.contract = true;
        candidates.push_back(std::move(c));
    }

    std::set<std::string> data_inputs;
    for (const auto& c : data_cases) data_inputs.insert(read_whole(case_base(runs, spec, c) + ".in").value_or(""));
    std::set<std::string> seen = data_inputs;
    std::erase_if(candidates, [&](const fresh_candidate& c) { return !seen.insert(c.content).second; });
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.content.size() < b.content.size(); });

    std::string dir = problem_work(runs, spec) + "/data/fresh";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<bool> kept(candidates.size(), false);
    std::vector<double> solver_seconds(candidates.size(), 0.0);
    std::string validator = program_path(data, spec.slug + "_input_validator");
    progress_phase(runs.line, spec.slug, "answering fresh inputs", candidates.size());
    parallel_for(candidates.size(), runs.options.jobs, [&](size_t i, int worker) {
        std::string test_case = fresh_case_name(i);
        std::string base = case_base(runs, spec, test_case);
        auto step = [&] { progress_step(runs.line, test_case); };
        if (!write_atomic(base + ".in", candidates[i].content)) return step();
        run_limits limits;
        limits.cpu_seconds = 30;
        limits.wall_seconds = 90;
        limits.core = core_of(runs, worker);
        process_end valid = run_process({validator}, {base + ".in", "", ""}, limits);
        if (!valid.exited || valid.exit_status != 42) return step();
        if (spec.interactive) {
            fresh_candidate& c = candidates[i];
            write_atomic(base + ".ans", "");
            run_outcome o = run_on_case(runs, spec, original_program, test_case, cap, worker);
            // The small files and the contract files carry a placeholder
            // limit: they get one from what the solver needed. A contract
            // file is made again by its generator with that L as one more
            // argument (the heights stay), so that its line reproduces it.
            if ((!c.generated || c.contract) && o.record.messages_used) {
                const uint64_t limit = message_limit_for(c.content, *o.record.messages_used);
                if (c.generated) {
                    test_declaration line = *c.generated;
                    line.args.push_back(std::to_string(limit));
                    auto regenerated = generate(data, line, base + ".gen", worker);
                    if (!regenerated) return step();
                    c.content = std::move(*regenerated);
                    c.generated = line;
                    c.origin = command_of(line);
                } else {
                    c.content = with_message_limit(c.content, limit);
                }
                // With its limit it may be a case the data holds (a gap's
                // file, added before): then it is no fresh input.
                if (data_inputs.count(c.content)) return step();
                write_atomic(base + ".in", c.content);
                process_end again = run_process({validator}, {base + ".in", "", ""}, limits);
                if (!again.exited || again.exit_status != 42) return step();
                o = run_on_case(runs, spec, original_program, test_case, cap, worker);
            }
            kept[i] = o.record.result == verdict::AC;
            solver_seconds[i] = o.record.wall_seconds;
        } else {
            run_limits solver = limits;
            solver.memory_bytes = spec.memory_mib << 20;
            solver.cpu_seconds = cap;
            solver.wall_seconds = 5 * cap + 5;
            process_end end = run_process({program_path(runs, original_program)}, {base + ".in", base + ".ans", ""}, solver);
            kept[i] = end.exited && end.exit_status == 0 && end.cpu_seconds <= cap;
            solver_seconds[i] = end.wall_seconds;
        }
        step();
    });
    progress_clear(runs.line);
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!kept[i]) {
            // Gone from the folder too: only the inputs the measure uses stay there.
            const std::string base = case_base(runs, spec, fresh_case_name(i));
            std::remove((base + ".in").c_str());
            std::remove((base + ".ans").c_str());
            ++result.fresh_refused;
            continue;
        }
        result.fresh.push_back({fresh_case_name(i), candidates[i].origin, candidates[i].generated,
                                candidates[i].content.size(), candidates[i].content.substr(0, 101), solver_seconds[i],
                                candidates[i].contract, reaches_large_values(spec.slug, candidates[i].content)});
    }
}

} // namespace problemset

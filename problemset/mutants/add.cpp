// `problemset mutants --add`: each gap's distinguishing input written into
// the problem folder as a test, so that the next run kills the mutant. A
// generated input becomes a tests.txt line (its answer is pinned by the next
// `problemset check --accept-answers`, and confirmed by the brute force where
// the input is within its cap); a small input becomes a hand-written case of
// data/secret/, whose .ans must come from a second opinion: the problem's
// brute force, judged against the main solver's answer. An input the brute
// force refuses or answers otherwise is not added, and the note says so.
#include "mutants/mutants.h"

#include "check/judging.h"
#include "model/package_format.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace problemset {

namespace {

int leading_number(const std::string& name) {
    int value = 0;
    size_t i = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) value = value * 10 + (name[i] - '0');
    return i == 0 ? -1 : value;
}

// The next free case number, above every hand-written and generated name.
int next_case_number(const problem_spec& spec) {
    int top = 0;
    for (const auto& name : spec.secret_cases) top = std::max(top, leading_number(name));
    for (const auto& decl : spec.generated) top = std::max(top, leading_number(decl.name));
    return top + 1;
}

std::string padded(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// "m0012 (relational, batch/x.cpp:17: a < b -> a <= b)"
std::string mutant_summary(const mutant_result& r) {
    return mutant_name(r.edit) + " (" + r.edit.op + ", " + r.place + ": " + r.edit.old_text + " -> " + r.edit.new_text + ")";
}

// The brute force's answer to the input, when it gives one the judge takes
// as the main solver's.
std::optional<std::string> brute_force_answer(check_context& context, const problem_spec& spec, const std::string& in,
                                              const std::string& main_answer, std::string& why) {
    std::string brute = program_path(context, spec.slug + "_brute");
    if (!fs::exists(brute)) {
        why = "no brute force " + spec.slug + "_brute to confirm the answer";
        return std::nullopt;
    }
    std::string out = in + ".brute";
    run_limits limits;
    limits.cpu_seconds = 60;
    limits.wall_seconds = 180;
    process_end end = run_process({brute}, {in, out, ""}, limits);
    auto answer = read_whole(out);
    std::remove(out.c_str());
    if (!end.exited || end.exit_status != 0 || !answer) {
        why = "the brute force did not answer (" + describe_end(end) + ")";
        return std::nullopt;
    }
    std::string main_file = in + ".main", brute_file = in + ".brute-answer";
    write_atomic(main_file, main_answer);
    write_atomic(brute_file, *answer);
    bool same = false;
    if (spec.has_output_validator) {
        // The brute force's output judged against the main solver's answer.
        output_judgement j = judge_output(program_path(context, spec.slug + "_output_validator"), in, main_file, brute_file,
                                          in + ".feedback", -1, validator_args_of(spec, "secret"));
        same = j.accepted;
    } else {
        same = compare_tokens(main_answer, *answer).equal;
    }
    std::remove(main_file.c_str());
    std::remove(brute_file.c_str());
    if (!same) why = "the brute force's answer differs from the main solver's: look at it by hand";
    return same ? answer : std::nullopt;
}

} // namespace

void add_gap_tests(check_context& context, const problem_spec& spec, problem_mutants& result) {
    // One case per distinct input, naming every mutant it kills.
    std::map<size_t, std::vector<const mutant_result*>> by_input;
    for (const auto& r : result.mutants)
        if (r.fate == mutant_fate::gap && r.distinguished_by) by_input[*r.distinguished_by].push_back(&r);
    int number = next_case_number(spec);
    std::string fresh_dir = context.options.work_dir + "/mutants/" + spec.slug + "/data/";
    bool generated_added = false;
    for (const auto& [index, gaps] : by_input) {
        const fresh_input& input = result.fresh[index];
        std::string name = padded(number) + "-mutant-" + mutant_name(gaps[0]->edit);
        std::string description = "kills " + mutant_summary(*gaps[0]);
        for (size_t g = 1; g < gaps.size(); ++g) description += (g == 1 ? "; also " : ", ") + mutant_name(gaps[g]->edit);
        if (input.generated) {
            std::ofstream tests(spec.folder + "/tests.txt", std::ios::app);
            tests << name << " " << input.generated->program;
            for (const auto& a : input.generated->args) tests << " " << a;
            tests << "  # " << description << "\n";
            if (!tests.flush()) {
                result.notes.push_back("could not append " + name + " to " + spec.folder + "/tests.txt");
                continue;
            }
            result.notes.push_back("added tests.txt line " + name + " (" + input.origin + ")");
            generated_added = true;
            ++number;
            continue;
        }
        std::string in = fresh_dir + input.name + ".in";
        auto content = read_whole(in);
        std::string answer;
        if (!spec.interactive) {
            std::string why;
            auto confirmed = brute_force_answer(context, spec, in, read_whole(fresh_dir + input.name + ".ans").value_or(""), why);
            if (!confirmed) {
                result.notes.push_back("not added: " + input.name + " (" + input.origin + "): " + why);
                continue;
            }
            answer = *confirmed;
        }
        std::string base = spec.folder + "/data/secret/" + name;
        bool written = content && write_atomic(base + ".in", *content) &&
                       (spec.interactive || write_atomic(base + ".ans", answer)) &&
                       write_atomic(base + ".yaml", "description: " + yaml_quoted(description) + "\n");
        result.notes.push_back(written ? "added data/secret/" + name + ".in (" + input.origin + ")" +
                                             (spec.interactive ? "" : ", its .ans from the brute force")
                                       : "could not write " + base);
        ++number;
    }
    if (generated_added)
        result.notes.push_back("pin the new generated answers after a look: problemset check " + spec.slug +
                               " --accept-answers");
}

} // namespace problemset

// `problemset mutants`: how strong a problem's test data is, measured by
// mutation. Source mutants of the main solver's single file (mutate.h) are
// compiled and run on the problem's data exactly as the check runs a
// submission; a mutant the data does not kill is tried on fresh inputs (the
// problem's generators with other seeds, and every input of the smallest
// sizes). One that answers otherwise there is a gap, with the input that
// shows it; one that never does is presumed equivalent.
// strength = killed / (killed + gaps).
//
// Folder mutants/: `problemset mutants`: the mutation operators (mutate.h),
// coverage, fresh inputs, equal machine code, and adding a gap's input to the
// problem (add.cpp). Built on the check: it prepares data and runs programs
// with the check's steps. It calls model/, run/, report/ and check/.
#pragma once

#include "check/check.h"
#include "check/check_steps.h"
#include "mutants/mutate.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace problemset {

// An input the data does not hold, on which the main solver was run.
struct fresh_input {
    std::string name;        // the test case name under the mutants work folder: "fresh/0042"
    std::string origin;      // "small input 17 of 236", or the generator command line
    std::optional<test_declaration> generated; // the tests.txt line that makes it, when generated
    size_t bytes = 0;
    std::string head;        // its first bytes, for the report
    double seconds = 0;      // how long the solver's run on it took, wall-clock: what a mutant's run may cost
    bool contract = false;   // drawn over the whole input contract by a generator's contract shape
    bool large = false;      // takes the solver past 32 bits (reaches_large_values)
};

// A narrowing (a 64-bit type made 32-bit) that no fresh input told apart is
// presumed equivalent only when some input that reached its edit, a case of
// the data or a fresh one, took the solver past 32 bits (reaches_large_values);
// else it is large_values_unreached: the search had no fair chance, and it is
// counted apart from the presumed equivalents.
enum class mutant_fate { compile_failure, killed, gap, presumed_equivalent, large_values_unreached };

// "compile failure", "killed", "gap", "presumed equivalent",
// "not told apart (no input reached large values there)".
std::string fate_words(mutant_fate fate);

struct mutant_result {
    mutant edit;
    std::string place;       // "batch/triplan/triplan_values.cpp:17", else the export's file and line
    mutant_fate fate = mutant_fate::compile_failure;
    std::string killed_on;   // killed: the test case, and the verdict with its reason
    std::optional<size_t> distinguished_by; // gap: index into problem_mutants::fresh
    std::string difference;  // gap: the verdict on that input and why
    std::string input_file;  // gap: a copy of that input, WORK/mutants/<slug>/gaps/<mutant>.in
    std::string compile_error;
    std::string same_code_as; // compiles to the same machine code as this program ("the solver" or an
                              // earlier mutant): not run, its fate is that program's
    size_t fresh_reaching = 0; // no fresh input told it apart: how many of them reached its edit
};

struct problem_mutants {
    std::string slug;
    std::string solver;          // the submission mutated
    std::string source;          // its single-file export
    size_t all_mutants = 0;      // before sampling
    double time_limit = 0;       // the CPU limit the mutants ran under
    std::vector<mutant_result> mutants;
    std::vector<fresh_input> fresh;
    size_t fresh_refused = 0;    // fresh inputs the input validator rejected, the main solver failed, or
                                 // that proved a case of the data once their limit was set
    size_t runs = 0;             // mutant runs made, on the data and on fresh inputs
    size_t runs_spared = 0;      // runs not made: the input never reaches the mutant's edit
    double seconds = 0;
    std::vector<std::string> errors; // what kept the run from measuring (no export, the solver fails its data)
    std::vector<std::string> notes;  // tests added with --add, and what was not added and why

    size_t count(mutant_fate fate) const;
    // killed / (killed + gaps); unset when there is neither.
    std::optional<double> strength() const;
};

struct mutants_record {
    std::vector<problem_mutants> problems;
    double seconds = 0;
};

// Runs every problem's mutants in turn (the options' jobs in parallel within
// each problem). The test data is prepared by the check's own steps first.
mutants_record run_mutants(const std::vector<problem_spec>& problems, const check_options& options);

// The text printed per problem: the figures, per operator, every gap as
// "file:line: old -> new" with its distinguishing input, the presumed
// equivalents apart.
std::string format_mutants(const problem_mutants& problem);
// The closing table over all problems.
std::string format_mutants_summary(const mutants_record& record);
// The report as one self-contained HTML page: a bar per problem.
std::string mutants_html(const mutants_record& record);

// ---- fresh inputs (fresh.cpp, small_inputs.cpp) ----

// The name of the solver's compiled export among the mutants' programs.
extern const std::string original_program;

// The fresh inputs of a problem into result.fresh (the refused ones
// counted): validated, none equal to a case of DATA_CASES, each with the main
// solver's answer (batch) or a message limit it meets (interactive),
// smallest first. DATA reads the check's programs (generators, validator),
// RUNS the mutants' (the compiled export); CAP is the CPU limit.
void make_fresh_inputs(check_context& data, check_context& runs, const problem_spec& spec,
                       const std::vector<std::string>& data_cases, double cap, problem_mutants& result);


// Whether an input holds an integer outside the signed 32-bit range (below
// -2^31 or above 2^31 - 1): a value that may not survive a 64-bit type
// narrowed to 32 bits.
bool holds_large_number(const std::string& input);

// Whether a problem's input takes its solver to a value outside the signed
// 32-bit range: it holds such a number (holds_large_number), or, for the
// cutting problem, whose numbers all stay below 2^31, one of its test cases
// sums past it: the answer is that sum, which the judge computes from the
// file and no file holds.
bool reaches_large_values(const std::string& slug, const std::string& input);

// Every input of the smallest sizes a problem's contract allows, for the six
// problems of the set; empty for any other slug. About a hundred each.
std::vector<std::string> small_inputs(const std::string& slug);

// ---- what each input reaches (coverage.cpp) ----

enum class line_reach : unsigned char { no_code, not_reached, reached };

// The lines of the solver's export each input reaches, from a coverage build
// of the export.
struct export_coverage {
    std::string source;               // the export, absolute
    std::string gcov;                 // the gcov that reads the builds' counts
    std::vector<std::string> probes;  // one coverage build per worker; empty: none could be built
    std::map<std::string, std::vector<line_reach>> lines_of; // test case -> reach of each line (index: line number)
};

// The coverage builds of SOURCE into the runs' bin folder.
export_coverage build_coverage_probes(check_context& runs, const std::string& source);

// Runs the coverage build on each input and records the lines it reaches.
// An input it is not accepted on stays unknown.
void measure_coverage(check_context& runs, const problem_spec& spec, const std::vector<std::string>& inputs,
                      export_coverage& coverage);

// True when the mutant cannot behave otherwise than the solver on INPUT: the
// solver never reaches the code of the lines the edit touches there. False
// whenever that is not known.
bool unreached(const export_coverage& coverage, const std::string& source, const mutant& m, const std::string& input);

// ---- the tests that close the gaps (add.cpp) ----

// Writes each gap's distinguishing input into the problem folder: a
// generated one as a tests.txt line, a small one as a hand-written case of
// data/secret/ whose answer comes from the problem's brute force. One case
// per distinct input, its description naming the mutants it kills.
void add_gap_tests(check_context& context, const problem_spec& spec, problem_mutants& result);

} // namespace problemset

// What `problemset check` found, as plain records: filled in by the check,
// read by the text table and the HTML report. Nothing here runs anything.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace problemset {

// The verdict vocabulary of the package format.
enum class verdict { AC, WA, TLE, RTE };

// "AC", "WA", "TLE", "RTE".
std::string verdict_word(verdict v);

// Whether the verdict is in the list.
bool contains(const std::vector<verdict>& list, verdict v);

// One submission on one test case.
struct run_record {
    std::string test_case;   // "sample/01-example", "secret/12-random-large"
    verdict result = verdict::AC;
    double cpu_seconds = 0;  // the submission's own CPU time (user + system)
    double wall_seconds = 0;
    // Interactive problems: the most messages any test case of the file used,
    // and the per-case limit L (from the judge's message).
    std::optional<uint64_t> messages_used;
    std::optional<uint64_t> message_limit;
    std::string reason;      // why it is not AC (first line of the judge's message, "exit status 1", ...)
    // The output validator failed on this run (neither 42 nor 43, or a pass
    // too many): the run has no verdict. `result` then says only what the
    // submission's own end was (WA for a clean exit, else RTE), and no
    // expectation is held on it.
    bool judge_error = false;
};

// permitted / required / message of submissions.yaml; empty lists mean unset.
struct expectation {
    std::vector<verdict> permitted;
    std::vector<verdict> required;
    std::string message;
    std::string comment;     // the reason given beside it in the YAML file
};

struct submission_record {
    std::string program;     // program name, as in build/bin
    expectation expected;
    std::vector<run_record> runs; // one per test case, in the problem's test-case order
    bool held = false;       // every rule of the expectation held
    std::string failure;     // which rule did not hold, and on which test case
    std::string language;    // a package's submission: its language's name ("Python 3"); "" for ours
    // Set when the submission was not run at all, and why ("Kotlin:
    // /usr/bin/kotlinc is not installed", "does not compile"): it is then
    // neither held nor failed, and the problem is not checked in full.
    std::string not_run;
};

// One input validator run on one input file.
struct validation_record {
    std::string input;       // "secret/03-edge", "invalid_input/leading-zero"
    bool should_be_valid = true;
    bool passed = false;     // the validator agreed
    std::string detail;      // the validator's stderr line when it rejected
};

// One generated test file.
struct generation_record {
    std::string test_case;   // "secret/20-random"
    std::string command;     // "tilecheck_gen random 1000 7"
    bool regenerated = false;// false: taken from the cache
    bool passed = true;      // ran, twice the same bytes
    std::string detail;
};

// Where a test case's answer gets its trust from: a person wrote or read it
// (samples, hand-written secret cases), a brute force of its own finished
// with the same answer, or only the pinned digest of what the main solver
// wrote before. The interactive problem's answers are the heights of the
// input itself, which its output validator judges from.
enum class answer_trust { by_hand, brute_force, pinned_only, from_input, unproven };

// "by hand", "confirmed by brute force", "pinned only", "from the input", "unproven".
std::string trust_words(answer_trust trust);

struct answer_record {
    std::string test_case;
    answer_trust trust = answer_trust::unproven;
    std::string confirmed_by; // the brute force, when it confirmed the answer
};

struct time_limit_record {
    std::optional<double> limit; // seconds; unset when none exists
    double slowest_accepted = 0; // T_ac: slowest CPU time of submissions that may not TLE
    std::string slowest_accepted_by; // "program on test case"
    std::optional<double> fastest_required_tle; // T_tle; unset when no submission must TLE
    std::string fastest_required_tle_by;
    double ac_to_time_limit = 2.0;
    double time_limit_to_tle = 1.5;
    double resolution = 1.0;
    std::string error;       // "no time limit satisfies ..." when none exists
    bool stated = false;     // problem.yaml states the limit: verified, not inferred
};

struct problem_record {
    std::string slug;        // folder name under problems/
    std::string name;        // name of problem.yaml
    bool interactive = false;
    uint64_t memory_mib = 0;
    std::vector<std::string> test_cases;   // run order
    std::vector<generation_record> generated;
    std::vector<validation_record> validations;
    std::vector<submission_record> submissions;
    time_limit_record time_limit;
    // Seconds of wall time spent, for the report.
    double generation_seconds = 0;
    double validation_seconds = 0;
    double run_seconds = 0;
    std::vector<answer_record> answers;    // one per test case, in run order (empty: not known)
    std::vector<std::string> errors; // anything else that failed (an .ans that could not be made, ...)
    std::vector<std::string> notes;  // what the check did besides, that a setter should know (pins rewritten)
    // A package read from its sources: what verifiers warn about (shown, not
    // failing the check), what could not run here (the check is then not
    // complete), and why the check could not take the package at all.
    std::vector<std::string> warnings;
    std::vector<std::string> not_run;
    std::vector<std::string> refusals;
    bool passed = false;     // every validation passed, every expectation held, a limit exists
};

struct check_record {
    std::vector<problem_record> problems;
    double seconds = 0;      // wall time of the whole check
    bool passed = false;
};

// The text the check prints, per problem: the invocation table (submissions by
// test cases), the inferred limit and the problem's summary line.
std::string format_problem(const problem_record& problem);
// The closing summary over all problems.
std::string format_summary(const check_record& check);
// The whole report as one self-contained HTML page (no network assets).
// statement_pages: each problem's statement page by slug, as a link from the
// report's folder; the problem's name links it where there is one.
std::string html_report(const check_record& check, const std::map<std::string, std::string>& statement_pages = {});

} // namespace problemset

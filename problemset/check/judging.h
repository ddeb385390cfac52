// Deciding AC or WA from a finished run's output (the default comparison, or
// an output validator run on the output file), and reading what a judge wrote
// in its judgemessage.txt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace problemset {

// The default comparison: both split on white space, compared token by token,
// case-insensitively. message says where they first differ.
struct comparison {
    bool equal = false;
    std::string message;
};
comparison compare_tokens(std::string_view expected, std::string_view output);

// What a judge message tells about message counts: lines of the form
// "case K: VERDICT WORDS, M of L messages..." as the local judge prints them.
// used/limit come from the line with the largest M; first_rejected is the
// first such line whose verdict is not "accepted" (else the first non-empty
// line of a message in any other form).
struct message_summary {
    std::optional<uint64_t> used;
    std::optional<uint64_t> limit;
    std::string first_rejected;
};
message_summary summarize_judge_message(std::string_view text);

// Judges the output file `out` against in/ans with the output validator
// program (empty: the default comparison), told ARGS after its three usual
// arguments. scratch is a folder for the validator's feedback.
struct output_judgement {
    bool accepted = false;
    std::string detail;      // the judge message's first line, or the fault
    bool judge_fault = false;// the validator did not exit with 42 or 43
};
output_judgement judge_output(const std::string& validator, const std::string& in, const std::string& ans,
                              const std::string& out, const std::string& scratch, int core,
                              const std::vector<std::string>& args = {});
// The same with a validator started by COMMAND (its words, absolute paths;
// empty: the default validator) in DIRECTORY, under CPU_SECONDS.
output_judgement judge_output(const std::vector<std::string>& validator, const std::string& directory,
                              double cpu_seconds, const std::string& in, const std::string& ans, const std::string& out,
                              const std::string& scratch, int core, const std::vector<std::string>& args);

} // namespace problemset

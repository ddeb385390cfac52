/*
 * Turns a finished run's output into a verdict with one line of detail, and condenses a judge's
 * message into its message counts and the line that explains a rejection. Both judge_output
 * overloads end in the one that takes a command: an empty command compares inside this process,
 * any other is run as a program and judged by its exit status. A judge that fails is reported
 * through judge_fault, with accepted left false, so callers must look at judge_fault before
 * reading a rejection as a wrong answer. The summary works on text alone and touches no files.
 */
#include "check/judging.h"

#include "check/default_validator.h"
#include "model/files.h"
#include "run/process.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace problemset {

namespace {

// Advances at past the digits it reads, so the caller goes on from there; when it returns nothing,
// at may still have moved. No digit at all is a failure, not zero.
std::optional<uint64_t> number_at(std::string_view text, size_t& at) {
    size_t start = at;
    uint64_t value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        // Nineteen digits reach at most 9999999999999999999, which still fits in 64 bits, so the
        // multiplication below cannot overflow; a twentieth digit gives up.
        if (at - start >= 19) return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(text[at] - '0');
        ++at;
    }
    if (at == start) return std::nullopt;
    return value;
}

} // namespace

// The default output validator with none of its arguments.
comparison compare_tokens(std::string_view expected, std::string_view output) {
    default_judgement judgement = default_output_validator(expected, output, {});
    return {judgement.accepted, judgement.message};
}

message_summary summarize_judge_message(std::string_view text) {
    message_summary summary;
    std::string first_line;
    std::string overall_rejected;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first_line.empty() && !line.empty()) first_line = line;
        if (line.rfind("overall: rejected", 0) == 0) overall_rejected = line;
        if (line.rfind("case ", 0) != 0) continue;
        size_t colon = line.find(": ");
        // The search starts at the colon, so a comma in the case's own name is not taken for the
        // end of the verdict.
        size_t comma = line.find(", ", colon == std::string_view::npos ? 0 : colon);
        if (colon == std::string_view::npos || comma == std::string_view::npos) continue;
        // In "case 3: wrong answer, 12 of 40 messages" the colon is at 6 and the comma at 20, so
        // 12 characters from 8 give "wrong answer"; used is then 12 and limit 40.
        std::string_view verdict_words = line.substr(colon + 2, comma - colon - 2);
        size_t p = comma + 2;
        auto used = number_at(line, p);
        if (!used || line.substr(p, 4) != " of ") continue;
        p += 4;
        auto limit = number_at(line, p);
        if (!limit || line.substr(p, 9) != " messages") continue;
        // The limit moves together with its count, so the pair comes from one line; on a tie the
        // earlier line stays.
        if (!summary.used || *used > *summary.used) {
            summary.used = used;
            summary.limit = limit;
        }
        if (summary.first_rejected.empty() && verdict_words != "accepted") summary.first_rejected = line;
    }
    // Every case accepted and still rejected (output after the last
    // verdict): the overall line says why.
    if (summary.first_rejected.empty()) summary.first_rejected = overall_rejected;
    if (summary.first_rejected.empty() && !summary.used) summary.first_rejected = first_line;
    return summary;
}

output_judgement judge_output(const std::string& validator, const std::string& in, const std::string& ans,
                              const std::string& out, const std::string& scratch, int core,
                              const std::vector<std::string>& args) {
    // An empty name must become an empty command: a vector holding one empty string is not empty
    // and would be run as a program.
    if (validator.empty()) return judge_output({}, "", 60, in, ans, out, scratch, core, args);
    return judge_output(std::vector<std::string>{validator}, "", 60, in, ans, out, scratch, core, args);
}

output_judgement judge_output(const std::vector<std::string>& validator, const std::string& directory,
                              double cpu_seconds, const std::string& in, const std::string& ans, const std::string& out,
                              const std::string& scratch, int core, const std::vector<std::string>& args) {
    output_judgement result;
    if (validator.empty()) {
        default_validator_flags flags;
        std::string why;
        if (!parse_default_validator_args(args, flags, why)) {
            result.judge_fault = true;
            result.detail = "default output validator: " + why;
            return result;
        }
        // A file that cannot be read is compared as empty text.
        default_judgement judgement =
            default_output_validator(read_whole(ans).value_or(""), read_whole(out).value_or(""), flags);
        result.accepted = judgement.accepted;
        result.detail = judgement.message;
        return result;
    }
    std::error_code ec;
    // Clearing the folder keeps a judgemessage.txt of an earlier run from being read as this
    // one's.
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch);
    std::string feedback = scratch + "/";
    run_limits limits;
    limits.cpu_seconds = cpu_seconds;
    limits.wall_seconds = 2 * cpu_seconds;
    limits.core = core;
    limits.directory = directory;
    std::vector<std::string> command = validator;
    command.insert(command.end(), {in, ans, feedback});
    command.insert(command.end(), args.begin(), args.end());
    process_end end = run_process(command, {out, "", scratch + "/validator.err"}, limits);
    std::string message = read_whole(feedback + "judgemessage.txt").value_or("");
    message = message.substr(0, message.find('\n'));
    // Only these two statuses are verdicts; a signal, a timeout or any other status is the judge's
    // fault.
    if (end.exited && (end.exit_status == 42 || end.exit_status == 43)) {
        result.accepted = end.exit_status == 42;
        result.detail = message;
    } else {
        result.judge_fault = true;
        result.detail = "output validator " + describe_end(end) + " (42 or 43 expected)";
    }
    return result;
}

} // namespace problemset

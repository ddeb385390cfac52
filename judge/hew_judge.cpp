// hew_judge: plays a test file of the cutting problem against one solver and
// prints a line per test case and an overall verdict.
//
//   hew_judge [options] TESTFILE -- SOLVER [ARGS...]
//
// Exit status: 0 when every case was accepted and the solver exited with 0,
// 1 otherwise, 2 for a usage error or a bad test file (nothing is run then).
#include "core_pin.h"
#include "judge.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

const char* usage_text =
    "usage: hew_judge [options] TESTFILE -- SOLVER [ARGS...]\n"
    "\n"
    "Plays every test case of TESTFILE against SOLVER and prints one line per\n"
    "case and an overall verdict.\n"
    "\n"
    "options:\n"
    "  --limit N          messages (count queries and cuts) per test case;\n"
    "                     default: the file's param_a, which is also sent as L\n"
    "  --time SECONDS     wall-time limit for the whole run (default 10)\n"
    "  --cpu SECONDS      CPU-time limit of the solver (default none)\n"
    "  --memory MIB       address-space limit of the solver in MiB (default none)\n"
    "  --refused WORD     reply to a cut the item is too low for (default NO)\n"
    "  --accepted WORD    verdict of a right answer, also the reply to a granted\n"
    "                     cut unless --granted is given (default OK)\n"
    "  --granted WORD     reply to a granted cut\n"
    "  --rejected WORD    verdict of a wrong answer (default -1, which ends the run)\n"
    "  --stop-at K        reply \"-1\" to the K-th message of the run (answers\n"
    "                     included) and end the run there\n"
    "  --header \"LINE\"    send LINE as the header instead of \"T n h L\"\n"
    "  --transcript FILE  write the whole exchange to FILE\n"
    "  --no-pin           let the judge and the solver run on any core (by\n"
    "                     default both stay on the core the judge starts on)\n"
    "  --help             show this text\n"
    "\n"
    "exit status: 0 all cases accepted and the solver exited with 0; 1 otherwise;\n"
    "2 usage error or bad test file (nothing run)\n";

// Returns the exit status, so that main can report and leave in one statement. The text goes to
// standard error, apart from the report on standard output.
int usage_error(const std::string& message) {
    std::cerr << "hew_judge: " << message << "\n" << usage_text;
    return 2;
}

// Takes decimal digits alone: a sign, a space or an empty text is refused. On failure value may
// hold the digits read so far.
bool parse_count(const char* text, uint64_t& value) {
    if (*text == '\0') return false;
    value = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') return false;
        uint64_t digit = static_cast<uint64_t>(*p - '0');
        // Tests for overflow before multiplying. With 1844674407370955161 read so far, a next
        // digit of 5 gives exactly UINT64_MAX and passes, while a 6 is refused.
        if (value > (UINT64_MAX - digit) / 10) return false;
        value = value * 10 + digit;
    }
    return true;
}

bool parse_seconds(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    // The first test refuses a text with no number, the second one with a tail, such as "10s". The
    // range also shuts out NaN, which fails every comparison, and infinity, which strtod accepts.
    return end != text && *end == '\0' && value > 0 && value < 1e7;
}

// A reply word must stay one word on the wire.
bool is_word(const std::string& w) {
    if (w.empty()) return false;
    for (char c : w) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return false;
    }
    return true;
}

} // namespace

// Everything that can end in status 2 is checked before run_judge is called: the arguments, the
// test file, then the transcript path.
int main(int argc, char** argv) {
    judge::judge_options options;
    std::string test_path;
    std::vector<std::string> solver;
    bool pin = true;

    int k = 1;
    for (; k < argc; ++k) {
        std::string arg = argv[k];
        if (arg == "--") {
            // Steps over the "--" so that k stands at the solver's name. What follows is left
            // unread here, so the solver may have options spelled like ours.
            ++k;
            break;
        }
        if (arg == "--help") {
            std::cout << usage_text;
            return 0;
        }
        if (arg == "--no-pin") {
            pin = false;
            continue;
        }
        // Options without a value were dealt with above, so whatever else begins with two dashes
        // takes the next argument, even one that starts with a dash itself, as in "--rejected -1".
        // An unknown option in last place is therefore reported as lacking a value.
        if (arg.rfind("--", 0) == 0) {
            if (k + 1 >= argc) return usage_error(arg + " needs a value");
            const char* value = argv[++k];
            uint64_t number = 0;
            if (arg == "--limit") {
                // Zero is a real limit here, different from leaving the option out, which falls
                // back to param_a.
                if (!parse_count(value, number)) return usage_error("--limit needs a non-negative integer");
                options.message_limit = number;
            } else if (arg == "--time") {
                if (!parse_seconds(value, options.wall_seconds)) return usage_error("--time needs a positive number of seconds");
            } else if (arg == "--cpu") {
                double seconds = 0;
                if (!parse_seconds(value, seconds)) return usage_error("--cpu needs a positive number of seconds");
                options.cpu_seconds = seconds;
            } else if (arg == "--memory") {
                // The cap of 2^40 MiB keeps the shift below within 64 bits: it gives at most 2^60
                // bytes. 256 MiB becomes 268,435,456.
                if (!parse_count(value, number) || number == 0 || number > (uint64_t{1} << 40))
                    return usage_error("--memory needs a positive number of MiB");
                options.memory_bytes = number << 20;
            } else if (arg == "--stop-at") {
                // Messages are counted from 1, so 0 would name none of them.
                if (!parse_count(value, number) || number == 0) return usage_error("--stop-at needs a positive integer");
                options.stop_at_message = number;
            } else if (arg == "--refused" || arg == "--accepted" || arg == "--rejected" || arg == "--granted") {
                if (!is_word(value)) return usage_error(arg + " needs one word without white space");
                if (arg == "--refused") options.refused_word = value;
                if (arg == "--accepted") options.accepted_word = value;
                if (arg == "--rejected") options.rejected_word = value;
                if (arg == "--granted") options.granted_word = value;
            } else if (arg == "--header") {
                // A line feed inside would reach the solver as two lines and shift all it reads
                // afterwards. Spaces are fine, as a header has several fields.
                if (std::strchr(value, '\n')) return usage_error("--header must be a single line");
                options.raw_header = value;
            } else if (arg == "--transcript") {
                options.transcript_path = value;
            } else {
                return usage_error("unknown option " + arg);
            }
            continue;
        }
        // Also catches a forgotten "--", where the solver's name arrives as a second file.
        if (!test_path.empty()) return usage_error("one test file only, then -- and the solver");
        test_path = arg;
    }
    // Without a "--" the loop above ended with k at argc, so solver stays empty and is refused
    // below.
    for (; k < argc; ++k) solver.push_back(argv[k]);

    if (test_path.empty()) return usage_error("no test file");
    if (solver.empty()) return usage_error("no solver after --");

    std::string error;
    auto file = judge::load_test_file(test_path, error);
    if (!file) {
        std::cerr << "hew_judge: " << error << "\n";
        return 2;
    }
    // Opening the file creates or empties it, so an earlier transcript at that path is lost even
    // if the run then fails. Trying it now reports a bad path before any time is spent on the run.
    if (!options.transcript_path.empty() && !std::ofstream(options.transcript_path)) {
        std::cerr << "hew_judge: cannot write the transcript to " << options.transcript_path << "\n";
        return 2;
    }

    // Pinned before the solver starts, so that it inherits the core: a
    // message then costs a context switch rather than a wake-up across cores.
    if (pin) {
        std::string pin_error;
        // A failed pin costs speed, not correctness, so it is just a warning.
        if (judge::pin_to_current_core(pin_error) < 0) std::cerr << "hew_judge: " << pin_error << ", running unpinned\n";
    }
    // The exchange is kept only to be written out; the printed report does not use it.
    options.keep_transcript = false;
    judge::run_report report = judge::run_judge(*file, solver, options);
    std::cout << judge::format_report(report);
    // passed() asks for more than accepted cases: a solver that answers everything correctly but
    // exits with 3 still gives status 1.
    return report.passed() ? 0 : 1;
}

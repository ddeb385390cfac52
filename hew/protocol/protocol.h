// The wire protocol of the cutting problem, as every cutting solver speaks it,
// and the loop over test cases that they all share.
//
// A solver sends one line, flushes, and reads exactly one reply before it
// sends anything else. Items are numbered from 1 on the wire.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace hew {

// What the judge's reply to a cut means, classified by its first character.
enum class cut_result { done, refused, stop };

// The run header, read once before the first test case.
struct header {
    uint32_t T = 0; // test cases
    uint32_t n = 0; // items per test case
    uint32_t h = 0; // bound on every height
    uint32_t L = 0; // the judge's fourth number; only the adaptive selection reads it
};

// A count reply of "-1", read as an unsigned 32-bit number.
inline constexpr uint32_t stop_signal = 4294967295u;

// Standard streams unsynchronised and untied: every flush is explicit.
void setup_streams();

header read_header();

// Ends the process at once with the given status, sending nothing more.
[[noreturn]] void end_run(int status);

// Reads one white-space delimited word of a reply. A judge that has gone away
// (end of input) ends the run with status 1: there is nobody left to answer.
std::string read_word();

// "? i": the number of items at least as high as item i, or stop_signal.
uint32_t ask_count(uint32_t item);

// ask_count that ends the run with status 0 on the stop signal.
uint32_t count_or_stop(uint32_t item);

// "- i x": lower item i by x if it is at least x high.
cut_result cut(uint32_t item, uint32_t amount);

// cut that ends the run with status 0 on the stop signal; true when accepted.
bool cut_or_stop(uint32_t item, uint32_t amount);

// "! s": true when the verdict is accepted (begins with 'O').
bool answer(uint64_t sum);

// One test case of a strategy: its messages, returning the sum to answer.
using case_solver = std::function<uint64_t()>;

// Runs T test cases: each is solved, answered and judged; a rejected verdict
// ends the run with rejected_status. After the last accepted verdict the run
// ends with status 0.
[[noreturn]] void run_cases(uint32_t T, const case_solver& solve_case, int rejected_status);

} // namespace hew

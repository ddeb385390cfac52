/*
 * Carries the solvers' side of the exchange over standard input and output. ask_count and cut pass
 * a stop signal back to their caller, while count_or_stop and cut_or_stop end the process on it,
 * so strategy code after them deals only with real replies. read_header has to come first, since
 * its T drives run_cases, which then never returns.
 */
#include "protocol.h"

#include <cstdlib>
#include <iostream>

namespace hew {

void setup_streams() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
}

header read_header() {
    header hd;
    // On empty input the fields keep their zeros, and run_cases with T = 0 ends at once with
    // status 0.
    std::cin >> hd.T >> hd.n >> hd.h >> hd.L;
    return hd;
}

void end_run(int status) {
    std::cout.flush();
    std::exit(status);
}

std::string read_word() {
    std::string word;
    if (!(std::cin >> word)) end_run(1);
    return word;
}

uint32_t ask_count(uint32_t item) {
    std::cout << "? " << item << '\n';
    std::cout.flush();
    uint32_t count = 0;
    if (!(std::cin >> count)) {
        // A number too large for 32 bits reads as all bits set, which is the
        // stop signal anyway; a missing or non-numeric reply means the judge
        // is gone.
        if (count != stop_signal) end_run(1);
        // The overflow left the stream in a failed state, in which every later read would fail
        // too.
        std::cin.clear();
    }
    return count;
}

uint32_t count_or_stop(uint32_t item) {
    uint32_t count = ask_count(item);
    if (count == stop_signal) end_run(0);
    return count;
}

cut_result cut(uint32_t item, uint32_t amount) {
    std::cout << "- " << item << ' ' << amount << '\n';
    std::cout.flush();
    std::string reply = read_word();
    // read_word returns at least one character, so index 0 exists.
    if (reply[0] == 'O') return cut_result::done;
    if (reply[0] == '-') return cut_result::stop;
    return cut_result::refused;
}

bool cut_or_stop(uint32_t item, uint32_t amount) {
    cut_result r = cut(item, amount);
    if (r == cut_result::stop) end_run(0);
    return r == cut_result::done;
}

bool answer(uint64_t sum) {
    std::cout << "! " << sum << '\n';
    std::cout.flush();
    return read_word()[0] == 'O';
}

void run_cases(uint32_t T, const case_solver& solve_case, int rejected_status) {
    for (uint32_t t = 0; t < T; ++t) {
        if (!answer(solve_case())) end_run(rejected_status);
    }
    end_run(0);
}

} // namespace hew

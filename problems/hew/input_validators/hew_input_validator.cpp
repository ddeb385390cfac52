// Input validator of the cutting problem: a test file as the judge reads it,
// under the strict layout, and within the bounds the statement promises.
//
//   hew_input_validator < test_file
//
// Exit status 42 when valid, 43 when not, with the line and the field on
// standard error. The layout (and every height within 0..h) is the judge's
// own strict reading, so that a file the validator passes is one the judge
// plays exactly as written; the bounds are checked here.
#include "judge.h"

#include <cstdint>
#include <iostream>
#include <iterator>
#include <string>

namespace {

constexpr int valid_status = 42;
constexpr int invalid_status = 43;

// The bounds. n + 2h stays below 2^31 and h below 2^30, so every solver's
// pricing and its doubling of powers of two fit in 32 bits.
constexpr int64_t max_cases = 5;             // T
constexpr int64_t max_items = 5000;          // n, at least 1
constexpr int64_t max_height = 1000000000;   // h, at least 0
constexpr int64_t max_limit = 1000000000;    // L = param_a, at least 1
constexpr int64_t max_param_b = 1000000000;  // param_b, at least 0; only the generators' seed reads it

// "" when lo <= value <= hi, else "line L, FIELD: WHAT".
std::string outside(int line, const char* field, int64_t value, int64_t lo, int64_t hi) {
    if (value >= lo && value <= hi) return "";
    return "line " + std::to_string(line) + ", " + field + ": " + std::to_string(value) + " is outside " +
           std::to_string(lo) + ".." + std::to_string(hi);
}

// The first bound that does not hold, in file order, or "".
std::string contract_fault(const judge::test_file& file) {
    for (const std::string& fault : {outside(1, "T", file.T, 1, max_cases),
                                     outside(2, "n", file.n, 1, max_items),
                                     outside(2, "h", file.h, 0, max_height),
                                     outside(2, "param_a", file.param_a, 1, max_limit),
                                     outside(3, "param_b", file.param_b, 0, max_param_b)}) {
        if (!fault.empty()) return fault;
    }
    return "";
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    const std::string text(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>{});
    std::string error;
    const auto file = judge::parse_test_file_strict(text, error);
    if (!file) {
        std::cerr << error << '\n';
        return invalid_status;
    }
    error = contract_fault(*file);
    if (!error.empty()) {
        std::cerr << error << '\n';
        return invalid_status;
    }
    return valid_status;
}

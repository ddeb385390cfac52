// One input of the numeric problem and the quantities derived from it.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

namespace rangeseek {

inline constexpr std::int64_t no_split_tried = 2000000000001999872LL; // 0x1BC16D674EE68400

struct numeric_case {
    std::int64_t n = 0;
    bool same = false;        // a = b: the answer is n / 2
    // |a - b| beyond INT64_MAX (positions far outside [1, n], of opposite
    // signs): k does not fit the signed arithmetic the solvers use.
    bool wide = false;
    std::uint64_t distance = 0; // |a - b|, exact in every case
    std::int64_t k = 0;         // |a - b| when not wide
    // n - k - 1 when n >= 1; otherwise -1, since then n - k < 1 whatever k
    // is and only the sign of o is ever looked at.
    std::int64_t o = 0;
};

// Reads n, a and b (a token that cannot be read counts as 0) and derives k, o.
numeric_case read_case(std::istream& in);

// What a solver computes for two distinct positions.
using split_answer_fn = std::int64_t (*)(const numeric_case& c);

// The whole of one run, as every solver does it: reads the input, writes
// n / 2 when a = b and otherwise what split_answer gives, then a line feed.
void answer_case(std::istream& in, std::ostream& out, split_answer_fn split_answer);

} // namespace rangeseek

// Work bounds per input for the programs whose running time is set by the
// numbers they read rather than by the length of the input. An input past its
// bound is left out (the target returns -1, so it never enters the corpus):
// a slow run of an out-of-contract size is not a fault, an endless one is.
// Each bound reads the input with the program's own reading code, or with
// the same stream extractions.
#pragma once

#include "numeric_case.h"
#include "read_input.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace fuzz {

inline bool no_bound(std::string_view) { return true; }

// tilecheck: q answers are written even when the input has run out, so q is
// bounded by the contract's 10^5. The other loops end with the input.
inline bool tilecheck_bound(std::string_view input) {
    std::istringstream in{std::string(input)};
    const std::int32_t n = tilecheck::read_count(in);
    const std::int32_t m = tilecheck::read_count(in);
    std::string buf;
    for (std::int32_t i = 0; i < n && in; ++i) tilecheck::read_token(in, buf);
    for (std::int32_t i = 0; i < m && in; ++i) tilecheck::read_count(in);
    return tilecheck::read_count(in) <= 100'000;
}

// rangeseek: the references scan every split. rangeseek_3 tries k splits per
// search step, rangeseek_2 k (o + 1) pairs in all.
inline bool rangeseek_1_bound(std::string_view) { return true; }

inline bool rangeseek_3_bound(std::string_view input) {
    std::istringstream in{std::string(input)};
    const rangeseek::numeric_case c = rangeseek::read_case(in);
    return c.same || c.wide || c.n <= 0 || c.k <= 20'000;
}

inline bool rangeseek_2_bound(std::string_view input) {
    std::istringstream in{std::string(input)};
    const rangeseek::numeric_case c = rangeseek::read_case(in);
    if (c.same || c.wide || c.o < 0) return true;
    return c.k <= 2'000 && c.o <= 2'000;
}

// wheelrank: n is read first and sizes a table of 264 bytes a word, filled
// whether or not the words are there.
inline bool wheelrank_bound(std::string_view input) {
    std::istringstream in{std::string(input)};
    std::uint32_t n = 0;
    in >> n;
    return n <= 5'000;
}

} // namespace fuzz

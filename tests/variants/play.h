// Playing a cutting solver against the local judge on heights given in code,
// and reading back what the solver sent.
#pragma once

#include "judge.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace variants_test {

// Generous enough that no solver here meets it on the scenarios of the tests;
// the message counts are checked against their own bounds instead.
inline constexpr int64_t wide_limit = 10'000'000;

// Plays the test cases (one row of n heights each) against the named
// deliverable of build/bin.
judge::run_report play(const std::string& solver, uint32_t n, uint32_t h,
                       const std::vector<std::vector<uint32_t>>& cases,
                       const judge::judge_options& options = {});

// The lines the solver sent, in order, without the transcript's "> " mark.
std::vector<std::string> sent_lines(const judge::run_report& report);

// Whether any line the solver sent is a cut of 0.
bool has_zero_cut(const judge::run_report& report);

// n heights drawn uniformly from lo..hi.
std::vector<uint32_t> random_heights(std::mt19937& rng, uint32_t n, uint32_t lo, uint32_t hi);

} // namespace variants_test

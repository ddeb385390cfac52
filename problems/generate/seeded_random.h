// What every generator of the problem set draws from. A test file must be a
// pure function of its generator's command line on any machine, so the
// engine is seeded from the exact text of the arguments and its raw 64-bit
// draws are mapped to ranges here, never by a library distribution (whose
// results differ between library versions).
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace seeded {

using engine = std::mt19937_64;

// FNV-1a over every argument's bytes (argv[1] on), with a separator after
// each, so that "1 23" and "12 3" seed differently.
engine from_arguments(int argc, char** argv);

// Uniform in lo..hi (lo <= hi, any 64-bit range) by rejection, so no value
// is favoured.
int64_t draw(engine& rng, int64_t lo, int64_t hi);

// Log-uniform in lo..hi (lo <= hi, any 64-bit range), so that small and
// huge values are equally likely to turn up: 10^3, 10^9 and 10^18 all come
// out of 1..10^18, where a uniform draw is almost never below 10^17. For a
// range of positive numbers: a bit length uniform between those of lo and
// hi, then a value of that bit length uniform within lo..hi. When the range
// holds 0 or negative numbers: 0 one time in sixteen (when the range holds
// it), otherwise a sign, each side with probability 1/2 when both exist, then
// the magnitude log-uniform over that side.
int64_t draw_log_uniform(engine& rng, int64_t lo, int64_t hi);

// One of count choices (count >= 1): draw(rng, 0, count - 1).
size_t pick(engine& rng, size_t count);

// A whole decimal argument in lo..hi, or nothing when the text is anything else.
std::optional<int64_t> parse_argument(const char* text, int64_t lo, int64_t hi);

} // namespace seeded

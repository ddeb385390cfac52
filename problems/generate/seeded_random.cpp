#include "seeded_random.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>

namespace seeded {

namespace {

int bit_length(uint64_t v) { return 64 - std::countl_zero(v); }

// 0 - v in unsigned arithmetic: the magnitude of a negative v, 2^63 for the
// smallest one, which no signed type holds.
uint64_t magnitude_of_negative(int64_t v) { return 0 - static_cast<uint64_t>(v); }

// Log-uniform over the magnitudes lo..hi (1 <= lo <= hi <= 2^63). The range
// goes through draw as int64_t bits: draw forms its span and its result in
// unsigned arithmetic, so 2^63 (INT64_MIN's bits) comes back as drawn.
uint64_t draw_magnitude(engine& rng, uint64_t lo, uint64_t hi) {
    const int bits = static_cast<int>(draw(rng, bit_length(lo), bit_length(hi)));
    const uint64_t shortest = uint64_t{1} << (bits - 1);
    const uint64_t longest = shortest - 1 + shortest; // all ones, without overflow at 64 bits
    const uint64_t from = std::max(lo, shortest), to = std::min(hi, longest);
    return static_cast<uint64_t>(draw(rng, static_cast<int64_t>(from), static_cast<int64_t>(to)));
}

} // namespace

engine from_arguments(int argc, char** argv) {
    uint64_t h = 14695981039346656037ull;
    for (int i = 1; i < argc; ++i) {
        for (const char* p = argv[i]; *p != '\0'; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
        h = (h ^ 0xffu) * 1099511628211ull;
    }
    return engine(h);
}

int64_t draw(engine& rng, int64_t lo, int64_t hi) {
    // The span is formed in unsigned arithmetic: hi - lo may not fit a signed
    // 64-bit value, and the whole 64-bit range gives a span of 0 (every draw is fine).
    const uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1;
    if (span == 0) return static_cast<int64_t>(rng());
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v = rng();
    while (v >= limit) v = rng();
    return static_cast<int64_t>(static_cast<uint64_t>(lo) + v % span);
}

int64_t draw_log_uniform(engine& rng, int64_t lo, int64_t hi) {
    if (lo > 0) return static_cast<int64_t>(draw_magnitude(rng, static_cast<uint64_t>(lo), static_cast<uint64_t>(hi)));
    if (hi < 0) {
        return static_cast<int64_t>(0 - draw_magnitude(rng, magnitude_of_negative(hi), magnitude_of_negative(lo)));
    }
    const bool negatives = lo < 0, positives = hi > 0;
    if ((!negatives && !positives) || draw(rng, 0, 15) == 0) return 0;
    if (negatives && (!positives || draw(rng, 0, 1) == 0)) {
        return static_cast<int64_t>(0 - draw_magnitude(rng, 1, magnitude_of_negative(lo)));
    }
    return static_cast<int64_t>(draw_magnitude(rng, 1, static_cast<uint64_t>(hi)));
}

size_t pick(engine& rng, size_t count) {
    return static_cast<size_t>(draw(rng, 0, static_cast<int64_t>(count) - 1));
}

std::optional<int64_t> parse_argument(const char* text, int64_t lo, int64_t hi) {
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || value < lo || value > hi) return std::nullopt;
    return value;
}

} // namespace seeded

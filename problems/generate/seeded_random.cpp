#include "seeded_random.h"

#include <cerrno>
#include <cstdlib>

namespace seeded {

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

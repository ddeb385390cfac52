#include "testlib.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

random_t rnd;

namespace {

constexpr std::uint64_t lcg_multiplier = 0x5DEECE66DULL;
constexpr std::uint64_t lcg_addend = 0xBULL;
constexpr std::uint64_t lcg_mask = (1ULL << 48) - 1;

} // namespace

void quitf(TResult result, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list sizing;
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::vector<char> message(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    std::vsnprintf(message.data(), message.size(), format, args);
    va_end(args);

    // Standard output is pushed out first so that an incomplete file keeps
    // every line written before the failure.
    std::cout.flush();
    std::fprintf(stderr, "%s%s\n", result == _fail ? "FAIL " : "", message.data());
    std::exit(result == _fail ? 3 : 0);
}

void random_t::set_seed(int argc, char* argv[]) {
    std::uint64_t value = 3905348978240129619ULL;
    for (int i = 1; i < argc; ++i) {
        const size_t length = std::strlen(argv[i]);
        for (size_t j = 0; j < length; ++j) {
            // Bytes enter as signed chars widened to 32 bits, as testlib has it.
            const auto byte = static_cast<std::uint32_t>(static_cast<signed char>(argv[i][j]));
            value = value * lcg_multiplier + byte + lcg_addend;
        }
        value += lcg_multiplier / lcg_addend;
    }
    seed = value & lcg_mask;
}

std::uint64_t random_t::next_bits(int bits) {
    if (bits <= 48) {
        seed = (seed * lcg_multiplier + lcg_addend) & lcg_mask;
        return seed >> (48 - bits);
    }
    if (bits > 63) quitf(_fail, "random_t::next_bits(int bits): bits must be at most 63");
    const std::uint64_t left = next_bits(31) << 32;
    const std::uint64_t right = next_bits(32);
    return left ^ right;
}

int random_t::next(int n) {
    if (n <= 0) quitf(_fail, "random_t::next(int n): n must be positive");
    if ((n & -n) == n)
        return static_cast<int>((static_cast<long long>(n) * static_cast<long long>(next_bits(31))) >> 31);
    const long long limit = INT_MAX / n * static_cast<long long>(n);
    long long bits;
    do {
        bits = static_cast<long long>(next_bits(31));
    } while (bits >= limit);
    return static_cast<int>(bits % n);
}

unsigned int random_t::next(unsigned int n) {
    if (n >= static_cast<unsigned int>(INT_MAX))
        quitf(_fail, "random_t::next(unsigned int n): n must be less INT_MAX");
    return static_cast<unsigned int>(next(static_cast<int>(n)));
}

long long random_t::next(long long n) {
    if (n <= 0) quitf(_fail, "random_t::next(long long n): n must be positive");
    const long long limit = LLONG_MAX / n * n;
    long long bits;
    do {
        bits = static_cast<long long>(next_bits(63));
    } while (bits >= limit);
    return bits % n;
}

int random_t::next(int from, int to) {
    return static_cast<int>(next(static_cast<long long>(to) - from + 1) + from);
}

void registerGen(int argc, char* argv[], int random_generator_version) {
    if (random_generator_version != 1)
        quitf(_fail, "registerGen: only random generator version 1 is supported, got %d",
              random_generator_version);
    rnd.set_seed(argc, argv);
}

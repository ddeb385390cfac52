// The project's own implementation of the part of testlib's generator API
// that the test generators use: registerGen, the global generator rnd with
// its integer draws, shuffle, println and the failure exit (quitf with
// _fail). The draws reproduce testlib's generator (version 1) bit for bit, so
// a test file is the same whether a generator is built against this header or
// against a real testlib.h (see hewtests/README.md).
//
// Unlike the real header, this one only declares the globals; they live in
// testlib.cpp, so any number of translation units may include it.
#pragma once

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

// Outcome classes of testlib's exits; the generators only use _fail.
enum TResult { _ok = 0, _fail = 3 };

// Writes "FAIL " + the formatted message + a line feed to standard error and
// exits with status 3. What was written to standard output stays there.
[[noreturn]] void quitf(TResult result, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// testlib's 48-bit linear congruential generator.
//
// The draws are defined here, in the header, because the generators make
// millions of them in loops over one range: inlined, the range's arithmetic
// is set up once per loop instead of once per draw, and a constant range
// (rnd.next(5, 10)) costs no division at all.
struct random_t {
    std::uint64_t seed = 0;

    void set_seed(int argc, char* argv[]);
    std::uint64_t next_bits(int bits);

    int next(int n);
    unsigned int next(unsigned int n);
    long long next(long long n);
    int next(int from, int to);
};

namespace testlib_detail {

constexpr std::uint64_t lcg_multiplier = 0x5DEECE66DULL;
constexpr std::uint64_t lcg_addend = 0xBULL;
constexpr std::uint64_t lcg_mask = (1ULL << 48) - 1;

// The failure exits of the draws, out of line: they are never taken in a
// run that completes its file.
[[noreturn]] void fail_int_not_positive();
[[noreturn]] void fail_unsigned_too_large();
[[noreturn]] void fail_long_long_not_positive();
[[noreturn]] void fail_too_many_bits();

inline std::uint64_t lcg_step(std::uint64_t& seed) {
    seed = (seed * lcg_multiplier + lcg_addend) & lcg_mask;
    return seed;
}

} // namespace testlib_detail

inline std::uint64_t random_t::next_bits(int bits) {
    using namespace testlib_detail;
    if (bits <= 48) return lcg_step(seed) >> (48 - bits);
    if (bits > 63) fail_too_many_bits();
    // Two steps: the left half from the first state, the right half from the
    // second. Both states are computed from the current one (two steps are
    // one step with the multiplier squared), so the second need not wait for
    // the first: the 64-bit draws, the generators' most frequent, are bound
    // by this chain of multiplications.
    constexpr std::uint64_t two_step_multiplier = lcg_multiplier * lcg_multiplier;
    constexpr std::uint64_t two_step_addend = lcg_addend * lcg_multiplier + lcg_addend;
    const std::uint64_t first = (seed * lcg_multiplier + lcg_addend) & lcg_mask;
    seed = (seed * two_step_multiplier + two_step_addend) & lcg_mask;
    const std::uint64_t left = (first >> (48 - 31)) << 32;
    const std::uint64_t right = seed >> (48 - 32);
    return left ^ right;
}

// testlib rejects bits >= limit, where limit = (INT_MAX / n) * n is the
// largest multiple of n not above INT_MAX, and then returns bits % n. The
// remainder decides the same thing with one division instead of two:
// bits - bits % n is a multiple of n not above bits, so it reaches limit
// exactly when the next multiple, bits - bits % n + n, passes INT_MAX.
inline int random_t::next(int n) {
    if (n <= 0) testlib_detail::fail_int_not_positive();
    if ((n & -n) == n)
        return static_cast<int>((static_cast<long long>(n) * static_cast<long long>(next_bits(31))) >> 31);
    const auto range = static_cast<std::uint32_t>(n);
    for (;;) {
        // Below 2^31: the 32-bit division is exact and cheaper.
        const auto bits = static_cast<std::uint32_t>(next_bits(31));
        const std::uint32_t rest = bits % range;
        if (bits - rest <= static_cast<std::uint32_t>(INT_MAX) - range) return static_cast<int>(rest);
    }
}

inline unsigned int random_t::next(unsigned int n) {
    if (n >= static_cast<unsigned int>(INT_MAX)) testlib_detail::fail_unsigned_too_large();
    return static_cast<unsigned int>(next(static_cast<int>(n)));
}

// As next(int), over 63 bits: limit = (LLONG_MAX / n) * n, decided by the
// remainder.
inline long long random_t::next(long long n) {
    if (n <= 0) testlib_detail::fail_long_long_not_positive();
    const auto range = static_cast<std::uint64_t>(n);
    for (;;) {
        const std::uint64_t bits = next_bits(63);
        const std::uint64_t rest = bits % range;
        if (bits - rest <= static_cast<std::uint64_t>(LLONG_MAX) - range) return static_cast<long long>(rest);
    }
}

inline int random_t::next(int from, int to) {
    return static_cast<int>(next(static_cast<long long>(to) - from + 1) + from);
}

extern random_t rnd;

// Seeds rnd from every argument after the program name. Only generator
// version 1 exists here.
void registerGen(int argc, char* argv[], int random_generator_version);

// testlib's shuffle: for i = 1 .. size-1, swap element i with element
// rnd.next(i + 1). A range of zero or one element makes no draw.
template <typename random_iter>
void shuffle(random_iter first, random_iter last) {
    if (first == last) return;
    for (random_iter i = first + 1; i != last; ++i)
        std::iter_swap(i, first + rnd.next(static_cast<int>(i - first) + 1));
}

namespace testlib_detail {

// The text of the line being printed, a buffer at a time. A line of a million
// numbers is formatted straight into this one fixed buffer and handed to
// std::cout whenever the buffer fills, so it costs neither a stream operation
// per number nor a line-sized string.
struct line_text {
    static constexpr size_t capacity = 1 << 16;
    static constexpr size_t widest_number = 24; // any integer type's digits and sign
    char buffer[capacity];
    size_t used = 0;

    void pass_on() {
        std::cout.write(buffer, static_cast<std::streamsize>(used));
        used = 0;
    }

    void add(const char* text, size_t length) {
        while (length > 0) {
            if (used == capacity) pass_on();
            const size_t part = std::min(length, capacity - used);
            std::memcpy(buffer + used, text, part);
            used += part;
            text += part;
            length -= part;
        }
    }

    template <typename value>
    void add_value(const value& v) {
        if constexpr (std::is_integral_v<value> && !std::is_same_v<value, bool> &&
                      !std::is_same_v<value, char>) {
            if (capacity - used < widest_number) pass_on();
            used = static_cast<size_t>(std::to_chars(buffer + used, buffer + capacity, v).ptr - buffer);
        } else {
            std::ostringstream text;
            text << v;
            const std::string s = text.str();
            add(s.data(), s.size());
        }
    }

    void add_separator() {
        if (used == capacity) pass_on();
        buffer[used++] = ' ';
    }

    // The line feed, then everything to std::cout and a flush, as testlib's
    // println ends a line with std::endl.
    void end_line() {
        if (used == capacity) pass_on();
        buffer[used++] = '\n';
        pass_on();
        std::cout.flush();
    }
};

inline line_text& line() {
    static line_text text;
    return text;
}

} // namespace testlib_detail

// The elements separated by single spaces, then a line feed and a flush.
template <std::input_iterator iter>
void println(iter begin, iter end) {
    testlib_detail::line_text& line = testlib_detail::line();
    bool first = true;
    for (iter at = begin; at != end; ++at) {
        if (!first) line.add_separator();
        first = false;
        line.add_value(*at);
    }
    line.end_line();
}

// The arguments separated by single spaces, then a line feed and a flush.
template <typename... values>
void println(const values&... v) {
    testlib_detail::line_text& line = testlib_detail::line();
    bool first = true;
    const auto add = [&line, &first](const auto& x) {
        if (!first) line.add_separator();
        first = false;
        line.add_value(x);
    };
    (add(v), ...);
    line.end_line();
}

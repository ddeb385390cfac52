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

#include <charconv>
#include <cstdint>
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
struct random_t {
    std::uint64_t seed = 0;

    void set_seed(int argc, char* argv[]);
    std::uint64_t next_bits(int bits);

    int next(int n);
    unsigned int next(unsigned int n);
    long long next(long long n);
    int next(int from, int to);
};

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

template <typename value>
void append_value(std::string& line, const value& v) {
    if constexpr (std::is_integral_v<value> && !std::is_same_v<value, bool> &&
                  !std::is_same_v<value, char>) {
        char digits[24];
        auto done = std::to_chars(digits, digits + sizeof digits, v);
        line.append(digits, done.ptr);
    } else {
        std::ostringstream text;
        text << v;
        line += text.str();
    }
}

// The line being built. It is kept between lines so that a file of five
// lines of a million numbers reuses one buffer instead of growing a fresh one
// (and faulting in fresh pages) for every line.
inline std::string& line_buffer() {
    static std::string line;
    line.clear();
    return line;
}

// One write and one flush per line: a line of a million numbers must not cost
// a million stream operations, and the flush stays where testlib has it.
inline void write_line(std::string& line) {
    line += '\n';
    std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
    std::cout.flush();
}

} // namespace testlib_detail

// The elements separated by single spaces, then a line feed and a flush.
template <std::input_iterator iter>
void println(iter begin, iter end) {
    std::string& line = testlib_detail::line_buffer();
    bool first = true;
    for (iter at = begin; at != end; ++at) {
        if (!first) line += ' ';
        first = false;
        testlib_detail::append_value(line, *at);
    }
    testlib_detail::write_line(line);
}

// The arguments separated by single spaces, then a line feed and a flush.
template <typename... values>
void println(const values&... v) {
    std::string& line = testlib_detail::line_buffer();
    bool first = true;
    const auto add = [&line, &first](const auto& x) {
        if (!first) line += ' ';
        first = false;
        testlib_detail::append_value(line, x);
    };
    (add(v), ...);
    testlib_detail::write_line(line);
}

// Strict reading of a test input for the input validators: every byte of the
// layout is checked (one separator where one belongs, no sign but a minus, no
// leading zero, no trailing space, no CR, the final line feed, end of file).
// A validator reads its input in order and calls accept() at the end; the
// first thing out of place ends it with status 43 and a line on stderr that
// names the line and the field.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace validate {

inline constexpr int valid_status = 42;
inline constexpr int invalid_status = 43;

struct reader {
    std::string data;  // the whole input
    size_t pos = 0;
    uint64_t line = 1; // 1-based line of pos, for messages
};

// The whole of standard input.
reader read_stdin();
reader from_text(std::string text);

// Ends the validator: "line L, FIELD: WHAT" on stderr, status 43.
[[noreturn]] void reject(const reader& r, const std::string& field, const std::string& what);

// Ends the validator with status 42 (valid).
[[noreturn]] void accept();

// For running a validator inside another program (the fuzz targets): once
// switched on, reject() and accept() throw their verdict instead of ending
// the process; the message on stderr is the same.
struct verdict {
    int status;
};
void throw_verdicts(bool on);

// A decimal integer in lo..hi: "0", or an optional '-' then a non-zero digit
// and more digits ("-0" is refused).
int64_t read_int(reader& r, int64_t lo, int64_t hi, const std::string& field);

// A run of min_length..max_length bytes, each of which allowed(byte) accepts.
std::string read_token(reader& r, size_t min_length, size_t max_length,
                       const std::function<bool(unsigned char)>& allowed, const std::string& field);

void read_space(reader& r, const std::string& after_field);
void read_line_end(reader& r, const std::string& after_field);
// Nothing may follow: then accept().
[[noreturn]] void read_end(reader& r);

bool at_end(const reader& r);

} // namespace validate

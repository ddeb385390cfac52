/*
 * Loads a whole input into memory and parses it byte by byte, the reader carrying the cursor and
 * line count from call to call. Each parsing function consumes just the piece it names or ends the
 * run through reject, so a caller's sequence of calls spells out the format, separators included.
 * A run finishes in reject or, once nothing is left over, in read_end; both go through end_with,
 * which exits the process or throws a verdict, depending on throw_verdicts.
 */
#include "strict_reader.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>

namespace validate {

namespace {

std::string describe_byte(const reader& r) {
    if (r.pos >= r.data.size()) return "end of file";
    unsigned char c = static_cast<unsigned char>(r.data[r.pos]);
    if (c == ' ') return "a space";
    if (c == '\n') return "a line feed";
    if (c == '\r') return "a carriage return";
    if (c == '\t') return "a tab";
    if (c >= 33 && c < 127) return std::string("'") + static_cast<char>(c) + "'";
    char code[8];
    std::snprintf(code, sizeof code, "0x%02x", c);
    return std::string("byte ") + code;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool verdicts_thrown = false;

// Callers rely on this not returning: read_space and read_line_end step past the byte right after
// their check, with no else.
[[noreturn]] void end_with(int status) {
    if (verdicts_thrown) throw verdict{status};
    std::exit(status);
}

} // namespace

void throw_verdicts(bool on) { verdicts_thrown = on; }

reader read_stdin() {
    std::ios::sync_with_stdio(false);
    reader r;
    // Stream buffer iterators skip no whitespace, so stray spaces and carriage returns reach the
    // checks.
    r.data.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return r;
}

reader from_text(std::string text) {
    reader r;
    r.data = std::move(text);
    return r;
}

void reject(const reader& r, const std::string& field, const std::string& what) {
    std::cerr << "line " << r.line << ", " << field << ": " << what << std::endl;
    end_with(invalid_status);
}

void accept() { end_with(valid_status); }

bool at_end(const reader& r) { return r.pos >= r.data.size(); }

int64_t read_int(reader& r, int64_t lo, int64_t hi, const std::string& field) {
    size_t start = r.pos;
    bool negative = r.pos < r.data.size() && r.data[r.pos] == '-';
    if (negative) ++r.pos;
    size_t digits_start = r.pos;
    while (r.pos < r.data.size() && is_digit(r.data[r.pos])) ++r.pos;
    size_t digits = r.pos - digits_start;
    if (digits == 0) {
        // Back to the start, so that for "-x" the message names the minus sign and not the x.
        r.pos = start;
        reject(r, field, "expected an integer, found " + describe_byte(r));
    }
    std::string text = r.data.substr(start, r.pos - start);
    if (digits > 1 && r.data[digits_start] == '0') reject(r, field, "leading zero in \"" + text + "\"");
    if (negative && digits == 1 && r.data[digits_start] == '0') reject(r, field, "\"-0\" is not a plain integer");
    // 19 digits always fit after the range test below; more never lie in an int64 range.
    if (digits > 19) reject(r, field, text + " is out of range");
    // At most 19 digits get here, and even 19 nines stay below 2^64, so the sum cannot wrap.
    uint64_t magnitude = 0;
    for (size_t i = digits_start; i < r.pos; ++i) magnitude = magnitude * 10 + static_cast<uint64_t>(r.data[i] - '0');
    // Compare as magnitudes so that no value near the 64-bit bounds overflows.
    bool in_range;
    int64_t value = 0;
    if (negative) {
        // Negating lo itself would overflow for -2^63; adding 1 first gives 2^63 - 1, and the last
        // 1 is added unsigned.
        uint64_t lowest = lo < 0 ? static_cast<uint64_t>(-(lo + 1)) + 1 : 0;
        in_range = lo < 0 && magnitude <= lowest;
        // A magnitude of 2^63 has no positive int64_t, hence lo is returned directly.
        if (in_range) value = magnitude == lowest ? lo : -static_cast<int64_t>(magnitude);
        in_range = in_range && value <= hi;
    } else {
        // The sign of hi is tested first, since a negative hi would turn into a huge unsigned
        // limit.
        in_range = hi >= 0 && magnitude <= static_cast<uint64_t>(hi);
        if (in_range) value = static_cast<int64_t>(magnitude);
        in_range = in_range && value >= lo;
    }
    if (!in_range) {
        reject(r, field, text + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    }
    return value;
}

std::string read_token(reader& r, size_t min_length, size_t max_length,
                       const std::function<bool(unsigned char)>& allowed, const std::string& field) {
    size_t start = r.pos;
    // The <= lets one byte too many through: with a maximum of 50 the scan stops at 51, which
    // tells an overlong token from one of exactly 50.
    while (r.pos < r.data.size() && r.pos - start <= max_length &&
           allowed(static_cast<unsigned char>(r.data[r.pos]))) {
        ++r.pos;
    }
    size_t length = r.pos - start;
    if (length > max_length) {
        reject(r, field, "longer than " + std::to_string(max_length) + " characters");
    }
    if (length < min_length) {
        reject(r, field, "expected at least " + std::to_string(min_length) + " characters, found " +
                             describe_byte(r) + " after " + std::to_string(length));
    }
    return r.data.substr(start, length);
}

void read_space(reader& r, const std::string& after_field) {
    if (r.pos >= r.data.size() || r.data[r.pos] != ' ') {
        reject(r, after_field, "expected one space after it, found " + describe_byte(r));
    }
    ++r.pos;
}

void read_line_end(reader& r, const std::string& after_field) {
    if (r.pos >= r.data.size() || r.data[r.pos] != '\n') {
        reject(r, after_field, "expected the end of the line after it, found " + describe_byte(r));
    }
    ++r.pos;
    // Counted only after the line feed is consumed, so a bad line end is reported on its own line.
    ++r.line;
}

void read_end(reader& r) {
    if (r.pos < r.data.size()) reject(r, "end of file", "expected the end of the file, found " + describe_byte(r));
    accept();
}

} // namespace validate

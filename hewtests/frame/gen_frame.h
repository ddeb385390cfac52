// What the four generators share around their builders: reading the four
// command-line numbers and writing the three header lines of a test file.
#pragma once

#include <climits>
#include <vector>

struct gen_params {
    int n = 0;
    int h = 0;
    int param_a = 0;
    int param_b = 0;
};

// Converts parameters 1 to 4 as atoi does (leading white space, an optional
// sign, decimal digits up to the first non-digit; no digits gives 0). Makes
// no draw. Fewer than four parameters, or a number that does not fit in 32
// bits, ends the program through the failure exit.
gen_params read_params(int argc, char* argv[]);

// Text to number exactly as read_params converts one parameter; false when
// the digits leave the 32-bit range.
bool parse_param(const char* text, int& value);

// Lines 1 to 3: "5", then "n h param_a", then "param_b", each flushed.
void write_header(const gen_params& params);

// The list of heights of the test-case line being built: one list for the
// whole file, emptied, with room for n heights. A line of a million heights
// is 4 MB; a fresh list per line would have the kernel hand out (and zero)
// fresh pages for every line, which costs more than filling them.
std::vector<int>& line_list(int n);

// The failure exit of to_int_or_fail, kept out of the loops that call it.
[[noreturn]] void fail_out_of_int_range(long long value, const char* what);

// A value computed in 64 bits must be stored as a 32-bit height or bound;
// outside that range the program fails, naming what overflowed. Inline: the
// descending runs check every height.
inline int to_int_or_fail(long long value, const char* what) {
    if (value < INT_MIN || value > INT_MAX) fail_out_of_int_range(value, what);
    return static_cast<int>(value);
}

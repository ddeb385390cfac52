// Line-by-line talk with the solver over its pipes, never blocking past the
// run's deadline. Its output is read through a buffer, so a run of a million
// short messages costs a few system calls per message, not one per byte.
#pragma once

#include "child_process.h"

#include <string>

namespace judge {

// A line longer than this is garbage: no message of the protocol comes near it.
inline constexpr size_t max_line_length = 4096;

struct line_reader {
    int fd = -1;
    std::string buffer; // bytes read but not yet handed out, from `start` on
    size_t start = 0;
    bool at_end = false; // the solver closed its output
    // True when a read blocked on fd is sure to end by the deadline (a
    // deadline alarm is armed in this thread, or there is no deadline): the
    // reader then reads at once instead of polling first.
    bool blocking = false;
};

enum class read_status {
    line,      // a complete line, without its line feed
    partial,   // the output ended in the middle of a line (given without it)
    ended,     // the output ended cleanly
    timed_out, // the deadline passed first
    too_long,  // more than max_line_length bytes without a line feed
};

read_status read_line(line_reader& reader, clock::time_point deadline, std::string& line);

enum class write_status { written, closed, timed_out };

// Writes line and a line feed to fd, which must be non-blocking.
write_status write_line(int fd, const std::string& line, clock::time_point deadline);

} // namespace judge

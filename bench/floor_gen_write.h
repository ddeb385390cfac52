// What both generator floors share: reading the binary number file of a test
// file (see gen_text_to_numbers.cpp) from standard input, and the writer that
// prints its lines exactly as the generators print theirs: numbers in plain
// decimal, one space between them, a line feed after each line.
//
// Both sides use one small fixed buffer each, reused from start to end, so
// the floor's own plumbing (getting the numbers in) costs as little as it can:
// a copy by the kernel, no page faults on fresh memory. What the floor then
// costs is formatting and writing the bytes.
#pragma once

#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace floor_gen {

// The number file, a buffer at a time.
struct reader {
    static constexpr size_t capacity = 1 << 16; // words
    std::int32_t words[capacity];
    size_t at = 0;
    size_t filled = 0;
    bool ended = false;

    // Refills the buffer; false at the end of the file. A word cut by a short
    // read is completed by the next one.
    bool refill() {
        size_t bytes = 0;
        auto* into = reinterpret_cast<char*>(words);
        while (bytes < capacity * sizeof(std::int32_t)) {
            const ssize_t got = read(0, into + bytes, capacity * sizeof(std::int32_t) - bytes);
            if (got < 0) std::exit(1);
            if (got == 0) break;
            bytes += static_cast<size_t>(got);
        }
        if (bytes % sizeof(std::int32_t) != 0) std::exit(1);
        at = 0;
        filled = bytes / sizeof(std::int32_t);
        return filled > 0;
    }

    // The next word; exits 1 when the file ends inside a line.
    std::int32_t next() {
        if (at == filled && !refill()) std::exit(1);
        return words[at++];
    }

    // The count that starts the next line, or -1 at the end of the file.
    std::int32_t next_line_count() {
        if (at == filled && !refill()) return -1;
        const std::int32_t count = words[at++];
        if (count < 0) std::exit(1);
        return count;
    }
};

// Formats into one fixed buffer and hands it to write(2) whenever it is
// nearly full, and at the end.
struct writer {
    static constexpr size_t capacity = 1 << 16;
    char buffer[capacity];
    size_t used = 0;

    void drain() {
        size_t done = 0;
        while (done < used) {
            const ssize_t put = write(1, buffer + done, used - done);
            if (put <= 0) std::exit(1);
            done += static_cast<size_t>(put);
        }
        used = 0;
    }

    void number(std::int32_t value, bool first) {
        if (capacity - used < 16) drain();
        if (!first) buffer[used++] = ' ';
        used = static_cast<size_t>(std::to_chars(buffer + used, buffer + capacity, value).ptr - buffer);
    }

    void end_line() {
        if (used == capacity) drain();
        buffer[used++] = '\n';
    }
};

} // namespace floor_gen

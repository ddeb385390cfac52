// Plain text helpers the readers of line-based files share (tests.txt,
// statements, gcov reports, answers).
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace problemset {

// A number as problem.yaml and the languages table write it: 2, 1.5, 0.5.
inline std::string short_number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// TEXT without the spaces, tabs and carriage returns at either end.
inline std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// The lines of TEXT, without their line feeds; a final line feed ends the
// last line rather than starting an empty one.
inline std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first COUNT lines of TEXT (a compiler's complaint), without the final
// line feed.
inline std::string first_lines(const std::string& text, size_t count) {
    size_t at = 0;
    for (size_t i = 0; i < count && at != std::string::npos; ++i) {
        at = text.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    std::string part = text.substr(0, at);
    while (!part.empty() && part.back() == '\n') part.pop_back();
    return part;
}

// TEXT with every FROM replaced by TO, left to right.
inline std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace problemset

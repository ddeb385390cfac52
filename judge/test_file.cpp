// Reading a test file of the cutting problem. Every problem is reported with
// the line it is on, and a file with any problem is refused whole: the judge
// never plays half a test. The lenient reading is for people (tabs, a CR,
// trailing blank lines pass); the strict one is for the input validator, which
// must refuse every byte out of place, with the same messages.
#include "judge.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace judge {

namespace {

// The fields of one line, split on spaces and tabs; a trailing carriage return
// is dropped so that files written on other systems still read.
std::vector<std::string_view> split_fields(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> fields;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
        if (at > start) fields.push_back(line.substr(start, at - start));
    }
    return fields;
}

// A decimal integer, optionally signed, that fits in 64 bits.
bool to_int64(std::string_view text, int64_t& value) {
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    if (at == text.size()) return false;
    uint64_t magnitude = 0;
    const uint64_t bound = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        uint64_t digit = static_cast<uint64_t>(text[at] - '0');
        if (magnitude > (bound - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

// What is wrong with a number's text under the strict layout, or nullptr when
// nothing is: "0" or a non-zero digit first; a minus only on signed fields
// (and never "-0"); no plus. Whether it fits is to_int64's question.
const char* strict_number_fault(std::string_view text, bool is_signed) {
    if (!text.empty() && text[0] == '+') return "has a plus sign";
    if (!text.empty() && text[0] == '-') {
        if (!is_signed) return "has a minus sign";
        text.remove_prefix(1);
        if (text == "0") return "is minus zero";
    }
    if (text.size() > 1 && text[0] == '0') return "has a leading zero";
    return nullptr;
}

struct line_source {
    std::string_view text;
    bool strict = false;
    size_t at = 0;
    uint32_t number = 0; // of the line last taken
};

std::string at_line(uint32_t number) { return "line " + std::to_string(number) + ": "; }

// In the strict reading a line is its fields joined by single spaces: no tab,
// no CR, no space at either end, no two spaces in a row. Empty is allowed
// here (the test case of n = 0 items); the field count decides the rest.
bool strict_layout(std::string_view line, uint32_t number, std::string& error) {
    for (size_t k = 0; k < line.size(); ++k) {
        const char* fault = nullptr;
        if (line[k] == '\t') fault = "a tab";
        else if (line[k] == '\r') fault = "a carriage return";
        else if (line[k] == ' ' && k == 0) fault = "a space at the start of the line";
        else if (line[k] == ' ' && k + 1 == line.size()) fault = "a space at the end of the line";
        else if (line[k] == ' ' && line[k + 1] == ' ') fault = "two spaces in a row";
        if (fault) {
            error = at_line(number) + fault + " at column " + std::to_string(k + 1);
            return false;
        }
    }
    return true;
}

// Takes the next line. False at the end of the text, and in the strict
// reading also when the line is malformed (then error is set).
bool next_line(line_source& src, std::string_view& line, std::string& error) {
    error.clear();
    if (src.at >= src.text.size()) return false;
    size_t end = src.text.find('\n', src.at);
    bool ended = end != std::string_view::npos;
    if (!ended) end = src.text.size();
    line = src.text.substr(src.at, end - src.at);
    src.at = end + 1;
    ++src.number;
    if (!src.strict) return true;
    if (!ended) {
        error = at_line(src.number) + "no line feed at the end of the file";
        return false;
    }
    return strict_layout(line, src.number, error);
}

// A field's value: the strict layout is checked first, so that "+5" is
// refused for its sign rather than passed as 5.
bool field_value(const line_source& src, std::string_view text, bool is_signed, const std::string& name,
                 int64_t& value, std::string& error) {
    const char* fault = src.strict ? strict_number_fault(text, is_signed) : nullptr;
    if (fault) {
        error = at_line(src.number) + name + " " + fault + ": \"" + std::string(text) + "\"";
        return false;
    }
    if (!to_int64(text, value)) {
        error = at_line(src.number) + name + " is not an integer: \"" + std::string(text) + "\"";
        return false;
    }
    return true;
}

// Reads a header line of exactly `names.size()` integers; signed_from is the
// index of the first field that may be negative.
bool header_line(line_source& src, const std::vector<const char*>& names, size_t signed_from,
                 std::vector<int64_t>& values, std::string& error) {
    std::string_view line;
    std::string wanted;
    for (const char* name : names) wanted += std::string(wanted.empty() ? "" : " ") + name;
    if (!next_line(src, line, error)) {
        if (error.empty()) error = at_line(src.number + 1) + "expected \"" + wanted + "\", found the end of the file";
        return false;
    }
    auto fields = split_fields(line);
    if (fields.size() != names.size()) {
        error = at_line(src.number) + "expected \"" + wanted + "\" (" + std::to_string(names.size()) +
                " numbers), found " + std::to_string(fields.size()) + " fields";
        return false;
    }
    values.clear();
    for (size_t k = 0; k < fields.size(); ++k) {
        int64_t v = 0;
        if (!field_value(src, fields[k], k >= signed_from, names[k], v, error)) return false;
        values.push_back(v);
    }
    return true;
}

bool fits_count(int64_t v) { return v >= 0 && v <= int64_t{UINT32_MAX}; }

} // namespace

test_file make_test_file(uint32_t n, uint32_t h, int64_t L, std::vector<std::vector<uint32_t>> heights) {
    test_file f;
    f.T = static_cast<uint32_t>(heights.size());
    f.n = n;
    f.h = h;
    f.param_a = L;
    f.cases = std::move(heights);
    return f;
}

namespace {

std::optional<test_file> parse(const std::string& text, bool strict, std::string& error) {
    line_source src{text, strict};
    test_file f;
    std::vector<int64_t> v;

    if (!header_line(src, {"T"}, 1, v, error)) return std::nullopt;
    if (!fits_count(v[0])) {
        error = at_line(src.number) + "T must be in 0..4294967295, found " + std::to_string(v[0]);
        return std::nullopt;
    }
    f.T = static_cast<uint32_t>(v[0]);

    if (!header_line(src, {"n", "h", "param_a"}, 2, v, error)) return std::nullopt;
    for (int k = 0; k < 2; ++k) {
        if (!fits_count(v[k])) {
            error = at_line(src.number) + (k == 0 ? "n" : "h") + " must be in 0..4294967295, found " +
                    std::to_string(v[k]);
            return std::nullopt;
        }
    }
    f.n = static_cast<uint32_t>(v[0]);
    f.h = static_cast<uint32_t>(v[1]);
    f.param_a = v[2];

    if (!header_line(src, {"param_b"}, 0, v, error)) return std::nullopt;
    f.param_b = v[0];

    for (uint32_t t = 1; t <= f.T; ++t) {
        std::string_view line;
        if (!next_line(src, line, error)) {
            if (!error.empty()) return std::nullopt;
            error = at_line(src.number + 1) + "expected test case " + std::to_string(t) + " of " +
                    std::to_string(f.T) + ", found the end of the file";
            return std::nullopt;
        }
        auto fields = split_fields(line);
        if (fields.size() != f.n) {
            error = at_line(src.number) + "expected " + std::to_string(f.n) + " heights, found " +
                    std::to_string(fields.size());
            return std::nullopt;
        }
        std::vector<uint32_t> heights;
        heights.reserve(f.n);
        for (size_t k = 0; k < fields.size(); ++k) {
            int64_t value = 0;
            if (!field_value(src, fields[k], false, "height " + std::to_string(k + 1), value, error)) {
                return std::nullopt;
            }
            if (value < 0 || value > int64_t{f.h}) {
                error = at_line(src.number) + "height " + std::to_string(k + 1) + " is " + std::to_string(value) +
                        ", outside 0.." + std::to_string(f.h);
                return std::nullopt;
            }
            heights.push_back(static_cast<uint32_t>(value));
        }
        f.cases.push_back(std::move(heights));
    }

    // Strictly, the file ends with the last test case's line feed. Leniently,
    // blank lines may trail it; anything else means T is wrong.
    if (strict && src.at < src.text.size()) {
        bool blank = src.text[src.at] == '\n';
        error = at_line(src.number + 1) + (blank ? "a blank line" : "text") + " after the last of the " +
                std::to_string(f.T) + " test cases";
        return std::nullopt;
    }
    std::string_view line;
    while (next_line(src, line, error)) {
        if (!split_fields(line).empty()) {
            error = at_line(src.number) + "text after the last of the " + std::to_string(f.T) + " test cases";
            return std::nullopt;
        }
    }
    return f;
}

} // namespace

std::optional<test_file> parse_test_file(const std::string& text, std::string& error) {
    return parse(text, false, error);
}

std::optional<test_file> parse_test_file_strict(const std::string& text, std::string& error) {
    return parse(text, true, error);
}

std::optional<test_file> load_test_file(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open: " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream all;
    all << in.rdbuf();
    auto f = parse_test_file(all.str(), error);
    if (!f) error = path + ": " + error;
    return f;
}

} // namespace judge

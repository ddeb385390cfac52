#include "portable_source.h"

#include <algorithm>
#include <cstddef>

namespace problemset {

namespace {

// The headers of the C++20 standard library ([headers]).
constexpr std::string_view cpp_library_headers[] = {
    "algorithm",      "any",           "array",          "atomic",           "barrier",
    "bit",            "bitset",        "charconv",       "chrono",           "codecvt",
    "compare",        "complex",       "concepts",       "condition_variable", "coroutine",
    "deque",          "exception",     "execution",      "filesystem",       "format",
    "forward_list",   "fstream",       "functional",     "future",           "initializer_list",
    "iomanip",        "ios",           "iosfwd",         "iostream",         "istream",
    "iterator",       "latch",         "limits",         "list",             "locale",
    "map",            "memory",        "memory_resource", "mutex",           "new",
    "numbers",        "numeric",       "optional",       "ostream",          "queue",
    "random",         "ranges",        "ratio",          "regex",            "scoped_allocator",
    "semaphore",      "set",           "shared_mutex",   "source_location",  "span",
    "sstream",        "stack",         "stdexcept",      "stop_token",       "streambuf",
    "string",         "string_view",   "strstream",      "syncstream",       "system_error",
    "thread",         "tuple",         "type_traits",    "typeindex",        "typeinfo",
    "unordered_map",  "unordered_set", "utility",        "valarray",         "variant",
    "vector",         "version",
};

// The C headers of C++20 in their <cname> form. <ccomplex>, <ciso646>,
// <cstdalign>, <cstdbool> and <ctgmath> were removed by C++20 and are not
// here.
constexpr std::string_view c_headers[] = {
    "cassert", "cctype",  "cerrno",  "cfenv",   "cfloat",  "cinttypes", "climits",
    "clocale", "cmath",   "csetjmp", "csignal", "cstdarg", "cstddef",   "cstdint",
    "cstdio",  "cstdlib", "cstring", "ctime",   "cuchar",  "cwchar",    "cwctype",
};

// The same C headers in their <name.h> form, deprecated but still part of
// C++20 ([depr.c.headers]), with the five whose <cname> form was removed.
// Contestants write <stdio.h> as often as <cstdio>; every implementation has
// them, so reporting them would only be noise.
constexpr std::string_view c_dot_h_headers[] = {
    "assert.h", "complex.h", "ctype.h",  "errno.h",  "fenv.h",   "float.h",   "inttypes.h",
    "iso646.h", "limits.h",  "locale.h", "math.h",   "setjmp.h", "signal.h",  "stdalign.h",
    "stdarg.h", "stdbool.h", "stddef.h", "stdint.h", "stdio.h",  "stdlib.h",  "string.h",
    "tgmath.h", "time.h",    "uchar.h",  "wchar.h",  "wctype.h",
};

template <std::size_t N>
bool listed(const std::string_view (&list)[N], std::string_view name) {
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// The source after translation phase 2: every backslash-newline removed, so
// that a directive continued on the next physical line reads as one line.
// Each character keeps the physical line it came from.
struct spliced_text {
    std::string chars;
    std::vector<std::size_t> line_of;
};

spliced_text splice_lines(const std::string& source) {
    spliced_text out;
    out.chars.reserve(source.size());
    out.line_of.reserve(source.size());
    std::size_t line = 1;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '\\') {
            std::size_t j = i + 1;
            if (j < source.size() && source[j] == '\r') ++j;
            if (j < source.size() && source[j] == '\n') {
                ++line;
                i = j;
                continue;
            }
        }
        out.chars += c;
        out.line_of.push_back(line);
        if (c == '\n') ++line;
    }
    return out;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Bytes of 0x80 and above are parts of UTF-8 identifiers.
bool is_identifier_char(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool is_raw_prefix(std::string_view id) { return id == "R" || id == "LR" || id == "uR" || id == "UR" || id == "u8R"; }
bool is_literal_prefix(std::string_view id) { return id == "L" || id == "u" || id == "U" || id == "u8"; }

// Walks the spliced text token by token, far enough to know what is a
// comment, a literal or a directive, and keeps the count of open conditional
// blocks as the directives pass.
class include_scanner {
public:
    explicit include_scanner(const spliced_text& text) : s_(text.chars), line_of_(text.line_of) {}

    std::vector<std::string> run() {
        bool line_start = true; // nothing but white space and comments so far on this line
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '\n') {
                line_start = true;
                ++i_;
            } else if (is_space(c)) {
                ++i_;
            } else if (starts_with("//")) {
                skip_line_comment();
            } else if (starts_with("/*")) {
                // One space to the preprocessor: a directive may still follow.
                skip_block_comment();
            } else if (line_start && (c == '#' || starts_with("%:"))) {
                directive();
            } else {
                line_start = false;
                skip_token();
            }
        }
        return std::move(breaches_);
    }

private:
    bool starts_with(std::string_view word) const { return s_.compare(i_, word.size(), word) == 0; }

    void skip_line_comment() {
        while (i_ < s_.size() && s_[i_] != '\n') ++i_;
    }

    void skip_block_comment() {
        const std::size_t end = s_.find("*/", i_ + 2);
        i_ = end == std::string::npos ? s_.size() : end + 2;
    }

    // From an opening quote to past the closing one; an unterminated literal
    // ends at the end of its line, as the compiler's error would.
    void skip_quoted() {
        const char quote = s_[i_++];
        while (i_ < s_.size() && s_[i_] != '\n') {
            const char c = s_[i_++];
            if (c == '\\' && i_ < s_.size() && s_[i_] != '\n')
                ++i_;
            else if (c == quote)
                return;
        }
    }

    // From the quote of R"delim( to past )delim". Its text may span lines and
    // hold anything, lines that look like directives included.
    void skip_raw_string() {
        const std::size_t open = s_.find('(', i_ + 1);
        if (open == std::string::npos || open - i_ - 1 > 16) {
            skip_quoted(); // not a well-formed raw string: read it as a plain one
            return;
        }
        const std::string closing = ")" + s_.substr(i_ + 1, open - i_ - 1) + "\"";
        const std::size_t end = s_.find(closing, open + 1);
        i_ = end == std::string::npos ? s_.size() : end + closing.size();
    }

    // One identifier (with the literal it prefixes), number, literal or
    // punctuator character.
    void skip_token() {
        const char c = s_[i_];
        if (is_identifier_char(c) && !is_digit(c)) {
            const std::size_t begin = i_;
            while (i_ < s_.size() && is_identifier_char(s_[i_])) ++i_;
            const std::string_view id(s_.data() + begin, i_ - begin);
            if (i_ < s_.size() && s_[i_] == '"' && is_raw_prefix(id))
                skip_raw_string();
            else if (i_ < s_.size() && (s_[i_] == '"' || s_[i_] == '\'') && is_literal_prefix(id))
                skip_quoted();
        } else if (is_digit(c) || (c == '.' && i_ + 1 < s_.size() && is_digit(s_[i_ + 1]))) {
            skip_number();
        } else if (c == '"' || c == '\'') {
            skip_quoted();
        } else {
            ++i_;
        }
    }

    // A preprocessing number, whose digit separators (1'000) are no
    // character literals.
    void skip_number() {
        ++i_;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            const char next = i_ + 1 < s_.size() ? s_[i_ + 1] : '\0';
            if ((c == 'e' || c == 'E' || c == 'p' || c == 'P') && (next == '+' || next == '-'))
                i_ += 2;
            else if (c == '\'' && is_identifier_char(next))
                i_ += 2;
            else if (is_identifier_char(c) || c == '.')
                ++i_;
            else
                return;
        }
    }

    // From the '#' to the end of its line (not consumed); comments become
    // one space, as they do for the preprocessor.
    void directive() {
        const std::size_t line = line_of_[i_];
        i_ += s_[i_] == '#' ? 1 : 2;
        std::string text;
        while (i_ < s_.size() && s_[i_] != '\n') {
            if (starts_with("//")) {
                skip_line_comment();
            } else if (starts_with("/*")) {
                skip_block_comment();
                text += ' ';
            } else {
                const std::size_t begin = i_;
                skip_token();
                text.append(s_, begin, i_ - begin);
            }
        }
        act_on(line, text);
    }

    void act_on(std::size_t line, std::string_view text) {
        std::size_t k = 0;
        while (k < text.size() && is_space(text[k])) ++k;
        const std::size_t name_begin = k;
        while (k < text.size() && is_identifier_char(text[k])) ++k;
        const std::string_view name = text.substr(name_begin, k - name_begin);
        if (name == "if" || name == "ifdef" || name == "ifndef") {
            ++depth_;
        } else if (name == "endif") {
            if (depth_ > 0) --depth_; // a stray #endif is the compiler's to report
        } else if (name == "include" && depth_ == 0) {
            while (k < text.size() && is_space(text[k])) ++k;
            if (k == text.size() || (text[k] != '<' && text[k] != '"')) return; // a macro: neither form
            const char close = text[k] == '<' ? '>' : '"';
            const std::size_t end = text.find(close, k + 1);
            if (end == std::string_view::npos) return;
            const std::string_view header = text.substr(k + 1, end - k - 1);
            if (!is_standard_header(header))
                breaches_.push_back("line " + std::to_string(line) + ": #include " + text[k] + std::string(header) +
                                    close +
                                    " is not standard C++ (put platform code behind a guard with a plain fallback)");
        }
    }

    const std::string& s_;
    const std::vector<std::size_t>& line_of_;
    std::size_t i_ = 0;
    std::size_t depth_ = 0; // open #if/#ifdef/#ifndef blocks
    std::vector<std::string> breaches_;
};

} // namespace

bool is_standard_header(std::string_view name) {
    return listed(cpp_library_headers, name) || listed(c_headers, name) || listed(c_dot_h_headers, name);
}

std::vector<std::string> portability_breaches(const std::string& source_text) {
    const spliced_text text = splice_lines(source_text);
    return include_scanner(text).run();
}

} // namespace problemset

#include "model/portable_source.h"

#include "model/source_tokens.h"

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
        // A backslash the splice left before a newline (two ended a line, the
        // next one empty) joins nothing, yet the tokenizer, which reads
        // backslash-newline as a joint, would take it for one. As a space it
        // ends a literal or a directive just as it does.
        if (c == '\n' && !out.chars.empty() && out.chars.back() == '\\') out.chars.back() = ' ';
        out.chars += c;
        out.line_of.push_back(line);
        if (c == '\n') ++line;
    }
    return out;
}

} // namespace

bool is_standard_header(std::string_view name) {
    return listed(cpp_library_headers, name) || listed(c_headers, name) || listed(c_dot_h_headers, name);
}

std::vector<std::string> portability_breaches(const std::string& source_text) {
    const spliced_text text = splice_lines(source_text);
    std::vector<std::string> breaches;
    std::size_t depth = 0; // open #if/#ifdef/#ifndef blocks
    // Comments and literals are tokens of their own, so every directive token
    // is one the preprocessor sees.
    for (const source_token& directive : tokenize_source(text.chars)) {
        if (directive.kind != token_kind::preprocessor) continue;
        // What follows the '#' or '%:', in tokens again: the comments it holds
        // may split it anywhere.
        std::string_view body = std::string_view(text.chars).substr(directive.offset, directive.length);
        body.remove_prefix(body[0] == '#' ? 1 : 2);
        const std::vector<source_token> tokens = tokenize_source(body);
        auto word = [&](std::size_t i) { return body.substr(tokens[i].offset, tokens[i].length); };
        std::size_t i = 0;
        while (i < tokens.size() && (tokens[i].kind == token_kind::space || tokens[i].kind == token_kind::comment)) ++i;
        if (i == tokens.size() || tokens[i].kind != token_kind::name) continue;
        const std::string_view name = word(i++);
        if (name == "if" || name == "ifdef" || name == "ifndef") {
            ++depth;
        } else if (name == "endif") {
            if (depth > 0) --depth; // a stray #endif is the compiler's to report
        } else if (name == "include" && depth == 0) {
            // Each comment one space, as the preprocessor reads it.
            std::string operand;
            for (; i < tokens.size(); ++i) operand += tokens[i].kind == token_kind::comment ? " " : word(i);
            const std::size_t k = operand.find_first_not_of(" \t\r\v\f");
            if (k == std::string::npos || (operand[k] != '<' && operand[k] != '"')) continue; // a macro: neither form
            const char close = operand[k] == '<' ? '>' : '"';
            const std::size_t end = operand.find(close, k + 1);
            if (end == std::string::npos) continue;
            const std::string header = operand.substr(k + 1, end - k - 1);
            if (!is_standard_header(header))
                breaches.push_back("line " + std::to_string(text.line_of[directive.offset]) + ": #include " +
                                   operand[k] + header + close +
                                   " is not standard C++ (put platform code behind a guard with a plain fallback)");
        }
    }
    return breaches;
}

} // namespace problemset

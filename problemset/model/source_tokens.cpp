// The tokenizer. It reads the text as written, without joining the lines of
// a backslash-newline first: the mutants are edits at offsets of that text.
// A reader that must see the lines joined (the portability check) joins them
// before it tokenizes.
#include "model/source_tokens.h"

#include <algorithm>
#include <array>
#include <string>

namespace problemset {

namespace {

// Compilers take '$' in names, and bytes of 0x80 and above are parts of UTF-8 names.
bool starts_name(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }
bool continues_name(char c) { return starts_name(c) || is_decimal_digit(c); }
bool is_white(char c) { return std::string_view(" \t\n\r\f\v").find(c) != std::string_view::npos; }

// Longest first, so that "<<=" is one token and not "<" "<" "=".
constexpr std::array<std::string_view, 43> punctuators = {
    "<<=", ">>=", "<=>", "->*", "...", "::", "->", "++", "--", "<<", ">>", "<=", ">=", "==", "!=",
    "&&",  "||",  "+=",  "-=",  "*=",  "/=", "%=", "&=", "|=", "^=", ".*", "{",  "}",  "(",  ")",
    "[",   "]",   "<",   ">",   "=",   "+",  "-",  "*",  "/",  "%",  "&",  "|",  "^"};

size_t punctuator_length(std::string_view rest) {
    for (auto p : punctuators)
        if (rest.substr(0, p.size()) == p) return p.size();
    return 1; // ; , . ? : ! ~ and anything else: one byte
}

// Past a quoted literal whose opening quote is at `at`, escapes included. One
// left open ends before the end of its line, as the compiler's error would:
// the next line may still hold a directive.
size_t skip_quoted(std::string_view s, size_t at) {
    const char quote = s[at++];
    while (at < s.size() && s[at] != quote && s[at] != '\n') at += s[at] == '\\' ? 2 : 1;
    return at < s.size() && s[at] == quote ? at + 1 : std::min(at, s.size());
}

// Past a raw string literal whose opening quote is at `at`. Its text may span
// lines and hold anything, lines that look like directives included. Without
// a '(' after at most 16 characters of delimiter it is no raw string: read as
// a plain one.
size_t skip_raw(std::string_view s, size_t at) {
    const size_t open = s.find('(', at);
    if (open == std::string_view::npos || open - at - 1 > 16) return skip_quoted(s, at);
    const std::string closing = ")" + std::string(s.substr(at + 1, open - at - 1)) + "\"";
    const size_t end = s.find(closing, open);
    return end == std::string_view::npos ? s.size() : end + closing.size();
}

// Past the number starting at `at`: digits, letters (suffixes, hex), points,
// digit separators (1'000 holds no character literal) and the sign of an
// exponent, which in a hex number only a 'p' has.
size_t skip_number(std::string_view s, size_t at) {
    const bool hex = s[at] == '0' && at + 1 < s.size() && (s[at + 1] == 'x' || s[at + 1] == 'X');
    size_t end = at + 1;
    while (end < s.size()) {
        const char d = s[end];
        const bool exponent_sign =
            (d == '+' || d == '-') && std::string_view(hex ? "pP" : "eEpP").find(s[end - 1]) != std::string_view::npos;
        if (d == '\'' && end + 1 < s.size() && continues_name(s[end + 1])) end += 2;
        else if (continues_name(d) || d == '.' || exponent_sign) ++end;
        else break;
    }
    return end;
}

// Past the token at `at`, which is neither white space nor a directive.
size_t skip_token(std::string_view s, size_t at, token_kind& kind) {
    const char c = s[at];
    const char next = at + 1 < s.size() ? s[at + 1] : '\0';
    if (c == '/' && next == '/') {
        // A backslash-newline carries it on: the next line is comment too.
        kind = token_kind::comment;
        size_t end = at + 2;
        while (end < s.size() && s[end] != '\n')
            end += s[end] == '\\' && end + 1 < s.size() && s[end + 1] == '\n' ? 2 : 1;
        return end;
    }
    if (c == '/' && next == '*') {
        kind = token_kind::comment;
        const size_t end = s.find("*/", at + 2);
        return end == std::string_view::npos ? s.size() : end + 2;
    }
    if (c == '"' || c == '\'') {
        kind = c == '"' ? token_kind::string_literal : token_kind::char_literal;
        return skip_quoted(s, at);
    }
    if (is_decimal_digit(c) || (c == '.' && is_decimal_digit(next))) {
        kind = token_kind::number;
        return skip_number(s, at);
    }
    if (starts_name(c)) {
        size_t end = at + 1;
        while (end < s.size() && continues_name(s[end])) ++end;
        const std::string_view word = s.substr(at, end - at);
        const char after = end < s.size() ? s[end] : '\0';
        if (after == '"' && (word == "R" || word == "LR" || word == "uR" || word == "UR" || word == "u8R")) {
            kind = token_kind::string_literal;
            return skip_raw(s, end);
        }
        if ((after == '"' || after == '\'') && (word == "L" || word == "u" || word == "U" || word == "u8")) {
            kind = after == '"' ? token_kind::string_literal : token_kind::char_literal;
            return skip_quoted(s, end);
        }
        kind = token_kind::name;
        return end;
    }
    kind = token_kind::punctuator;
    return at + punctuator_length(s.substr(at));
}

// Past the directive whose '#' or '%:' is at `at`, its tokens stepped over
// one by one: a "/*" in a string is no comment, and a comment or raw string
// ending on a later line takes the directive with it.
size_t skip_directive(std::string_view s, size_t at) {
    size_t end = at + 1;
    token_kind inner = token_kind::space;
    while (end < s.size() && s[end] != '\n') {
        if (s[end] == '\\' && end + 1 < s.size() && s[end + 1] == '\n') end += 2;
        else if (is_white(s[end])) ++end;
        else end = skip_token(s, end, inner);
    }
    return end;
}

} // namespace

std::vector<source_token> tokenize_source(std::string_view s) {
    std::vector<source_token> tokens;
    int line = 1;
    bool line_start = true; // nothing but white space and comments before, on this line
    for (size_t at = 0; at < s.size();) {
        source_token t;
        t.offset = at;
        t.line = line;
        size_t end = at + 1;
        if (is_white(s[at])) {
            t.kind = token_kind::space;
            while (end < s.size() && is_white(s[end])) ++end;
        } else if (line_start && (s[at] == '#' || s.substr(at, 2) == "%:")) {
            t.kind = token_kind::preprocessor;
            end = skip_directive(s, at);
        } else {
            end = skip_token(s, at, t.kind);
        }
        t.length = end - at;
        const int newlines = static_cast<int>(std::count(s.data() + at, s.data() + end, '\n'));
        line += newlines;
        // A comment is one space to the preprocessor: one that ends on a later
        // line still leaves what follows it on the line where it began.
        if (t.kind == token_kind::space) line_start = line_start || newlines > 0;
        else if (t.kind != token_kind::comment) line_start = false;
        tokens.push_back(t);
        at = end;
    }
    return tokens;
}

} // namespace problemset

// The tokens of a C++ source, as far as its readers here need them: the
// mutation operators, which must never edit inside a comment, a literal or a
// directive, and the portability check, which must find the directives the
// preprocessor would see. Pure functions of the source text.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace problemset {

// Comments, string and character literals (raw ones included) and
// preprocessor directives are tokens of their own, so no reader ever sees
// inside them by mistake.
enum class token_kind { name, number, punctuator, string_literal, char_literal, comment, preprocessor, space };

struct source_token {
    token_kind kind = token_kind::space;
    size_t offset = 0;
    size_t length = 0;
    int line = 1;            // of its first byte
};

// A directive starts with '#' or '%:' where nothing but white space and
// comments came before it on its line, and runs to the end of that line; a
// backslash-newline carries it on, and a comment or raw string it holds may
// take it over several lines. Its '\n' is not part of it.
std::vector<source_token> tokenize_source(std::string_view source);

} // namespace problemset

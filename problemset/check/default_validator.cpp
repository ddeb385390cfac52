#include "check/default_validator.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace problemset {

namespace {

// The six bytes that separate tokens; every other byte, NUL and bytes of
// UTF-8 sequences included, belongs to a token.
bool separates_tokens(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The run of separators from `at` on, or the token from `at` on; `at` moves
// past it. Either may be empty.
std::string_view take_space_run(std::string_view text, size_t& at) {
    size_t start = at;
    while (at < text.size() && separates_tokens(text[at])) ++at;
    return text.substr(start, at - start);
}
std::string_view take_token(std::string_view text, size_t& at) {
    size_t start = at;
    while (at < text.size() && !separates_tokens(text[at])) ++at;
    return text.substr(start, at - start);
}

// Only A-Z fold: std::tolower would also fold bytes of 128 and up in a
// Latin-1 locale, which the format does not.
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_text(std::string_view a, std::string_view b, bool case_sensitive) {
    if (case_sensitive || a.size() != b.size()) return a == b;
    for (size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    return true;
}

// Messages show at most 40 bytes of a token.
std::string quoted_token(std::string_view token) {
    std::string text = "'";
    text += token.substr(0, 40);
    if (token.size() > 40) text += "...";
    text += '\'';
    return text;
}

// A run of white space as C escapes, so that "\r\n" and "\n" read apart.
std::string quoted_space_run(std::string_view run) {
    std::string text = "'";
    for (char c : run.substr(0, 40)) {
        switch (c) {
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        case '\v': text += "\\v"; break;
        case '\f': text += "\\f"; break;
        default: text += c;
        }
    }
    if (run.size() > 40) text += "...";
    text += '\'';
    return text;
}

// Numbers are read in the C locale whatever locale the program runs in: a
// locale with a decimal comma would otherwise stop "1.5" at the point.
locale_t c_numeric_locale() {
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return locale;
}

// The value of a token already in the float grammar, which strtold reads
// whole. long double keeps more than the 52 mantissa bits the format asks
// for, and its range holds every exponent a sane output writes.
long double format_float_value(std::string_view token) {
    const std::string text(token);
    return strtold_l(text.c_str(), nullptr, c_numeric_locale());
}

bool within_tolerance(long double output, long double answer, const default_validator_flags& flags) {
    const long double difference = std::fabs(output - answer);
    if (flags.absolute_tolerance && difference <= *flags.absolute_tolerance) return true;
    return flags.relative_tolerance && difference <= *flags.relative_tolerance * std::fabs(answer);
}

std::string shown_number(long double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.6Lg", value);
    return text;
}

std::string expected_got(std::string_view want, std::string_view got) {
    return "expected " + quoted_token(want) + ", got " + quoted_token(got);
}

// Why GOT does not match WANT, or nothing when it does.
std::optional<std::string> token_mismatch(std::string_view want, std::string_view got,
                                          const default_validator_flags& flags) {
    if (want == got) return std::nullopt;
    const bool tolerance_set = flags.absolute_tolerance || flags.relative_tolerance;
    if (!tolerance_set || !is_format_float(want)) {
        if (same_text(want, got, flags.case_sensitive)) return std::nullopt;
        return expected_got(want, got);
    }
    if (!is_format_float(got)) return "expected a number like " + quoted_token(want) + ", got " + quoted_token(got);
    const long double answer = format_float_value(want);
    const long double output = format_float_value(got);
    // Past long double's range both read as infinity, and the difference of
    // two infinities says nothing; only the same bytes (above) match there.
    if (std::isinf(answer) || std::isinf(output)) return expected_got(want, got) + " (too large to compare as numbers)";
    if (within_tolerance(output, answer, flags)) return std::nullopt;
    const std::string difference = shown_number(std::fabs(output - answer));
    return expected_got(want, got) + " (difference " + difference + " over the tolerance)";
}

std::string space_mismatch(uint64_t index, bool at_end, std::string_view want, std::string_view got) {
    std::string where = at_end ? (index == 1 ? "white space of the empty answer"
                                             : "white space after token " + std::to_string(index - 1))
                               : "white space before token " + std::to_string(index);
    return where + ": expected " + quoted_space_run(want) + ", got " + quoted_space_run(got);
}

size_t digits_from(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end - at;
}

// Reads the number after a tolerance word into `value`; false with why.
bool take_tolerance(const std::vector<std::string>& args, size_t& i, std::optional<double>& value,
                    std::string& why) {
    const std::string& word = args[i];
    if (value) {
        why = word + " given twice";
        return false;
    }
    if (i + 1 == args.size()) {
        why = word + " has no number after it";
        return false;
    }
    const std::string& number = args[++i];
    const double parsed = is_format_float(number) ? strtod_l(number.c_str(), nullptr, c_numeric_locale()) : -1;
    if (!(parsed >= 0)) {
        why = word + " " + quoted_token(number) + ": a tolerance is a number of at least 0";
        return false;
    }
    value = parsed;
    return true;
}

} // namespace

bool is_format_float(std::string_view token) {
    size_t at = 0;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
    const size_t whole_digits = digits_from(token, at);
    at += whole_digits;
    size_t fraction_digits = 0;
    if (at < token.size() && token[at] == '.') {
        fraction_digits = digits_from(token, ++at);
        at += fraction_digits;
    }
    if (whole_digits == 0 && fraction_digits == 0) return false;
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
        const size_t exponent_digits = digits_from(token, at);
        if (exponent_digits == 0) return false;
        at += exponent_digits;
    }
    return at == token.size();
}

bool parse_default_validator_args(const std::vector<std::string>& args, default_validator_flags& flags,
                                  std::string& why) {
    default_validator_flags parsed;
    // float_tolerance sets both, so it is kept apart to tell it from the two
    // it stands for when one of them comes too.
    std::optional<double> both;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "case_sensitive") parsed.case_sensitive = true;
        else if (word == "space_change_sensitive") parsed.space_change_sensitive = true;
        else if (word == "float_absolute_tolerance") {
            if (!take_tolerance(args, i, parsed.absolute_tolerance, why)) return false;
        } else if (word == "float_relative_tolerance") {
            if (!take_tolerance(args, i, parsed.relative_tolerance, why)) return false;
        } else if (word == "float_tolerance") {
            if (!take_tolerance(args, i, both, why)) return false;
        } else {
            why = "unknown argument " + quoted_token(word);
            return false;
        }
    }
    if (both) {
        if (parsed.absolute_tolerance || parsed.relative_tolerance) {
            why = std::string("float_tolerance given together with ") +
                  (parsed.absolute_tolerance ? "float_absolute_tolerance" : "float_relative_tolerance");
            return false;
        }
        parsed.absolute_tolerance = both;
        parsed.relative_tolerance = both;
    }
    flags = parsed;
    return true;
}

default_judgement default_output_validator(std::string_view answer, std::string_view output,
                                           const default_validator_flags& flags) {
    size_t a = 0, o = 0;
    for (uint64_t index = 1;; ++index) {
        const std::string_view want_space = take_space_run(answer, a);
        const std::string_view got_space = take_space_run(output, o);
        const std::string_view want = take_token(answer, a);
        const std::string_view got = take_token(output, o);
        // Built only for a message: an output of millions of tokens pays nothing for it.
        const auto token = [index] { return "token " + std::to_string(index) + ": "; };
        // A missing or extra token says more than the white space around it.
        if (got.empty() && !want.empty()) return {false, token() + "output ended, expected " + quoted_token(want)};
        if (want.empty() && !got.empty()) return {false, token() + "extra output " + quoted_token(got)};
        if (flags.space_change_sensitive && want_space != got_space)
            return {false, space_mismatch(index, want.empty(), want_space, got_space)};
        if (want.empty()) return {true, ""};
        if (auto why = token_mismatch(want, got, flags)) return {false, token() + *why};
    }
}

} // namespace problemset

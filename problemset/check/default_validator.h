// The format's default output validator, exactly as the format defines it:
// both files split into tokens on white space, compared token by token; with
// a float tolerance, an answer token in the format's float grammar is
// compared as a number; otherwise as text, ignoring the case of ASCII
// letters unless case_sensitive; with space_change_sensitive every run of
// white space must equal the answer's byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace problemset {

struct default_validator_flags {
    bool case_sensitive = false;
    bool space_change_sensitive = false;
    std::optional<double> absolute_tolerance;
    std::optional<double> relative_tolerance;
};

// The flags from output_validator_args. False with why for a word it does not
// know, a tolerance that is not a non-negative number in the float grammar, a
// tolerance given twice, or float_tolerance together with either other one.
bool parse_default_validator_args(const std::vector<std::string>& args, default_validator_flags& flags,
                                  std::string& why);

// Whether TOKEN is a number in the format's float grammar:
// [+-]?(D*.D+|D+.|D+)([Ee][+-]?D+)?, D = [0-9].
bool is_format_float(std::string_view token);

// The verdict on OUTPUT against ANSWER: accepted, and where they first differ.
struct default_judgement {
    bool accepted = false;
    std::string message; // "token 3: expected '1.5', got '1.6' (difference 0.1 over the tolerance)"
};
default_judgement default_output_validator(std::string_view answer, std::string_view output,
                                           const default_validator_flags& flags);

} // namespace problemset

// The default output validator's verdicts and messages, as the format rules
// them: tokens, case, white space, tolerances and the float grammar.
#include "check/default_validator.h"

#include <gtest/gtest.h>

namespace problemset {
namespace {

using words = std::vector<std::string>;

// Parses the arguments as a problem would give them, then judges the two texts, so the tests below
// cover the parser and the validator together. The parse is checked with EXPECT because gtest's
// ASSERT macros return without a value and cannot be used in a function that returns one. A
// refused list is therefore recorded as a failure, but judging still goes ahead.
default_judgement judge(std::string_view answer, std::string_view output, const words& args) {
    default_validator_flags flags;
    std::string why;
    EXPECT_TRUE(parse_default_validator_args(args, flags, why)) << why;
    return default_output_validator(answer, output, flags);
}

struct verdict_case {
    // Printed when the case fails; it is the only thing that tells the rows of the table apart in
    // the test's output.
    const char* what;
    std::string answer;
    std::string output;
    words args;
    bool accepted;
};

// Each row is judged on its own with freshly parsed flags, so rows can be added or reordered
// freely. A row that expects a refusal should differ from its answer in one respect only, or it
// may pass for the wrong reason.
TEST(DefaultValidator, Verdicts) {
    // With a tolerance of 0 numbers are compared by value but must be equal: "3" and "3.0" match,
    // though they differ as text. A row using it shows that both tokens were read as numbers, not
    // that a margin let them through.
    const words tol0 = {"float_tolerance", "0"};
    // Both bounds are inclusive: 1 against 1.5 passes at absolute 0.5, and 4 against 5 passes at
    // relative 0.25, since 0.25 * 4 = 1. When both are set, meeting either is enough: 1000 against
    // 1000.5 is over an absolute 0.1 but within a relative 0.001, which allows 1. The argument
    // "1e999" has to parse, as judge expects, yet the output "inf" is still refused for not being
    // a number. Converted to long double, 1e99999 and 2e99999 would both overflow, so their values
    // could not tell them apart.
    const verdict_case cases[] = {
        // Tokens, whatever white space lies around them.
        {"same", "1 2 3\n", "1 2 3\n", {}, true},
        {"any white space", "1 2 3\n", "  1\t\t2\r\n\v\f3  \n\n", {}, true},
        {"both empty", "", "", {}, true},
        {"only white space", "", " \n\t", {}, true},
        {"missing token", "1 2 3\n", "1 2\n", {}, false},
        {"extra trailing token", "1 2\n", "1 2 3\n", {}, false},
        {"tokens joined", "1 2\n", "12\n", {}, false},
        {"tokens split", "12\n", "1 2\n", {}, false},
        {"other bytes are token bytes", "a\x01 b\n", "a b\n", {}, false},
        // Case: ASCII letters only.
        {"case folded", "Yes\n", "yES\n", {}, true},
        {"case_sensitive", "Yes\n", "yES\n", {"case_sensitive"}, false},
        {"case_sensitive same", "Yes\n", "Yes\n", {"case_sensitive"}, true},
        {"'[' is not '{'", "[\n", "{\n", {}, false},
        {"'@' is not '`'", "@\n", "`\n", {}, false},
        {"UTF-8 letters not folded", "\xC3\x89\n", "\xC3\xA9\n", {}, false},
        {"Latin-1 bytes not folded", "\xC9\n", "\xE9\n", {}, false},
        // space_change_sensitive: every run byte for byte, ends included.
        {"space sensitive same", "1 2\n", "1 2\n", {"space_change_sensitive"}, true},
        {"space sensitive two spaces", "1 2\n", "1  2\n", {"space_change_sensitive"}, false},
        {"space sensitive tab", "1 2\n", "1\t2\n", {"space_change_sensitive"}, false},
        {"space sensitive leading", "1 2\n", " 1 2\n", {"space_change_sensitive"}, false},
        {"space sensitive trailing", "1 2\n", "1 2\n\n", {"space_change_sensitive"}, false},
        {"space sensitive no final LF", "1 2\n", "1 2", {"space_change_sensitive"}, false},
        {"space sensitive CRLF", "1 2\n", "1 2\r\n", {"space_change_sensitive"}, false},
        {"space sensitive CRLF answer", "1 2\r\n", "1 2\r\n", {"space_change_sensitive"}, true},
        {"space sensitive empty answer", "", "\n", {"space_change_sensitive"}, false},
        {"space sensitive still folds case", "A b\n", "a B\n", {"space_change_sensitive"}, true},
        {"space and case sensitive", "A\n", "a\n", {"space_change_sensitive", "case_sensitive"}, false},
        // Each tolerance alone, and both.
        {"absolute within", "1.0\n", "1.05\n", {"float_absolute_tolerance", "0.1"}, true},
        {"absolute over", "1.0\n", "1.2\n", {"float_absolute_tolerance", "0.1"}, false},
        {"absolute at the bound", "1\n", "1.5\n", {"float_absolute_tolerance", "0.5"}, true},
        {"absolute sign counts", "-1\n", "1\n", {"float_absolute_tolerance", "1.5"}, false},
        {"absolute across zero", "-1\n", "1\n", {"float_absolute_tolerance", "2.5"}, true},
        {"absolute too small for large", "1000\n", "1000.5\n", {"float_absolute_tolerance", "0.1"}, false},
        {"relative within", "1000\n", "1000.5\n", {"float_relative_tolerance", "0.001"}, true},
        {"relative at the bound", "4\n", "5\n", {"float_relative_tolerance", "0.25"}, true},
        {"relative over", "1000\n", "1002\n", {"float_relative_tolerance", "0.001"}, false},
        {"relative of a negative answer", "-1000\n", "-1000.5\n", {"float_relative_tolerance", "0.001"}, true},
        {"relative too small for small", "0.001\n", "0.0015\n", {"float_relative_tolerance", "0.001"}, false},
        {"absolute for small", "0.001\n", "0.0015\n", {"float_absolute_tolerance", "0.001"}, true},
        {"both: relative suffices", "1000\n", "1000.5\n",
         {"float_absolute_tolerance", "0.1", "float_relative_tolerance", "0.001"}, true},
        {"both: absolute suffices", "0.001\n", "0.0015\n",
         {"float_absolute_tolerance", "0.001", "float_relative_tolerance", "0.001"}, true},
        {"both: neither", "1000\n", "1002\n",
         {"float_absolute_tolerance", "0.001", "float_relative_tolerance", "0.001"}, false},
        {"float_tolerance is absolute", "0.001\n", "0.0015\n", {"float_tolerance", "0.001"}, true},
        {"float_tolerance is relative", "1000\n", "1000.5\n", {"float_tolerance", "0.001"}, true},
        {"float_tolerance over both", "1000\n", "1002\n", {"float_tolerance", "0.001"}, false},
        {"numbers among words", "x 1.0 y\n", "X 1.01 Y\n", {"float_tolerance", "0.1"}, true},
        // Integers in the answer are numbers once a tolerance is set.
        {"integer as float", "3\n", "3.0\n", tol0, true},
        {"integer as float, no tolerance", "3\n", "3.0\n", {}, false},
        {"integer written with exponent", "10\n", "1e1\n", tol0, true},
        // Relative tolerance alone with an answer of 0: only 0 is near it.
        {"zero relative 0.0", "0\n", "0.0\n", {"float_relative_tolerance", "1e-6"}, true},
        {"zero relative -0", "0\n", "-0\n", {"float_relative_tolerance", "1e-6"}, true},
        {"zero relative 1e-300", "0\n", "1e-300\n", {"float_relative_tolerance", "1e-6"}, false},
        // The grammar's numbers, each equal to its answer only as a number.
        {".5", "0.5\n", ".5\n", tol0, true},
        {"5.", "5\n", "5.\n", tol0, true},
        {"+1e3", "1000\n", "+1e3\n", tol0, true},
        {"1E-3", "0.001\n", "1E-3\n", tol0, true},
        {"-.5e+2", "-50\n", "-.5e+2\n", tol0, true},
        {"answer in exponent form", "+1e3\n", "1000\n", tol0, true},
        {"30 digits after the point", "0.123456789012345678901234567890123\n",
         "0.123456789012345678901234567891\n", {"float_absolute_tolerance", "1e-20"}, true},
        {"30 digits before the point", "123456789012345678901234567890.5\n", "123456789012345678901234567891\n",
         {"float_relative_tolerance", "1e-20"}, true},
        {"the 30th digit after the point counts", "0.000000000000000000000000000001\n",
         "0.000000000000000000000000000002\n", {"float_absolute_tolerance", "1e-31"}, false},
        {"the 31st digit before the point counts", "1000000000000000000000000000000\n",
         "2000000000000000000000000000000\n", {"float_relative_tolerance", "0.1"}, false},
        // Not numbers: each would read as its answer's value through strtod alone.
        {"1e", "1\n", "1e\n", {"float_tolerance", "1"}, false},
        {".", "0\n", ".\n", {"float_tolerance", "1"}, false},
        {"e5", "0\n", "e5\n", {"float_tolerance", "1"}, false},
        {"0x1p3", "8\n", "0x1p3\n", {"float_tolerance", "1"}, false},
        {"0x10", "16\n", "0x10\n", {"float_tolerance", "1"}, false},
        {"inf, even where any number would do", "1\n", "inf\n", {"float_absolute_tolerance", "1e999"}, false},
        {"nan", "0\n", "nan\n", {"float_tolerance", "1"}, false},
        {"1.5.2", "1.5\n", "1.5.2\n", {"float_tolerance", "1"}, false},
        {"--1", "0\n", "--1\n", {"float_tolerance", "1"}, false},
        {"1,5", "1\n", "1,5\n", {"float_tolerance", "1"}, false},
        {"word for a number", "1.5\n", "abc\n", {"float_tolerance", "1"}, false},
        // An answer token outside the grammar is text, tolerance or not.
        {"answer inf is text", "inf\n", "INF\n", {"float_tolerance", "1"}, true},
        {"answer nan is text", "nan\n", "NaN\n", {"float_tolerance", "1"}, true},
        {"answer hex is text", "0x10\n", "16\n", {"float_tolerance", "1"}, false},
        {"answer text case folded", "ABC\n", "abc\n", {"float_tolerance", "1"}, true},
        {"answer text, numeric output", "1.5.2\n", "1.5\n", {"float_tolerance", "1"}, false},
        // Beyond long double's range only the same bytes match.
        {"huge, same bytes", "1e99999\n", "1e99999\n", {"float_tolerance", "1e-6"}, true},
        {"huge, other value", "1e99999\n", "2e99999\n", {"float_tolerance", "1e-6"}, false},
    };
    for (const auto& k : cases) {
        default_judgement r = judge(k.answer, k.output, k.args);
        EXPECT_EQ(r.accepted, k.accepted) << k.what << ": " << r.message;
        // The message is empty exactly when the output is accepted, so a refusal without a reason
        // fails here, and so does an acceptance that carries one.
        EXPECT_EQ(r.message.empty(), k.accepted) << k.what << ": " << r.message;
    }
}

// Messages are compared whole, so any change of wording, quoting or number format shows up here.
// Tokens are counted from 1, and control characters in white space are shown as escapes such as
// \n.
TEST(DefaultValidator, MessagesSayWhereAndWhy) {
    struct c {
        std::string answer;
        std::string output;
        words args;
        std::string message;
    };
    // Parentheses are needed: with braces, 50 and 'a' would be taken as a list of two characters.
    // The message is to quote the first 40 characters and then "...", so a huge token cannot flood
    // the report.
    const std::string long_token(50, 'a');
    // "Expected a number like" is for an answer token that is a number when a tolerance is set;
    // without one, the plain "expected" form is used. In the difference row, 1.75 - 1.5 = 0.25 is
    // over 0.125, and these values are exact in binary. White space is named by the token that
    // follows it, or by the last token when none follows.
    const c cases[] = {
        {"1 2 3 7\n", "1 2 3\n", {}, "token 4: output ended, expected '7'"},
        {"1 2 3\n", "1 2 3 x\n", {}, "token 4: extra output 'x'"},
        {"1 2\n", "1 3\n", {}, "token 2: expected '2', got '3'"},
        {long_token, "b", {}, "token 1: expected '" + std::string(40, 'a') + "...', got 'b'"},
        {"1.5\n", "abc\n", {"float_tolerance", "1"}, "token 1: expected a number like '1.5', got 'abc'"},
        {"1.5\n", "1.75\n", {"float_absolute_tolerance", "0.125"},
         "token 1: expected '1.5', got '1.75' (difference 0.25 over the tolerance)"},
        {"1 2\n", "1 2\r\n", {"space_change_sensitive"}, "white space after token 2: expected '\\n', got '\\r\\n'"},
        {"1 2\n", "1\t2\n", {"space_change_sensitive"}, "white space before token 2: expected ' ', got '\\t'"},
        {"1\n", " 1\n", {"space_change_sensitive"}, "white space before token 1: expected '', got ' '"},
        {"", "\n", {"space_change_sensitive"}, "white space of the empty answer: expected '', got '\\n'"},
        // A missing token is told before the white space that differs with it.
        {"1 2\n", "1\n", {"space_change_sensitive"}, "token 2: output ended, expected '2'"},
    };
    for (const auto& k : cases) EXPECT_EQ(judge(k.answer, k.output, k.args).message, k.message);
}

// The whole text must match: an optional sign, digits with at most one point and at least one
// digit beside it, then an optional exponent that has digits of its own.
TEST(DefaultValidator, FloatGrammar) {
    // Leading zeros are allowed, and so are more digits than a floating type can hold, since this
    // asks about form and not precision.
    for (const char* number : {"0", "-0", "+7", "12", ".5", "5.", "+1e3", "1E-3", "-.5e+2", "0.0e0", "007",
                               "123456789012345678901234567890.123456789012345678901234567890"})
        EXPECT_TRUE(is_format_float(number)) << number;
    // strtod would take several of these, such as " 1", "0x10", "inf" and "nan", so it cannot
    // stand in for the grammar check. The quotes in the failure text make an empty string or a
    // stray space visible.
    for (const char* not_number : {"", "+", "-", "1e", "1e+", ".", ".e1", "e5", "0x1p3", "0x10", "inf", "-inf",
                                   "nan", "infinity", "1.5.2", "--1", "+-1", "1e5.0", "1 ", " 1", "1,5", "1_000",
                                   "1e3e3", "1d3"})
        EXPECT_FALSE(is_format_float(not_number)) << '"' << not_number << '"';
}

// Two million tokens, each read as a number: a walk that went back over what
// it had read, or copied the rest of a file per token, would not end within
// the test's time limit.
TEST(DefaultValidator, MillionsOfNumbers) {
    // "1.5" and "1.50" differ as text, so each pair has to be compared by value. The separators
    // differ as well, which is allowed without space_change_sensitive. The texts come to 8 and 10
    // million bytes.
    std::string answer, output;
    for (int i = 0; i < 2'000'000; ++i) {
        answer += "1.5 ";
        output += "1.50\n";
    }
    EXPECT_TRUE(judge(answer, output, {"float_tolerance", "1e-9"}).accepted);
    // The output ends in "1.50\n", so the third byte from the end is the '5': the last token
    // becomes 1.60 and the rest stay as they were.
    output[output.size() - 3] = '6';
    // Only the last token is wrong, so the number 2000000 shows that the walk reached the end
    // without losing count. The token is quoted as written, "1.60". In binary floating point 1.6 -
    // 1.5 is only close to 0.1, so the difference has to be printed rounded for this text to
    // match.
    EXPECT_EQ(judge(answer, output, {"float_tolerance", "1e-9"}).message,
              "token 2000000: expected '1.5', got '1.60' (difference 0.1 over the tolerance)");
}

} // namespace
} // namespace problemset

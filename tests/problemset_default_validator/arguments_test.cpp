// The default output validator's arguments: the flags they set, and each
// argument list the format refuses, with the word at fault named.
#include "check/default_validator.h"

#include <gtest/gtest.h>

namespace problemset {
namespace {

using words = std::vector<std::string>;

// Each accepted list is parsed and all four fields are compared, so a case also shows which flags
// its words leave alone. float_tolerance fills both tolerances, while the absolute and relative
// forms fill one each.
TEST(DefaultValidatorArguments, SetTheFlags) {
    struct c {
        words args;
        bool case_sensitive;
        bool space_change_sensitive;
        // An empty optional means that no tolerance was asked for, which differs from a tolerance
        // of 0: {"float_tolerance", "0"} must give 0.0 in both fields.
        std::optional<double> absolute;
        std::optional<double> relative;
    };
    const c cases[] = {
        {{}, false, false, {}, {}},
        {{"case_sensitive"}, true, false, {}, {}},
        {{"space_change_sensitive"}, false, true, {}, {}},
        {{"space_change_sensitive", "case_sensitive"}, true, true, {}, {}},
        {{"float_absolute_tolerance", "0.5"}, false, false, 0.5, {}},
        {{"float_relative_tolerance", "1e-6"}, false, false, {}, 1e-6},
        {{"float_tolerance", "1E-3"}, false, false, 1e-3, 1e-3},
        {{"float_relative_tolerance", ".25", "case_sensitive", "float_absolute_tolerance", "2."},
         true, false, 2.0, 0.25},
        {{"float_tolerance", "0"}, false, false, 0.0, 0.0},
        {{"float_tolerance", "+5"}, false, false, 5.0, 5.0},
    };
    for (const auto& k : cases) {
        // Flags set before are replaced, not added to.
        default_validator_flags flags{true, true, 9.0, 9.0};
        std::string why;
        // ASSERT ends the whole test at the first refused list, so the fields below are compared
        // only after a successful parse.
        ASSERT_TRUE(parse_default_validator_args(k.args, flags, why)) << why;
        EXPECT_EQ(flags.case_sensitive, k.case_sensitive);
        EXPECT_EQ(flags.space_change_sensitive, k.space_change_sensitive);
        // Two optionals are equal when both are empty or both hold equal values, with no rounding
        // slack: ".25" must come out as exactly 0.25.
        EXPECT_EQ(flags.absolute_tolerance, k.absolute);
        EXPECT_EQ(flags.relative_tolerance, k.relative);
    }
}

TEST(DefaultValidatorArguments, RefusedWithTheWordNamed) {
    struct c {
        words args;
        // Looked for inside the message, so the wording around it may change but this part may
        // not.
        const char* why_part;
    };
    // The word after a tolerance name is taken as its number whatever it is, so "case_sensitive"
    // there is a bad number and not a flag. A name and number joined in one word are unknown, so
    // the words must be split before parsing. A repeat is refused even with an equal value, and a
    // clash names float_tolerance first even when it comes second in the list.
    const c cases[] = {
        {{"case_insensitive"}, "unknown argument 'case_insensitive'"},
        {{"Case_Sensitive"}, "unknown argument 'Case_Sensitive'"},
        {{"float_tolerance 1e-6"}, "unknown argument 'float_tolerance 1e-6'"},
        {{"1e-6"}, "unknown argument '1e-6'"},
        {{"float_tolerance"}, "float_tolerance has no number after it"},
        {{"case_sensitive", "float_absolute_tolerance"}, "float_absolute_tolerance has no number after it"},
        {{"float_tolerance", "abc"}, "float_tolerance 'abc'"},
        {{"float_tolerance", "-1"}, "float_tolerance '-1'"},
        {{"float_relative_tolerance", "0x1p-3"}, "float_relative_tolerance '0x1p-3'"},
        {{"float_absolute_tolerance", "inf"}, "float_absolute_tolerance 'inf'"},
        {{"float_absolute_tolerance", "nan"}, "float_absolute_tolerance 'nan'"},
        {{"float_tolerance", "1e-3x"}, "float_tolerance '1e-3x'"},
        {{"float_tolerance", ""}, "float_tolerance ''"},
        {{"float_tolerance", "case_sensitive"}, "float_tolerance 'case_sensitive'"},
        {{"float_absolute_tolerance", "1", "float_absolute_tolerance", "2"}, "float_absolute_tolerance given twice"},
        {{"float_relative_tolerance", "1", "float_relative_tolerance", "1"}, "float_relative_tolerance given twice"},
        {{"float_tolerance", "1", "float_tolerance", "1"}, "float_tolerance given twice"},
        {{"float_tolerance", "1", "float_absolute_tolerance", "1"},
         "float_tolerance given together with float_absolute_tolerance"},
        {{"float_relative_tolerance", "1", "float_tolerance", "1"},
         "float_tolerance given together with float_relative_tolerance"},
    };
    for (const auto& k : cases) {
        default_validator_flags flags;
        std::string why;
        EXPECT_FALSE(parse_default_validator_args(k.args, flags, why)) << k.why_part;
        EXPECT_NE(why.find(k.why_part), std::string::npos) << why;
    }
}

} // namespace
} // namespace problemset

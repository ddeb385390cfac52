// judge_output on a problem without an output validator: the default output
// validator, told the problem's output_validator_args.
#include "check/judging.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace problemset {
namespace {

using words = std::vector<std::string>;

TEST(DefaultValidatorInJudging, HonoursTheArguments) {
    test_support::scratch_folder folder("problemset-default-validator");
    const std::string base = folder.root.string() + "/case";
    // Each temporary stream closes at the end of its statement, so the text is written out before
    // judge_output reads the files. The output differs from the answer twice: in the case of the
    // first token, and by 0.00001 in the second.
    for (const auto& [suffix, text] : {std::pair{".in", "2\n"}, std::pair{".ans", "Pi 3.14159\n"},
                                       std::pair{".out", "pi 3.1416\n"}})
        std::ofstream(base + suffix) << text;
    const auto judged = [&](const words& args) {
        return judge_output("", base + ".in", base + ".ans", base + ".out", folder.root.string() + "/judge", -1, args);
    };

    // Case is folded by default, so "pi" passes and the first difference is token 2, compared as
    // text because no tolerance is set. A wrong output must not count as a judge fault.
    output_judgement plain = judged({});
    EXPECT_FALSE(plain.accepted);
    EXPECT_FALSE(plain.judge_fault);
    EXPECT_EQ(plain.detail, "token 2: expected '3.14159', got '3.1416'");

    // 3.1416 - 3.14159 is 0.00001, within 1e-4, so token 2 now passes as a number.
    output_judgement near = judged({"float_absolute_tolerance", "1e-4"});
    EXPECT_TRUE(near.accepted) << near.detail;
    EXPECT_FALSE(near.judge_fault);

    // Token 1 now fails first, though token 2 is still within the tolerance.
    output_judgement cased = judged({"float_absolute_tolerance", "1e-4", "case_sensitive"});
    EXPECT_FALSE(cased.accepted);
    EXPECT_EQ(cased.detail, "token 1: expected 'Pi', got 'pi'");
}

TEST(DefaultValidatorInJudging, BadArgumentIsTheJudgesFault) {
    test_support::scratch_folder folder("problemset-default-validator");
    const std::string base = folder.root.string() + "/case";
    // The three files are alike, so only the arguments can keep the output from being accepted.
    for (const char* suffix : {".in", ".ans", ".out"}) std::ofstream(base + suffix) << "1\n";
    // The misspelt word in the first list is the input under test: spelt correctly, the list would
    // be valid and no fault would be reported.
    for (const words& args : {words{"float_tolerence", "1e-6"}, words{"float_tolerance", "-1"},
                              words{"float_tolerance", "1", "float_relative_tolerance", "1"}}) {
        output_judgement j =
            judge_output("", base + ".in", base + ".ans", base + ".out", folder.root.string() + "/judge", -1, args);
        EXPECT_TRUE(j.judge_fault) << args[0];
        EXPECT_FALSE(j.accepted) << args[0];
        EXPECT_NE(j.detail.find("default output validator: "), std::string::npos) << j.detail;
        const std::string named = args[0] == "float_tolerence" ? "float_tolerence" : "float_tolerance";
        EXPECT_NE(j.detail.find(named), std::string::npos) << j.detail;
    }
}

} // namespace
} // namespace problemset

// The default comparison and the reading of a judge's message.
#include "check/judging.h"

#include <gtest/gtest.h>

namespace problemset {
namespace {

// Runs each row through compare_tokens, whose result carries a verdict and a message. Token
// numbers in the messages count from 1, and the first mismatch is the one reported: "1 2" against
// "1 3" fails at token 2.
TEST(DefaultComparison, TokensAnyWhiteSpaceAnyCase) {
    struct c {
        const char* expected;
        const char* output;
        bool equal;
        // A fragment to look for, not the whole message. An empty one is found in any string, so
        // rows that compare equal demand nothing of the message.
        const char* message_part;
    };
    const c cases[] = {
        {"3\n", "3\n", true, ""},
        {"1 2 3\n", "1\n2\t3", true, ""},
        {"Yes\n", "  yES  \n\n", true, ""},
        {"", "", true, ""},
        {"1 2\n", "1 3\n", false, "token 2: expected '2', got '3'"},
        {"1 2\n", "1\n", false, "token 2: output ended"},
        {"1\n", "1 2\n", false, "token 2: extra output '2'"},
        {"12\n", "1 2\n", false, "token 1"},
        {"abc\n", "abd\n", false, "token 1"},
    };
    for (const auto& k : cases) {
        comparison r = compare_tokens(k.expected, k.output);
        EXPECT_EQ(r.equal, k.equal) << k.expected << " vs " << k.output;
        EXPECT_NE(r.message.find(k.message_part), std::string::npos) << r.message;
    }
}

TEST(JudgeMessage, LargestCountAndFirstRejectedLine) {
    message_summary s = summarize_judge_message("case 1: accepted, 20 of 200 messages\n"
                                                "case 2: wrong answer, 180 of 200 messages (answered 41, expected 40)\n"
                                                "case 3: limit exceeded, 201 of 200 messages (message 201 ...)\n"
                                                "case 4: accepted, 5 of 200 messages\n");
    // The counts are 20, 180, 201 and 5, so the largest wins, even though it is above the limit of
    // 200.
    EXPECT_EQ(s.used, 201u);
    EXPECT_EQ(s.limit, 200u);
    // Taken from case 2, although the count above comes from case 3: the two fields are found
    // independently.
    EXPECT_EQ(s.first_rejected, "case 2: wrong answer, 180 of 200 messages (answered 41, expected 40)");

    message_summary all_right = summarize_judge_message("case 1: accepted, 7 of 10 messages\n");
    EXPECT_EQ(all_right.used, 7u);
    EXPECT_EQ(all_right.limit, 10u);
    EXPECT_EQ(all_right.first_rejected, "");

    // Every case accepted, and rejected all the same: the overall line says why.
    message_summary trailing = summarize_judge_message(
        "case 1: accepted, 7 of 10 messages\noverall: rejected (1 of 1 cases accepted), wrong answer "
        "(trailing output after the last verdict: \"! 5\")\n");
    EXPECT_NE(trailing.first_rejected.find("trailing output after the last verdict"), std::string::npos);

    message_summary other = summarize_judge_message("\nwrong sum on line 3\nmore\n");
    // With no counts in the text, used stays empty rather than zero, and the first line that is
    // not blank becomes the complaint.
    EXPECT_FALSE(other.used.has_value());
    EXPECT_EQ(other.first_rejected, "wrong sum on line 3");
}

} // namespace
} // namespace problemset

// The judge's replies, its limit and its stop signals, against scripted
// solvers whose every line is fixed by the test.
#include "fake_solver.h"
#include "judge_scenario.h"

#include <gtest/gtest.h>

namespace {

using judge::case_verdict;
using test_support::as_text;
using test_support::exchange;
using test_support::play;

TEST(protocol, counts_with_ties_and_cuts_that_lower_the_item) {
    // Heights 3 5 3 0: items 1 and 3 tie.
    auto file = judge::make_test_file(4, 5, 100, {{3, 5, 3, 0}});
    // The cut of 3 takes item 2 from 5 to 2, so the count for item 1 falls from 3 to 2 and that
    // for item 2 rises from 1 to 3. The next two cuts exceed heights 2 and 0 and change nothing.
    // The last leaves 0 2 3 0. The answer is the sum of the heights before any cut, 3 + 5 + 3 + 0
    // = 11.
    auto report = play(fake::scripted({"? 1", "? 2", "? 3", "? 4", "- 2 3", "? 1", "? 2", "- 2 3", "- 4 1",
                                       "- 1 3", "? 3", "? 1", "! 11"}),
                       file);
    EXPECT_EQ(as_text(report.transcript), as_text(exchange(R"(
        < 1 4 5 100
        ? 1 -> 3;  ? 2 -> 1;  ? 3 -> 3;  ? 4 -> 4
        - 2 3 -> OK
        ? 1 -> 2;  ? 2 -> 3
        - 2 3 -> NO;  - 4 1 -> NO
        - 1 3 -> OK
        ? 3 -> 1;  ? 1 -> 4
        ! 11 -> OK)")));
    ASSERT_EQ(report.cases.size(), 1u);
    EXPECT_EQ(report.cases[0].verdict, case_verdict::accepted);
    // Eight queries and four cuts: refused cuts count as well, the answer does not.
    EXPECT_EQ(report.cases[0].messages, 12u);
    EXPECT_TRUE(report.passed()) << judge::format_report(report);
}

TEST(protocol, every_case_starts_from_its_own_heights) {
    auto file = judge::make_test_file(1, 9, 100, {{9}, {2}});
    // The first case ends with its item cut from 9 to 0. In the second the same cut of 9 is
    // refused and one of 2 granted, so neither the old height nor the cut one carried over.
    auto report = play(fake::scripted({"- 1 9", "! 9", "- 1 9", "- 1 2", "! 2"}), file);
    EXPECT_EQ(as_text(report.transcript),
              as_text(exchange("< 2 1 9 100; - 1 9 -> OK; ! 9 -> OK; - 1 9 -> NO; - 1 2 -> OK; ! 2 -> OK")));
    EXPECT_TRUE(report.passed());
}

TEST(protocol, reply_words_can_be_chosen) {
    auto file = judge::make_test_file(1, 1, 100, {{1}, {1}});
    judge::judge_options options;
    options.refused_word = "NOPE";
    options.accepted_word = "OKAY";
    options.rejected_word = "WA";
    // With no granted word set, a granted cut is answered with the accepted word. The answer 0 is
    // the height left after the cut, which is wrong: the height at the start, 1, is expected. A
    // rejected word other than -1 lets the run go on to the second case.
    auto report = play(fake::scripted({"- 1 1", "- 1 1", "! 0", "! 1"}), file, options);
    EXPECT_EQ(as_text(report.transcript),
              as_text(exchange("< 2 1 1 100; - 1 1 -> OKAY; - 1 1 -> NOPE; ! 0 -> WA; ! 1 -> OKAY")));
    EXPECT_EQ(report.cases[0].verdict, case_verdict::wrong_answer);
    EXPECT_EQ(report.cases[0].reason, "answered 0, expected 1");
    EXPECT_EQ(report.cases[1].verdict, case_verdict::accepted);

    // Once set, the granted word changes the replies to cuts only; verdicts keep the accepted
    // word.
    options.granted_word = "YES";
    report = play(fake::scripted({"- 1 1", "! 1", "! 1"}), file, options);
    EXPECT_EQ(as_text(report.transcript), as_text(exchange("< 2 1 1 100; - 1 1 -> YES; ! 1 -> OKAY; ! 1 -> OKAY")));
}

TEST(protocol, wrong_answer_with_the_default_verdict_ends_the_run) {
    auto file = judge::make_test_file(1, 1, 100, {{1}, {1}});
    // The default reply to a wrong answer is -1, on which the scripted solver exits with status 0.
    // The run must fail all the same, and the second case is never played.
    auto report = play(fake::scripted({"! 0"}), file);
    EXPECT_EQ(as_text(report.transcript), as_text(exchange("< 2 1 1 100; ! 0 -> -1")));
    EXPECT_EQ(report.cases[0].verdict, case_verdict::wrong_answer);
    EXPECT_EQ(report.cases[1].verdict, case_verdict::not_played);
    EXPECT_FALSE(report.passed());
    EXPECT_EQ(report.exit_status, 0);
}

TEST(protocol, limit_allows_exactly_L_messages_and_not_the_answer) {
    struct limit_case {
        uint64_t file_limit;
        std::optional<uint64_t> option_limit;
        int queries;
        case_verdict verdict;
        const char* last_reply; // to the last query
    };
    // A limit given as an option wins over the one in the file. The granted reply is "1" because
    // the only item counts itself. With a limit of 0 the first query is already too many.
    const limit_case cases[] = {
        {3, std::nullopt, 3, case_verdict::accepted, "1"},
        {3, std::nullopt, 4, case_verdict::limit_exceeded, "-1"},
        {100, 2, 2, case_verdict::accepted, "1"},
        {100, 2, 3, case_verdict::limit_exceeded, "-1"},
        {0, std::nullopt, 1, case_verdict::limit_exceeded, "-1"},
    };
    for (const auto& c : cases) {
        // Two cases: the count starts again in the second.
        auto file = judge::make_test_file(1, 1, static_cast<int64_t>(c.file_limit), {{0}, {0}});
        judge::judge_options options;
        options.message_limit = c.option_limit;
        std::vector<std::string> lines(static_cast<size_t>(c.queries), "? 1");
        lines.push_back("! 0");
        // A copy is needed because a vector must not be given a range of its own elements to
        // insert.
        auto once = lines;
        lines.insert(lines.end(), once.begin(), once.end());
        auto report = play(fake::scripted(lines), file, options);
        std::string where = "limit " + std::to_string(c.option_limit.value_or(c.file_limit)) + ", " +
                            std::to_string(c.queries) + " queries";
        EXPECT_EQ(report.cases[0].verdict, c.verdict) << where;
        // The message that breaks the limit is counted too: 4 with a limit of 3.
        EXPECT_EQ(report.cases[0].messages, static_cast<uint64_t>(c.queries)) << where;
        ASSERT_GE(report.transcript.size(), 1u + 2 * c.queries) << where;
        // The header is at index 0, query i at 2i - 1 and its reply at 2i, so after 3 queries the
        // last reply is at index 6. The size check above keeps this index in range.
        EXPECT_EQ(report.transcript[2 * c.queries], std::string("< ") + c.last_reply) << where;
        if (c.verdict == case_verdict::accepted) {
            EXPECT_EQ(report.cases[1].verdict, case_verdict::accepted) << where;
            EXPECT_TRUE(report.passed()) << where;
        } else {
            EXPECT_EQ(report.transcript.size(), 1u + 2 * c.queries) << where << ": nothing after the -1";
            EXPECT_EQ(report.cases[1].verdict, case_verdict::not_played) << where;
        }
    }
}

TEST(protocol, bad_messages_get_the_stop_signal_and_end_the_run) {
    struct bad_message {
        const char* line;
        const char* reason;
    };
    // The format is strict: single spaces, no sign, no leading zero, no carriage return, nothing
    // after the last number. A number too large for 64 bits is malformed, not out of range.
    // 4294967297 is 2^32 + 1 and would pass as item 1 if it were narrowed to 32 bits before the
    // range check.
    const bad_message cases[] = {
        {"?1", "malformed"},      {"? 1 ", "malformed"},      {"?  1", "malformed"},
        {"? 01", "malformed"},    {"? -1", "malformed"},      {"? +1", "malformed"},
        {"- 1", "malformed"},     {"- 1  1", "malformed"},    {"! ", "malformed"},
        {"! 1 2", "malformed"},   {"hello", "malformed"},     {"", "malformed"},
        {"? 1\r", "malformed"},   {"? 99999999999999999999", "malformed"},
        {"? 0", "item 0 outside 1..2"},                      {"? 3", "item 3 outside 1..2"},
        {"- 3 1", "item 3 outside 1..2"},                    {"- 0 1", "item 0 outside 1..2"},
        {"? 4294967297", "item 4294967297 outside 1..2"},    {"- 1 0", "cut by 0"},
    };
    auto file = judge::make_test_file(2, 3, 100, {{1, 2}, {1, 2}});
    for (const auto& c : cases) {
        // The valid query in front shows that the run was going well until the bad message. The
        // one behind it is never sent, since the script exits on -1.
        auto report = play(fake::scripted({"? 1", c.line, "? 1"}), file);
        // The lines are listed one by one because exchange() trims spaces, which would hide the
        // fault in a message such as "? 1 ".
        EXPECT_EQ(as_text(report.transcript),
                  as_text({"< 2 2 3 100", "> ? 1", "< 2", std::string("> ") + c.line, "< -1"}))
            << "message: " << c.line;
        EXPECT_EQ(report.cases[0].verdict, case_verdict::protocol_error) << c.line;
        EXPECT_NE(report.cases[0].reason.find(c.reason), std::string::npos) << c.line << ": " << report.cases[0].reason;
        EXPECT_EQ(report.cases[1].verdict, case_verdict::not_played) << c.line;
    }
}

TEST(protocol, huge_cut_is_refused_not_an_error) {
    // The height is the largest 32-bit value. The first cut is 2^32, which would become 0 in 32
    // bits and end the run as a cut by 0; it must be compared in full and refused with NO.
    auto file = judge::make_test_file(1, 4294967295u, 100, {{4294967295u}});
    auto report = play(fake::scripted({"- 1 4294967296", "- 1 4294967295", "! 4294967295"}), file);
    EXPECT_EQ(as_text(report.transcript), as_text(exchange("< 1 1 4294967295 100; - 1 4294967296 -> NO;"
                                                           "- 1 4294967295 -> OK; ! 4294967295 -> OK")));
    EXPECT_TRUE(report.passed());
}

TEST(protocol, stop_at_counts_every_message_of_the_run) {
    auto file = judge::make_test_file(1, 1, 100, {{1}, {1}});
    // Messages: "- 1 1"(1) "! 1"(2) "? 1"(3) "! 1"(4).
    const std::vector<std::string> lines = {"- 1 1", "! 1", "? 1", "! 1"};
    struct stop_case {
        uint64_t k;
        const char* transcript;
        uint32_t stopped_case;
    };
    // Unlike the message limit, this count includes answers and runs on across cases. With k = 2
    // even a right answer gets -1, and its case is stopped, not accepted.
    const stop_case cases[] = {
        {1, "< 2 1 1 100; - 1 1 -> -1", 0},
        {2, "< 2 1 1 100; - 1 1 -> OK; ! 1 -> -1", 0},
        {3, "< 2 1 1 100; - 1 1 -> OK; ! 1 -> OK; ? 1 -> -1", 1},
        {4, "< 2 1 1 100; - 1 1 -> OK; ! 1 -> OK; ? 1 -> 1; ! 1 -> -1", 1},
    };
    for (const auto& c : cases) {
        judge::judge_options options;
        options.stop_at_message = c.k;
        auto report = play(fake::scripted(lines), file, options);
        EXPECT_EQ(as_text(report.transcript), as_text(exchange(c.transcript))) << "k = " << c.k;
        EXPECT_EQ(report.cases[c.stopped_case].verdict, case_verdict::stopped) << "k = " << c.k;
        EXPECT_FALSE(report.passed());
    }
}

TEST(protocol, raw_header_replaces_the_header_line_only) {
    auto file = judge::make_test_file(1, 5, 100, {{4}});
    judge::judge_options options;
    // The text is sent as it stands, though it is no valid header. The judge still plays by the
    // file, so the cut of 4 and the answer 4 are right.
    options.raw_header = "1 -7 5 x";
    auto report = play(fake::scripted({"- 1 4", "! 4"}), file, options);
    EXPECT_EQ(as_text(report.transcript), as_text(exchange("< 1 -7 5 x; - 1 4 -> OK; ! 4 -> OK")));
    EXPECT_TRUE(report.passed());
}

TEST(protocol, no_test_cases_sends_only_the_header) {
    // With no cases there is nothing to answer, and a solver that reads the header and exits with
    // status 0 passes.
    auto file = judge::make_test_file(3, 5, 100, {});
    auto report = play(fake::shell("read header; exit 0"), file);
    EXPECT_EQ(as_text(report.transcript), as_text(exchange("< 0 3 5 100")));
    EXPECT_TRUE(report.passed());
}

TEST(protocol, transcript_file_holds_the_same_lines) {
    auto file = judge::make_test_file(1, 2, 7, {{2}});
    judge::judge_options options;
    options.transcript_path = testing::TempDir() + "judge_transcript.txt";
    auto report = play(fake::scripted({"- 1 2", "! 2"}), file, options);
    // The file is read after play() has returned; each line in it has the same direction mark as
    // in the report and ends with a line feed.
    EXPECT_EQ(test_support::read_file(options.transcript_path), "< 1 1 2 7\n> - 1 2\n< OK\n> ! 2\n< OK\n");
}

TEST(scenario_helper, exchange_expands_the_compact_forms) {
    // Semicolons and line feeds both separate entries, spaces around them are dropped and empty
    // entries skipped. "? 1 -> 2" becomes a sent line and its reply, while entries that already
    // start with a direction mark are kept as they are.
    EXPECT_EQ(exchange(" < 1 2 3 4 ;? 1 -> 2\n> ! 5\n\n< OK ; "),
              (std::vector<std::string>{"< 1 2 3 4", "> ? 1", "< 2", "> ! 5", "< OK"}));
}

} // namespace

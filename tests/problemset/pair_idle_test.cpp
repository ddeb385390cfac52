// The idle guard of an interactive pair: a pair where each side waits for
// the other ends when neither has run for the idle limit, not at the
// wall-clock guard; a side that computes is never idle.
#include "run/process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace problemset {
namespace {

class PairIdle : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("pair-idle-" + std::to_string(::getpid()));
        fs::create_directories(folder / "feedback");
        std::ofstream(folder / "case.in") << "1 10\n"; // X = 1, at most 10 queries
    }
    void TearDown() override { fs::remove_all(folder); }

    pair_end play(const std::string& mode, double idle_seconds, double wall_seconds) {
        run_limits submission;
        submission.cpu_seconds = 5;
        submission.wall_seconds = wall_seconds;
        submission.idle_seconds = idle_seconds;
        run_limits validator;
        std::string bin = PROBLEMSET_FIXTURE_BIN;
        return run_pair({bin + "/fixtalk_stall", mode}, submission, (folder / "err").string(),
                        {bin + "/fixtalk_output_validator", (folder / "case.in").string(), (folder / "case.in").string(),
                         (folder / "feedback").string() + "/"},
                        validator, (folder / "judge.err").string());
    }

    fs::path folder;
};

TEST_F(PairIdle, AStuckPairEndsAtTheIdleLimitAndOnlyThereWithoutIt) {
    pair_end stuck = play("silent", 1.0, 30.0);
    EXPECT_TRUE(stuck.submission.idle_killed);
    EXPECT_TRUE(stuck.validator.idle_killed);
    EXPECT_FALSE(stuck.submission.wall_killed);
    EXPECT_GE(stuck.submission.wall_seconds, 1.0);
    EXPECT_LT(stuck.submission.wall_seconds, 10.0);
    EXPECT_EQ(describe_end(stuck.submission), "killed as idle");

    pair_end guarded = play("silent", 0, 2.0);
    EXPECT_TRUE(guarded.submission.wall_killed);
    EXPECT_FALSE(guarded.submission.idle_killed);
}

TEST_F(PairIdle, ASideThatComputesLongerThanTheIdleLimitIsNotIdle) {
    pair_end thought = play("think", 0.5, 30.0);
    EXPECT_FALSE(thought.submission.idle_killed);
    EXPECT_FALSE(thought.submission.wall_killed);
    EXPECT_GE(thought.submission.cpu_seconds, 1.4);
    ASSERT_TRUE(thought.validator.exited);
    EXPECT_EQ(thought.validator.exit_status, 42); // "! 1" is right
}

} // namespace
} // namespace problemset

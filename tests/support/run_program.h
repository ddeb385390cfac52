// Runs one of the built programs once: feeds it a standard input, collects
// its standard output and error and its exit, with a wall-time limit.
#pragma once

#include <string>
#include <vector>

namespace test_support {

// The sanitizer build's test run makes every sanitizer report end its process
// with this status (tools/test.sh sets it), so a report is never mistaken
// for an ordinary failure status; run_program fails the test when it sees it.
inline constexpr int sanitizer_exit_status = 86;

struct program_run {
    std::string out;
    std::string err;
    int status = -1;      // exit status, -1 when it did not exit normally
    int signal = 0;       // terminating signal, if any
    bool timed_out = false;
    std::string start_error; // non-empty when the program could not be started
};

// argv[0] may be a bare deliverable name ("sigilcensus"): it is then looked up
// in the build's bin folder.
program_run run_program(std::vector<std::string> argv, const std::string& input = "",
                        double seconds = 20.0);

// Absolute path of a built deliverable.
std::string bin_path(const std::string& name);

// Absolute path of a file under tests/fixtures.
std::string fixture_path(const std::string& relative);

// Whole contents of a file (empty when it cannot be read).
std::string read_file(const std::string& path);

} // namespace test_support

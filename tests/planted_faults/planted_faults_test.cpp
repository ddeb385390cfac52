// A one-line fault planted in a batch problem's main solver must fail
// `problemset check`, and the check must name every case whose answer the
// fault changed: the main solver's word is not taken for the answers. A change
// of order that the output validator accepts must still pass.
//
// Each fault binary (built by this folder's CMakeLists.txt) stands in for the
// main solver in a bin folder of links to the build's programs. Which cases
// the fault breaks is not written down here: after the check, the real and
// the faulty solver run on every input it made, and the cases whose output
// differs are the ones that must be named.
#include "run_program.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace planted_faults_tests {
namespace {

namespace fs = std::filesystem;

struct planted_fault {
    const char* name;    // folder under PLANTED_FAULTS_DIR, the suffix of the test's name
    const char* slug;    // the problem
    const char* program; // the main solver it stands in for
    bool harmful;        // false: a change the output validator accepts
};

void PrintTo(const planted_fault& fault, std::ostream* out) { *out << fault.name; }

// What each changes and which cases it broke when planted: CMakeLists.txt.
const planted_fault faults[] = {
    {"tilecheck_small", "tilecheck", "tilecheck_trie", true},
    {"tilecheck_large", "tilecheck", "tilecheck_trie", true},
    {"rangeseek_small", "rangeseek", "rangeseek_1", true},
    {"rangeseek_large", "rangeseek", "rangeseek_1", true},
    {"sigilcensus_small", "sigilcensus", "sigilcensus", true},
    {"sigilcensus_large", "sigilcensus", "sigilcensus", true},
    {"sigilcensus_reordered", "sigilcensus", "sigilcensus", false},
    {"wheelrank_small", "wheelrank", "wheelrank", true},
    {"wheelrank_large", "wheelrank", "wheelrank", true},
    {"triplan_small", "triplan", "triplan", true},
    {"triplan_large", "triplan", "triplan", true},
};

// A whole check of one problem takes 5 to 30 s alone; two of them side by
// side on a shared 2-core machine take several times that.
constexpr double check_seconds = 900;
constexpr double solver_seconds = 120;

// A temporary folder, removed with everything in it.
struct scratch {
    fs::path root;
    scratch() {
        std::string pattern = (fs::temp_directory_path() / "planted-fault-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
        root = pattern;
    }
    ~scratch() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    scratch(const scratch&) = delete;
    scratch& operator=(const scratch&) = delete;
};

// A bin folder holding every program of the build's, the main solver
// replaced by the fault.
void link_bin(const fs::path& bin, const std::string& program, const fs::path& fault_binary) {
    fs::create_directories(bin);
    for (const auto& entry : fs::directory_iterator(HEW_BIN_DIR)) {
        const std::string name = entry.path().filename().string();
        fs::create_symlink(name == program ? fault_binary : entry.path(), bin / name);
    }
}

std::vector<std::string> sorted_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

struct case_outputs {
    std::string name; // "secret/NAME"
    test_support::program_run real;
    test_support::program_run faulty;
};

// Both solvers on every input of the check's data folder, in case order.
std::vector<case_outputs> run_both(const fs::path& data, const fs::path& real, const fs::path& faulty) {
    std::vector<case_outputs> cases;
    for (const char* group : {"sample", "secret"}) {
        std::vector<fs::path> inputs;
        if (fs::is_directory(data / group))
            for (const auto& entry : fs::directory_iterator(data / group))
                if (entry.path().extension() == ".in") inputs.push_back(entry.path());
        std::sort(inputs.begin(), inputs.end());
        for (const fs::path& input : inputs) {
            const std::string text = test_support::read_file(input.string());
            case_outputs c{std::string(group) + "/" + input.stem().string(),
                           test_support::run_program({real.string()}, text, solver_seconds),
                           test_support::run_program({faulty.string()}, text, solver_seconds)};
            cases.push_back(std::move(c));
        }
    }
    return cases;
}

bool same_answer(const case_outputs& c, bool any_line_order) {
    if (c.real.status != c.faulty.status || c.faulty.timed_out) return false;
    return any_line_order ? sorted_lines(c.real.out) == sorted_lines(c.faulty.out) : c.real.out == c.faulty.out;
}

// Every case is a row of the check's table, so a name in a row says nothing:
// a row is a line that starts with the case's name and goes on with a cell
// (a verdict, '!' before one that breaks an expectation, or '-').
bool is_table_row(const std::string& line) {
    if (line.rfind("sample/", 0) != 0 && line.rfind("secret/", 0) != 0) return false;
    size_t gap = line.find(' ');
    if (gap == std::string::npos) return false;
    size_t cell = line.find_first_not_of(' ', gap);
    if (cell == std::string::npos) return false;
    for (const char* start : {"AC", "WA", "TLE", "RTE", "!", "-"})
        if (line.compare(cell, std::string(start).size(), start) == 0) return true;
    return false;
}

bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

// Whether the check's output names the case outside its table (as the whole
// name: secret/1 is not named by secret/10).
bool named_outside_table(const std::string& out, const std::string& test_case) {
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // The time limit's line names the slowest case, which says nothing
        // about its answer either.
        if (is_table_row(line) || line.rfind("time limit:", 0) == 0) continue;
        for (size_t at = line.find(test_case); at != std::string::npos; at = line.find(test_case, at + 1)) {
            size_t end = at + test_case.size();
            if (end == line.size() || !is_name_char(line[end])) return true;
        }
    }
    return false;
}

std::string names_of(const std::vector<std::string>& cases) {
    std::string text;
    for (const std::string& c : cases) text += (text.empty() ? "" : ", ") + c;
    return text;
}

class PlantedFault : public testing::TestWithParam<planted_fault> {};

TEST_P(PlantedFault, CheckJudgesTheChangedAnswers) {
    const planted_fault& fault = GetParam();
    const fs::path fault_binary = fs::path(PLANTED_FAULTS_DIR) / fault.name / fault.program;
    const fs::path real_binary = fs::path(HEW_BIN_DIR) / fault.program;
    ASSERT_TRUE(fs::exists(fault_binary)) << fault_binary;
    ASSERT_TRUE(fs::exists(real_binary)) << real_binary;

    scratch s;
    const fs::path bin = s.root / "bin", work = s.root / "work";
    link_bin(bin, fault.program, fault_binary);
    auto check = test_support::run_program({test_support::bin_path("problemset"), "check", fault.slug, "--bin",
                                            bin.string(), "--work", work.string(), "--quiet"},
                                           "", check_seconds);
    ASSERT_FALSE(check.timed_out) << "the check did not end within " << check_seconds << " s";
    const std::string report = check.out + "\n(stderr)\n" + check.err;

    // sigilcensus's validator takes its tag lines in any order, so only a
    // change beyond the order is a changed answer there.
    const bool any_line_order = std::string(fault.slug) == "sigilcensus";
    const auto cases = run_both(work / fault.slug / "data", real_binary, fault_binary);
    ASSERT_FALSE(cases.empty()) << "the check left no test inputs in " << (work / fault.slug / "data") << "\n"
                                << report;
    std::vector<std::string> changed_output, changed_answer;
    for (const auto& c : cases) {
        ASSERT_EQ(c.real.status, 0) << fault.program << " on " << c.name << ": " << c.real.err;
        ASSERT_FALSE(c.real.timed_out) << fault.program << " on " << c.name;
        if (c.real.out != c.faulty.out || c.real.status != c.faulty.status) changed_output.push_back(c.name);
        if (!same_answer(c, any_line_order)) changed_answer.push_back(c.name);
    }

    if (!fault.harmful) {
        ASSERT_FALSE(changed_output.empty()) << "the change alters no output: it tests nothing";
        EXPECT_TRUE(changed_answer.empty()) << "meant to be harmless, yet changes the answers of "
                                            << names_of(changed_answer);
        EXPECT_EQ(check.status, 0) << "a change in the order of the lines alone, on " << names_of(changed_output)
                                   << ", failed the check:\n"
                                   << report;
        EXPECT_NE(check.out.find("all 1 problems passed"), std::string::npos) << "no passing summary";
        return;
    }

    ASSERT_FALSE(changed_answer.empty())
        << "the fault changes no answer on the current data: it is disarmed; plant it where the data reaches";
    std::vector<std::string> unnamed;
    for (const std::string& c : changed_answer)
        if (!named_outside_table(check.out, c)) unnamed.push_back(c);
    EXPECT_EQ(check.status, 1) << "the check did not fail with status 1 on a main solver that changes the answers of "
                               << names_of(changed_answer) << (unnamed.empty() ? ":\n" + report : "");
    EXPECT_TRUE(unnamed.empty()) << "the check does not name " << names_of(unnamed)
                                 << " outside its table, though the fault changes their answers (all it changes: "
                                 << names_of(changed_answer) << "):\n"
                                 << report;
}

INSTANTIATE_TEST_SUITE_P(Each, PlantedFault, testing::ValuesIn(faults),
                         [](const testing::TestParamInfo<planted_fault>& param) { return std::string(param.param.name); });

} // namespace
} // namespace planted_faults_tests

// What the statement tests share: a scratch folder holding a copy of the
// fixture problems (so a test may plant a fault in one) and a work folder,
// both removed at the end; and `problemset statement` run on them.
#pragma once

#include "run_program.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace statement_tests {

namespace fs = std::filesystem;

inline std::string read(const fs::path& path) { return test_support::read_file(path.string()); }

inline void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

struct scratch {
    fs::path root;
    fs::path problems; // a copy of the fixture problems, or the real set
    fs::path work;
    fs::path statements; // WORK/statements, where the pages go

    // A copy of the fixture problems.
    scratch() : scratch(fs::path()) { fs::copy(STATEMENT_FIXTURES, problems, fs::copy_options::recursive); }

    // The problems of the set where they are (nothing here edits them).
    struct real_set {};
    explicit scratch(real_set) : scratch(fs::path(REAL_PROBLEMS)) {}

    scratch(const scratch&) = delete;
    scratch& operator=(const scratch&) = delete;
    ~scratch() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // problemset statement on these problems, with `more` words after it.
    test_support::program_run run(const std::vector<std::string>& more = {}, double seconds = 120) const {
        std::vector<std::string> argv = {test_support::bin_path("problemset"), "statement", "--problems",
                                         problems.string(), "--work", work.string()};
        argv.insert(argv.end(), more.begin(), more.end());
        return test_support::run_program(argv, "", seconds);
    }

    // Replaces the first occurrence of `from` in a problem's file.
    void edit(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = read(problems / file);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " not in " << file;
        text.replace(at, from.size(), to);
        write(problems / file, text);
    }

private:
    // in_place empty: the problems are to be copied below the scratch folder.
    explicit scratch(const fs::path& in_place) {
        std::string pattern = (fs::temp_directory_path() / "problemset-statement-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
        root = pattern;
        problems = in_place.empty() ? root / "problems" : in_place;
        work = root / "work";
        statements = work / "statements";
    }
};

} // namespace statement_tests

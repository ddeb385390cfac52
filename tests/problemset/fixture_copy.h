// A scratch copy of the fixture problems, so that a test may edit them, with
// a work folder beside it; both removed at the end of the test.
#pragma once

#include "check/check.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace problemset_tests {

namespace fs = std::filesystem;

struct scratch {
    fs::path root;
    fs::path problems;
    fs::path work;

    scratch() {
        std::string pattern = (fs::temp_directory_path() / "problemset-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
        root = pattern;
        problems = root / "problems";
        work = root / "work";
        fs::copy(PROBLEMSET_FIXTURES, problems, fs::copy_options::recursive);
    }
    ~scratch() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    scratch(const scratch&) = delete;
    scratch& operator=(const scratch&) = delete;

    problemset::check_options options(std::vector<std::string> names) const {
        problemset::check_options o;
        o.problems = std::move(names);
        o.problems_dir = problems.string();
        o.bin_dir = PROBLEMSET_FIXTURE_BIN;
        o.work_dir = work.string();
        o.jobs = 2;
        o.quiet = true;
        return o;
    }

    // Replaces the first occurrence of `from` in a fixture file.
    void edit(const std::string& file, const std::string& from, const std::string& to) const {
        fs::path path = problems / file;
        std::ifstream in(path);
        std::stringstream all;
        all << in.rdbuf();
        std::string text = all.str();
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " not in " << file;
        text.replace(at, from.size(), to);
        std::ofstream(path, std::ios::trunc) << text;
    }
};

} // namespace problemset_tests

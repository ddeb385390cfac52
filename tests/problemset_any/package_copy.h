// A fixture package copied into a scratch folder (under its own name, which
// is its slug) to be edited, and `problemset check` run on it as a setter
// runs it.
#pragma once

#include "run_program.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace any_package_tests {

namespace fs = std::filesystem;

inline fs::path scratch_root() {
    std::string pattern = (fs::temp_directory_path() / "problemset-any-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
    return pattern;
}

// Builds are kept by their sources: every check of the suite shares them
// (the test command shares one cache between all its runs already), while
// each check has a work folder of its own, since the tests run side by side.
inline void share_builds() {
    static const std::string cache = (fs::temp_directory_path() / "problemset-any-builds").string();
    ::setenv("PROBLEMSET_COMPILE_CACHE", cache.c_str(), 0);
}

struct package_copy {
    fs::path root;
    fs::path folder;
    explicit package_copy(const std::string& name) : root(scratch_root()), folder(root / name) {
        fs::copy(fs::path(FIXTURE_PACKAGES) / name, folder, fs::copy_options::recursive);
    }
    ~package_copy() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    package_copy(const package_copy&) = delete;
    package_copy& operator=(const package_copy&) = delete;

    fs::path at(const std::string& relative) const { return folder / relative; }
    std::string read(const std::string& relative) const { return test_support::read_file(at(relative).string()); }
    void write(const std::string& relative, const std::string& text) const {
        fs::create_directories(at(relative).parent_path());
        std::ofstream(at(relative), std::ios::binary | std::ios::trunc) << text;
    }
    void replace(const std::string& relative, const std::string& from, const std::string& to) const {
        std::string text = read(relative);
        size_t found = text.find(from);
        ASSERT_NE(found, std::string::npos) << from << " not in " << relative;
        text.replace(found, from.size(), to);
        write(relative, text);
    }
    void move(const std::string& from, const std::string& to) const {
        fs::create_directories(at(to).parent_path());
        fs::rename(at(from), at(to));
    }
};

// `problemset check FOLDER [WORDS...]` with its transcript.
inline test_support::program_run check(const fs::path& folder, const std::vector<std::string>& words = {}) {
    share_builds();
    std::vector<std::string> argv = {"problemset", "check", folder.string() + "/", "--work",
                                     (folder.parent_path() / "work").string(), "--quiet",
                                     "--html", (folder.parent_path() / "report.html").string()};
    argv.insert(argv.end(), words.begin(), words.end());
    return test_support::run_program(argv, "", 280);
}

} // namespace any_package_tests

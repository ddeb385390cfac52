// A temporary folder for one test, removed with everything in it when the
// test is done.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

struct scratch_folder {
    std::filesystem::path root;
    // NAME starts the folder's name under the system's temporary folder.
    explicit scratch_folder(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
        root = pattern;
    }
    ~scratch_folder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
};

} // namespace test_support

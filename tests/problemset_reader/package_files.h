// A package written from a list of (path, text) into a temporary folder,
// the smallest package the format takes, and ways to look for a finding.
#pragma once

#include "model/package_reader.h"
#include "scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace reader_tests {

namespace fs = std::filesystem;
using namespace problemset;

using file_list = std::vector<std::pair<std::string, std::string>>;

constexpr const char* minimal_problem_yaml =
    "problem_format_version: 2025-09\nname: Sum\nuuid: 3f2b1c4d-5e6f-4a1b-8c9d-0e1f2a3b4c5d\n";

// What the format requires and nothing else: problem.yaml, a statement, one
// secret case, one accepted submission, one input validator.
inline file_list minimal_package() {
    return {{"problem.yaml", minimal_problem_yaml},
            {"statement/problem.en.md", "Add two numbers.\n"},
            {"data/secret/1.in", "1 2\n"},
            {"data/secret/1.ans", "3\n"},
            {"submissions/accepted/a.py", "print(sum(map(int, input().split())))\n"},
            {"input_validators/v.py", "exit(42)\n"}};
}

// FILES with each of CHANGES written over them (an empty text for a path
// ending in '/' makes that folder).
inline file_list with(file_list files, const file_list& changes) {
    for (const auto& change : changes) {
        bool replaced = false;
        for (auto& file : files)
            if (file.first == change.first) {
                file.second = change.second;
                replaced = true;
            }
        if (!replaced) files.push_back(change);
    }
    return files;
}

inline file_list without(file_list files, const std::string& prefix) {
    std::erase_if(files, [&](const auto& file) { return file.first.rfind(prefix, 0) == 0; });
    return files;
}

struct package_folder {
    test_support::scratch_folder scratch{"problemset-reader"};
    fs::path root = scratch.root / "sum";

    explicit package_folder(const file_list& files) {
        for (const auto& [path, text] : files) {
            const fs::path at = root / path;
            if (!path.empty() && path.back() == '/') {
                fs::create_directories(at);
                continue;
            }
            fs::create_directories(at.parent_path());
            std::ofstream(at, std::ios::binary) << text;
        }
    }
    package_model read() const { return read_package(root.string()); }
};

inline const char* level_word(finding_level level) {
    return level == finding_level::refusal ? "refusal" : level == finding_level::error ? "error" : "warning";
}

// Every finding, one a line: "LEVEL WHERE: WHAT".
inline std::string findings_text(const package_model& model) {
    std::string text;
    for (const auto& f : model.findings) text += std::string(level_word(f.level)) + " " + finding_text(f) + "\n";
    return text;
}

// Whether a finding of LEVEL has WHERE (exactly) and WHAT (anywhere in its text).
inline bool has_finding(const package_model& model, finding_level level, const std::string& where, const std::string& what) {
    for (const auto& f : model.findings)
        if (f.level == level && f.where == where && f.what.find(what) != std::string::npos) return true;
    return false;
}

// One fault of a table: the package's files, and the finding it must draw.
struct fault_case {
    const char* what;
    file_list files;
    finding_level level;
    std::string where;
    std::string says;
};

inline void expect_each_found(const std::vector<fault_case>& faults) {
    for (const auto& f : faults) {
        SCOPED_TRACE(f.what);
        package_folder folder(f.files);
        const package_model model = folder.read();
        EXPECT_TRUE(has_finding(model, f.level, f.where, f.says))
            << "expected " << level_word(f.level) << " " << f.where << ": " << f.says << "\n got:\n" << findings_text(model);
    }
}

} // namespace reader_tests

// The package tests' scratch folder: a copy of the fixture problems with the
// statements a package needs, and helpers to write packages and check them.
#pragma once

#include "check/check.h"
#include "package/package.h"
#include "run_program.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace package_tests {

namespace fs = std::filesystem;
using namespace problemset;

inline std::string read(const fs::path& path) { return test_support::read_file(path.string()); }

inline void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// problem.yaml without its limits.time_limit line.
inline std::string strip_time_limit(const std::string& yaml) {
    std::string out;
    size_t at = 0;
    while (at < yaml.size()) {
        size_t end = yaml.find('\n', at);
        end = end == std::string::npos ? yaml.size() : end + 1;
        std::string line = yaml.substr(at, end - at);
        if (line.find("  time_limit:") != 0) out += line;
        at = end;
    }
    return out;
}

inline void replace_in(const fs::path& path, const std::string& from, const std::string& to) {
    std::string text = read(path);
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << path;
    text.replace(at, from.size(), to);
    write(path, text);
}

// A scratch copy of the fixture problems with the statements a package needs
// (the check's fixtures have none), and folders for work and packages.
struct scratch {
    fs::path root;
    scratch() {
        std::string pattern = (fs::temp_directory_path() / "problemset-package-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
        root = pattern;
        fs::copy(PROBLEMSET_FIXTURES, root / "problems", fs::copy_options::recursive);
        // A package we write draws no warning, and a limit that is not a
        // whole number of seconds draws one: the packages are judged in
        // whole seconds (the check's fixtures use half seconds, for speed).
        for (const char* problem : {"fixsum", "fixtalk"}) {
            fs::path yaml = root / "problems" / problem / "problem.yaml";
            std::string text = read(yaml);
            const std::string line = "  time_resolution: 0.5\n";
            if (text.find(line) != std::string::npos) text.erase(text.find(line), line.size());
            write(yaml, text);
        }
        write(root / "problems/fixsum/statement/problem.en.tex",
              "\\problemname{Fixture Sum}\n\nAdd $a$ and $b$.\n\n\\begin{Input}\nTwo integers.\n\\end{Input}\n\n"
              "\\begin{Output}\nTheir sum.\n\\end{Output}\n");
        write(root / "problems/fixtalk/statement/problem.en.tex",
              "\\problemname{Fixture Guess}\n\nFind $X$.\n\n\\begin{Input}\nNone.\n\\end{Input}\n\n"
              "\\begin{Output}\nNone.\n\\end{Output}\n\n\\begin{Interaction}\nAsk \\texttt{? k}.\n\\end{Interaction}\n");
    }
    ~scratch() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    scratch(const scratch&) = delete;
    scratch& operator=(const scratch&) = delete;

    check_options options() const {
        check_options o;
        o.problems_dir = (root / "problems").string();
        o.bin_dir = PROBLEMSET_FIXTURE_BIN;
        o.work_dir = (root / "work").string();
        o.out_dir = (root / "out").string();
        o.exporter = std::string(PROBLEMSET_FIXTURE_BIN) + "/fixture_single_source";
        o.package = true;
        o.jobs = 2;
        o.quiet = true;
        return o;
    }

    std::vector<package_result> write_packages(std::vector<std::string> names) const {
        check_options o = options();
        o.problems = std::move(names);
        return problemset::write_packages(load_problems(o), o);
    }

    // The legacy packages, in ROOT/legacy (their 2025-09 packages in ROOT/work/packages).
    std::vector<package_result> write_legacy_packages(std::vector<std::string> names) const {
        check_options o = options();
        o.problems = std::move(names);
        o.package_format = "legacy";
        o.out_dir = (root / "legacy").string();
        return problemset::write_legacy_packages(load_problems(o), o);
    }

    // check --package DIR --strict: the packages we write are held to our
    // own rules too.
    problem_record check(const fs::path& package) const {
        check_options o = options();
        o.package = false;
        o.package_dir = package.string();
        o.strict = true;
        return check_package(o);
    }
};

// Everything a failed check says, for finding the reason in it.
inline std::string all_reasons(const problem_record& p) {
    std::string text;
    for (const auto& e : p.refusals) text += "refused: " + e + "\n";
    for (const auto& e : p.errors) text += "error: " + e + "\n";
    for (const auto& e : p.warnings) text += "warning: " + e + "\n";
    for (const auto& v : p.validations)
        if (!v.passed) text += "validation: " + v.input + ": " + v.detail + "\n";
    for (const auto& s : p.submissions)
        if (!s.held) text += "expectation: " + s.program + ": " + s.failure + "\n";
    return text + p.time_limit.error;
}

// A fault planted in a copy of a written package, and the reason the check
// must give for refusing it.
struct planted_fault {
    const char* what;
    void (*plant)(const fs::path& package);
    const char* reason;
};

// Each fault in a fresh copy of WRITTEN (at ROOT/planted/<its name>, with the
// package's zip beside when there is one), after prepare; the check must
// refuse every copy with the fault's reason.
inline void expect_each_fault_refused(const scratch& s, const fs::path& written, const std::vector<planted_fault>& faults,
                                      void (*prepare)(const fs::path& package) = nullptr) {
    for (const planted_fault& f : faults) {
        SCOPED_TRACE(f.what);
        fs::path copy = s.root / "planted" / written.filename();
        fs::remove_all(copy.parent_path());
        fs::create_directories(copy.parent_path());
        fs::copy(written, copy, fs::copy_options::recursive);
        fs::path zip = written.string() + ".zip";
        if (fs::exists(zip)) fs::copy_file(zip, copy.string() + ".zip");
        if (prepare) prepare(copy);
        f.plant(copy);
        problem_record record = s.check(copy);
        EXPECT_FALSE(record.passed);
        std::string reasons = all_reasons(record);
        EXPECT_NE(reasons.find(f.reason), std::string::npos) << reasons;
    }
}

} // namespace package_tests

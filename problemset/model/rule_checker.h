// What the static rules of every version of the package format share: a
// record of the breaches found in one package folder, and the checks both
// versions make (names and text files, the statement's first line and
// environments, interaction logs, portable submissions, repeated inputs).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace problemset {

struct rule_checker {
    std::filesystem::path root;
    std::vector<std::string> breaches;
    std::vector<std::string> beyond; // what the check does not cover, which is no breach

    void breach(const std::string& path, const std::string& what) { breaches.push_back(path + ": " + what); }
    void beyond_check(const std::string& path, const std::string& what) { beyond.push_back(path + ": " + what); }
    std::string rel(const std::filesystem::path& p) const { return p.lexically_relative(root).generic_string(); }
};

// The first fault of a text file: a byte order mark, bytes that are not
// UTF-8, a CR, no line feed at the end. Empty when it has none.
std::string text_fault(const std::string& bytes);

// ^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$, the format's rule for every file and folder name.
bool valid_entry_name(const std::string& name);
// ^[a-z0-9]+$, the rule for a package folder's name.
bool valid_package_name(const std::string& name);

// Every entry's name, no symbolic links, and every text file's bytes, but
// for the files exempt_from_text_rules names (by their path in the package).
void check_names_and_text(rule_checker& c, bool (*exempt_from_text_rules)(const std::string& rel));

// The statement at PATH: first line \problemname{NAME}, the Input and Output
// environments (and Interaction for an interactive problem), the body only.
void check_statement(rule_checker& c, const std::string& path, const std::string& name, bool interactive);

// Every line of an interaction log starts with < or >.
void check_interaction_lines(rule_checker& c, const std::filesystem::path& file);

// Every submission compiles on any contest system: standard C++ only,
// platform code behind a guard.
void check_portable_submissions(rule_checker& c);

// A test case whose input repeats another's byte for byte, a sample's
// included, judges nothing new; verifiers warn about it.
void check_identical_inputs(rule_checker& c);

} // namespace problemset

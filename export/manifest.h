// The manifests the build writes for single_source: one record per program or
// static library of the set (see CMakeLists.txt here for how they are made).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace single_source {

struct target_manifest {
    std::string name;
    std::string kind;                               // EXECUTABLE or STATIC_LIBRARY
    std::filesystem::path source_dir;
    std::filesystem::path binary_dir;               // what the build generates for it lies here
    std::vector<std::filesystem::path> sources;     // absolute, as the target lists them
    std::vector<std::filesystem::path> include_dirs;
    std::string file_name;                          // the built file's name (libx.a, prog)
    std::filesystem::path link_map;                 // programs only
};

// Reads one NAME.target file; throws std::runtime_error on a malformed one.
target_manifest read_manifest(const std::filesystem::path& file);

// Every manifest of a folder, sorted by name; throws when the folder is missing.
std::vector<target_manifest> read_manifests(const std::filesystem::path& dir);

// The names of the programs among them, sorted.
std::vector<std::string> program_names(const std::vector<target_manifest>& manifests);

} // namespace single_source

// Reading a GNU ld link map (-Map=FILE): which archive members the linker
// pulled into a program.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace single_source {

struct archive_member {
    std::string archive;   // the archive's file name, without its folder (libhew_core.a)
    std::string member;    // the object's name inside it (count_pass.cpp.o)
};

// The members of the section "Archive member included to satisfy reference
// by file (symbol)", in the order the linker lists them, each once. Throws
// std::runtime_error when the file cannot be read.
std::vector<archive_member> read_link_map(const std::filesystem::path& file);

} // namespace single_source

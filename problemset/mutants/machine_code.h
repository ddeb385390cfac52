// What a program does is fixed by what the loader maps of it: two
// executables whose loaded sections are byte for byte the same behave the
// same on every input. The image below is exactly that part, so that
// two builds that differ only in what is never loaded (the symbol table that
// names the source file, the build-id note) are recognised as one program.
#pragma once

#include <optional>
#include <string>

namespace problemset {

// Every section of the ELF executable that the loader maps (code, read-only
// data, data, relocation and dynamic-link tables, the size of the zero-filled
// ones), each with its name, address and flags, notes left out: two
// executables with equal images run alike. Empty when the file is no 64-bit
// ELF file this can read.
std::optional<std::string> loaded_image(const std::string& path);

} // namespace problemset

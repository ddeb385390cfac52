// Token reading shared by both solvers. A token that cannot be read (the
// input ended early) counts as the number 0 or as the empty string.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace tilecheck {

std::int32_t read_count(std::istream& in);

// Reads the next token into buf, reusing its storage; buf is left empty when
// nothing could be read.
void read_token(std::istream& in, std::string& buf);

} // namespace tilecheck

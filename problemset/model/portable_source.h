// Whether a single-file program compiles on any contest system: a package's
// submission is compiled alone, often on a platform other than ours, so every
// header it includes unconditionally must belong to the standard library.
// Platform code is fine behind a preprocessor conditional (a guard with a
// plain fallback), which is why anything inside #if/#ifdef/#ifndef ...
// #endif is left alone. Pure functions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace problemset {

// Whether NAME (the text between the brackets or quotes of an include) is a
// header of the C++20 standard library: the C++ library headers, the <cname>
// C headers, and the deprecated but still standard <name.h> forms of the C
// headers, which every C++ implementation ships as well.
bool is_standard_header(std::string_view name);

// One message per #include <X> or #include "X" line of SOURCE_TEXT whose X is
// not a standard header and which stands outside every preprocessor
// conditional block, in the order of the lines:
//   "line 12: #include <sys/mman.h> is not standard C++ (put platform code
//    behind a guard with a plain fallback)"
// The text is read as the preprocessor reads it: comments, string and
// character literals (raw ones included) hide what they hold, a directive
// may follow a comment on its line, and backslash-newline joins lines (the
// line number is that of the '#'). An include whose operand is a macro is
// not one of the two forms and is not reported.
std::vector<std::string> portability_breaches(const std::string& source_text);

} // namespace problemset

// Which includes of a single-file program keep it from compiling on another
// platform: small sources with known answers.
#include "model/portable_source.h"

#include <gtest/gtest.h>

namespace problemset {
namespace {

// The message for an include at LINE, written as `<x>` or `"x"`.
std::string breach(int line, const std::string& operand) {
    return "line " + std::to_string(line) + ": #include " + operand +
           " is not standard C++ (put platform code behind a guard with a plain fallback)";
}

// The expected text is written out here rather than built by breach(), so the wording is checked
// independently of that helper. A change of wording has to be made in both places.
TEST(PortableSource, MessageNamesTheLineTheHeaderAndTheRemedy) {
    EXPECT_EQ(portability_breaches("#include <vector>\n#include <sys/mman.h>\nint main() {}\n"),
              std::vector<std::string>{
                  "line 2: #include <sys/mman.h> is not standard C++ (put platform code behind a guard with a "
                  "plain fallback)"});
}

// One row of the table below. The rows are aggregates whose braces fill the fields by position, so
// the order of the fields matters.
struct source_case {
    const char* what;
    // A C string, so a source ends at its first NUL byte. The line ends written in the literals
    // are what the expected line numbers count.
    const char* source;
    // The comparison is exact in text, order and number of messages; an empty list means that
    // nothing may be reported.
    std::vector<std::string> expected;
};

TEST(PortableSource, ReportsUnguardedNonStandardIncludesOnly) {
    const source_case cases[] = {
        {"standard headers only, both kinds of C header",
         "#include <algorithm>\n#include <cstdint>\n#include <stdio.h>\n#include <string_view>\n"
         "#include <version>\nint main() {}\n",
         {}},
        {"POSIX and compiler-specific headers at top level, in order",
         "#include <iostream>\n#include <unistd.h>\n\n#include <bits/stdc++.h>\n#include \"testlib.h\"\n",
         {breach(2, "<unistd.h>"), breach(4, "<bits/stdc++.h>"), breach(5, "\"testlib.h\"")}},
        {"a standard name in quotes is the standard header",
         "#include \"vector\"\n",
         {}},
        {"headers removed by C++20 and later additions are not C++20",
         "#include <ciso646>\n#include <print>\n",
         {breach(1, "<ciso646>"), breach(2, "<print>")}},
        {"behind __has_include with a plain fallback",
         "#include <cstdlib>\n#if __has_include(<sys/mman.h>)\n#include <sys/mman.h>\n#else\n"
         "#include <memory>\n#endif\nint main() {}\n",
         {}},
        {"ifdef, ifndef and elif branches all count as guarded",
         "#ifdef _WIN32\n#include <windows.h>\n#elif defined(__unix__)\n#include <unistd.h>\n#endif\n"
         "#ifndef NO_POLL\n#include <poll.h>\n#endif\n",
         {}},
        {"nested blocks: guarded until the outer #endif closes",
         "#if A\n#if B\n#endif\n#include <sys/mman.h>\n#endif\n#include <poll.h>\n",
         {breach(6, "<poll.h>")}},
        {"a stray #endif does not hide the includes after it",
         "#endif\n#include <poll.h>\n",
         {breach(2, "<poll.h>")}},
        {"spaces and the %: spelling of '#'",
         "  #  include   <unistd.h>\n%:include <fcntl.h>\n",
         {breach(1, "<unistd.h>"), breach(2, "<fcntl.h>")}},
        {"commented out by // and by a block comment over several lines",
         "// #include <unistd.h>\n/*\n#include <sys/mman.h>\n*/\nint main() {}\n",
         {}},
        {"a comment before the '#' still leaves a directive",
         "/* platform */ #include <unistd.h>\n",
         {breach(1, "<unistd.h>")}},
        {"code before a comment that ends on the next line: no directive there",
         "int x; /* start\nend */ #include <unistd.h>\n",
         {}},
        {"a comment spanning lines inside a directive keeps the next line's number",
         "#include <unistd.h> /* first\nsecond */\n#include <poll.h>\n",
         {breach(1, "<unistd.h>"), breach(3, "<poll.h>")}},
        {"inside a raw string, with and without a delimiter",
         "const char* a = R\"(\n#include <unistd.h>\n)\";\nconst char* b = R\"x(\n)\"\n#include <poll.h>\n)x\";\n",
         {}},
        {"a raw string that ends before the include",
         "auto s = u8R\"(text)\";\n#include <unistd.h>\n",
         {breach(2, "<unistd.h>")}},
        {"a // or /* inside string and character literals starts no comment",
         "const char* s = \"/* not a comment\";\nchar c = '\"';\n#include <unistd.h>\nconst char* t = \"//\";\n"
         "#include <poll.h>\n",
         {breach(3, "<unistd.h>"), breach(5, "<poll.h>")}},
        {"a quote left open ends at the end of its line",
         "#if 0\nit's off\n#endif\n#include <unistd.h>\n",
         {breach(4, "<unistd.h>")}},
        {"escaped quotes inside a string",
         "const char* s = \"a \\\" /* b\";\n#include <unistd.h>\n",
         {breach(2, "<unistd.h>")}},
        {"digit separators are no character literals",
         "int n = 1'0; const char* s = \"'/*\";\n#include <unistd.h>\nint m = 0x1'F; // */\n#include <poll.h>\n",
         {breach(2, "<unistd.h>"), breach(4, "<poll.h>")}},
        {"a conditional in a comment opens no block",
         "/* #if 0 */\n// #ifdef X\n#include <unistd.h>\n",
         {breach(3, "<unistd.h>")}},
        {"a comment from inside a directive over the next line hides that line",
         "#define A 1 /* no\n#include <unistd.h> */\n#include <poll.h>\n",
         {breach(3, "<poll.h>")}},
        {"a directive continued by backslash-newline is reported at its first line",
         "#include \\\n<unistd.h>\n#include <poll.h>\n",
         {breach(1, "<unistd.h>"), breach(3, "<poll.h>")}},
        {"of two backslashes ending a line only the second joins it to the next",
         "#define A \\\\\n\n#include <unistd.h>\n",
         {breach(3, "<unistd.h>")}},
        {"a backslash-newline inside a // comment carries the comment on",
         "// continued \\\n#include <unistd.h>\n#include <poll.h>\n",
         {breach(3, "<poll.h>")}},
        {"CRLF line ends",
         "#include <vector>\r\n#include <unistd.h>\r\n",
         {breach(2, "<unistd.h>")}},
        {"a comment splits a directive's name as a space would",
         "#incl/**/ude <unistd.h>\n",
         {}},
        {"an include of a macro is neither form",
         "#define HEADER <unistd.h>\n#include HEADER\n",
         {}},
        {"an empty source", "", {}},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run shows all failing rows, each
    // named by its description.
    for (const auto& c : cases) EXPECT_EQ(portability_breaches(c.source), c.expected) << c.what;
}

// Names are passed bare, without brackets or quotes, and have to match as a whole.
TEST(PortableSource, StandardHeaderListCoversBothLibrariesAndNothingElse) {
    // A sample of each kind: C++ library headers up to the C++20 additions such as <barrier>, the
    // <c...> forms of C headers, and the C headers' own .h names.
    for (const char* name : {"algorithm", "barrier", "coroutine", "memory_resource", "source_location",
                             "syncstream", "cinttypes", "cuchar", "cwctype", "stdint.h", "tgmath.h"})
        EXPECT_TRUE(is_standard_header(name)) << name;
    // Near misses: <expected> arrived after C++20 and <cstdbool> was removed by it, while the last
    // three differ from <vector> by case, suffix or a leading space. The empty name must be
    // refused too.
    for (const char* name : {"", "sys/mman.h", "unistd.h", "bits/stdc++.h", "expected", "cstdbool", "Vector",
                             "vector.h", " vector"})
        EXPECT_FALSE(is_standard_header(name)) << name;
}

} // namespace
} // namespace problemset

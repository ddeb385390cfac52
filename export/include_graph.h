// The #include lines of the project's sources, and the order in which the
// headers they reach can be laid out in one file: every header after the
// headers it includes, each once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace single_source {

struct include_line {
    bool quoted = false;    // "name" rather than <name>
    std::string name;       // as written between the delimiters
};

// The include directive on a line, if there is one.
std::optional<include_line> parse_include(const std::string& line);

// For each line of a file, whether it lies inside a preprocessor conditional
// block (#if, #ifdef, #ifndef ... #endif, nested). A system include there is
// platform code behind a guard: it stays in place, under its guard, instead
// of joining the includes gathered at the top of the export. Read line by
// line, as parse_include does; directives inside comments are not told apart.
std::vector<bool> conditional_lines(const std::vector<std::string>& lines);

// Whether a line is a system include that stays where it is (see above).
bool stays_in_place(const std::optional<include_line>& include, bool conditional);

// Where the project's headers may come from, and what stays an include.
struct include_rules {
    std::filesystem::path tree;                      // only headers under it are inlined
    std::filesystem::path kept_dir;                  // headers under it stay includes (may be empty)
    std::filesystem::path fallback_dir;              // preferred to headers not inlined (may be empty)
    std::filesystem::path foreign_dir;               // never inlined, even inside the tree (may be empty)
};

// Resolves a quoted include as the compiler does: the including file's own
// folder first, then the include folders in order; the rules' fallback
// folder replaces what would not be inlined or is found nowhere. Returns the
// canonical path, or nothing when no file is found.
std::optional<std::filesystem::path> resolve_quoted(const std::filesystem::path& including,
                                                    const std::string& name,
                                                    const std::vector<std::filesystem::path>& dirs,
                                                    const include_rules& rules);

// True when a resolved header is inlined rather than kept as an include.
bool is_inlined(const std::filesystem::path& header, const include_rules& rules);

struct header_order {
    std::vector<std::filesystem::path> headers;   // dependency order, each once
    std::vector<std::string> kept_includes;        // directives kept, each once, first-seen order
};

// Walks the includes of SOURCE (with its target's include folders DIRS) and
// appends to ORDER what it reaches that ORDER does not hold yet. Throws
// std::runtime_error for a quoted include that resolves nowhere.
void add_includes_of(const std::filesystem::path& source, const std::vector<std::filesystem::path>& dirs,
                     const include_rules& rules, header_order& order);

// The lines of a file; throws std::runtime_error when it cannot be read.
std::vector<std::string> read_lines(const std::filesystem::path& file);

} // namespace single_source

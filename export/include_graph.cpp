/*
 * Sorts what a source includes into two lists of a shared header_order: headers to inline,
 * dependencies first, and directives to keep. add_includes_of starts a recursive walk, which reads
 * a file, parses its lines, resolves the quoted names and descends into headers the rules inline.
 * The order object carries state between calls, so a header placed for one source is not placed
 * again for the next.
 */
#include "include_graph.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <stdexcept>

namespace single_source {

namespace fs = std::filesystem;

std::optional<include_line> parse_include(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) return std::nullopt;
    char close = line[at] == '"' ? '"' : '>';
    size_t end = line.find(close, at + 1);
    if (end == std::string::npos) return std::nullopt;
    // For "#include <set>", at is 9 and end is 13, so three characters are taken; anything after
    // the closing delimiter is ignored.
    return include_line{close == '"', line.substr(at + 1, end - at - 1)};
}

namespace {

// The directive's name on a line that starts with '#': "if", "endif", ...
std::string directive_name(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return "";
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos) return "";
    size_t end = at;
    while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) ++end;
    return line.substr(at, end - at);
}

} // namespace

std::vector<bool> conditional_lines(const std::vector<std::string>& lines) {
    std::vector<bool> inside(lines.size(), false);
    size_t depth = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string name = directive_name(lines[i]);
        // An #endif closes before its line is recorded and an #if opens after, so "#ifndef A",
        // "#include <x>", "#endif" give false, true, false. The depth test keeps a stray #endif
        // from wrapping the unsigned counter.
        if (name == "endif" && depth > 0) --depth;
        inside[i] = depth > 0;
        if (name == "if" || name == "ifdef" || name == "ifndef") ++depth;
    }
    return inside;
}

// Both walk and render_piece ask this, and must agree: an include is either gathered or left in
// its piece, not lost between the two. Quoted includes do not stay, even under a guard.
bool stays_in_place(const std::optional<include_line>& include, bool conditional) {
    return include && !include->quoted && conditional;
}

namespace {

bool lies_under(const fs::path& file, const fs::path& dir) {
    if (dir.empty()) return false;
    auto rel = file.lexically_relative(dir);
    return !rel.empty() && *rel.begin() != "..";
}

// The canonical form gives a header one path however it was spelled, which the set of entered
// headers relies on.
std::optional<fs::path> existing(const fs::path& candidate) {
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return fs::canonical(candidate);
    return std::nullopt;
}

} // namespace

std::optional<fs::path> resolve_quoted(const fs::path& including, const std::string& name,
                                       const std::vector<fs::path>& dirs, const include_rules& rules) {
    std::optional<fs::path> found = existing(including.parent_path() / name);
    for (size_t i = 0; !found && i < dirs.size(); ++i) found = existing(dirs[i] / name);
    // The fallback stands in for a header that is not ours (a real
    // testlib.h the build was pointed at) as well as for one found nowhere.
    if ((!found || !is_inlined(*found, rules)) && !rules.fallback_dir.empty()) {
        // If the fallback folder lacks the name, a header found earlier but not inlined is still
        // returned, and walk keeps its directive.
        if (auto replacement = existing(rules.fallback_dir / name)) return replacement;
    }
    return found;
}

bool is_inlined(const fs::path& header, const include_rules& rules) {
    return lies_under(header, rules.tree) && !lies_under(header, rules.kept_dir) &&
           !lies_under(header, rules.foreign_dir);
}

std::vector<std::string> read_lines(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

namespace {

void keep_directive(const std::string& directive, header_order& order) {
    if (std::find(order.kept_includes.begin(), order.kept_includes.end(), directive) ==
        order.kept_includes.end()) {
        order.kept_includes.push_back(directive);
    }
}

// Depth first: a header is appended after everything it includes. A header
// is marked when the walk enters it, so an include cycle (which #pragma once
// makes harmless to the compiler) ends the walk instead of looping.
void walk(const fs::path& file, const std::vector<fs::path>& dirs, const include_rules& rules,
          std::set<fs::path>& entered, header_order& order, bool is_header) {
    const std::vector<std::string> lines = read_lines(file);
    const std::vector<bool> conditional = conditional_lines(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        auto inc = parse_include(lines[i]);
        if (!inc || stays_in_place(inc, conditional[i])) continue;
        if (!inc->quoted) {
            keep_directive("#include <" + inc->name + ">", order);
            continue;
        }
        auto header = resolve_quoted(file, inc->name, dirs, rules);
        if (!header) {
            throw std::runtime_error(file.string() + ": #include \"" + inc->name +
                                     "\" is found in none of the target's include folders");
        }
        if (!is_inlined(*header, rules)) {
            keep_directive("#include \"" + inc->name + "\"", order);
            continue;
        }
        if (entered.insert(*header).second) walk(*header, dirs, rules, entered, order, true);
    }
    // Appended only after the loop: if a.h and b.h both include c.h, a source including them in
    // that order yields c.h, a.h, b.h. The source itself is left out; the caller places it.
    if (is_header) order.headers.push_back(file);
}

} // namespace

void add_includes_of(const fs::path& source, const std::vector<fs::path>& dirs,
                     const include_rules& rules, header_order& order) {
    // Headers from earlier calls count as entered, so they are not read again, and their own
    // includes stay as resolved with the earlier target's folders.
    std::set<fs::path> entered(order.headers.begin(), order.headers.end());
    walk(fs::canonical(source), dirs, rules, entered, order, false);
}

} // namespace single_source

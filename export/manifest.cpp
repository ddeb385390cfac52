/*
 * Loads the build's target records from text lines of the form "key value". read_manifests calls
 * read_manifest on each .target file of a folder and sorts the results by name; program_names
 * filters such a list and keeps its order. One malformed record throws and so fails the whole
 * load.
 */
#include "manifest.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace single_source {

namespace {

// The build joins list values with '|' (no path of the tree holds one).
std::vector<std::string> split_list(const std::string& text) {
    std::vector<std::string> items;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('|', at);
        if (end == std::string::npos) end = text.size();
        if (end > at) items.push_back(text.substr(at, end - at));
        // Steps past the separator, or past the end after the last item, which ends the loop:
        // "a||b" yields a and b, and an empty text yields nothing.
        at = end + 1;
    }
    return items;
}

} // namespace

target_manifest read_manifest(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    target_manifest m;
    // Held back until the whole file is read, because source_dir may come on a later line than the
    // sources that need it.
    std::vector<std::string> sources;
    std::vector<std::string> dirs;
    std::string line;
    while (std::getline(in, line)) {
        // Only the first space splits, so a value may hold spaces; a line without one is all key,
        // with an empty value.
        size_t space = line.find(' ');
        std::string key = line.substr(0, space);
        std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "name") m.name = value;
        else if (key == "kind") m.kind = value;
        else if (key == "source_dir") m.source_dir = value;
        else if (key == "binary_dir") m.binary_dir = value;
        else if (key == "sources") sources = split_list(value);
        else if (key == "include_dirs") dirs = split_list(value);
        else if (key == "file_name") m.file_name = value;
        else if (key == "link_map") m.link_map = value;
        else if (!key.empty()) throw std::runtime_error(file.string() + ": unknown key '" + key + "'");
    }
    if (m.name.empty() || m.kind.empty() || m.source_dir.empty())
        throw std::runtime_error(file.string() + ": name, kind or source_dir missing");
    // A target lists its sources relative to its own folder or absolute.
    for (const auto& s : sources) {
        std::filesystem::path p(s);
        // With source_dir /t/a, "../x.cpp" ends up as /t/x.cpp once normalized below.
        if (p.is_relative()) p = m.source_dir / p;
        m.sources.push_back(p.lexically_normal());
    }
    for (const auto& d : dirs) m.include_dirs.push_back(std::filesystem::path(d).lexically_normal());
    return m;
}

std::vector<target_manifest> read_manifests(const std::filesystem::path& dir) {
    if (!std::filesystem::is_directory(dir))
        throw std::runtime_error("no manifests in " + dir.string() + " (is the build configured?)");
    std::vector<target_manifest> all;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".target") all.push_back(read_manifest(entry.path()));
    }
    // Directory iteration has no set order; sorting by name gives callers a stable one.
    std::sort(all.begin(), all.end(),
              [](const target_manifest& a, const target_manifest& b) { return a.name < b.name; });
    return all;
}

std::vector<std::string> program_names(const std::vector<target_manifest>& manifests) {
    std::vector<std::string> names;
    for (const auto& m : manifests) {
        if (m.kind == "EXECUTABLE") names.push_back(m.name);
    }
    return names;
}

} // namespace single_source

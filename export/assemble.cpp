#include "assemble.h"

#include "include_graph.h"
#include "link_map.h"

#include <algorithm>
#include <stdexcept>

namespace single_source {

namespace fs = std::filesystem;

namespace {

bool is_source_file(const fs::path& p) {
    auto ext = p.extension();
    return ext == ".cpp" || ext == ".cc" || ext == ".cxx";
}

bool lies_under(const fs::path& file, const fs::path& dir) {
    if (dir.empty()) return false;
    auto rel = file.lexically_relative(dir);
    return !rel.empty() && *rel.begin() != "..";
}

const target_manifest* find_target(const std::vector<target_manifest>& manifests, const std::string& name) {
    for (const auto& m : manifests) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

const target_manifest* find_library_file(const std::vector<target_manifest>& manifests,
                                         const std::string& file_name) {
    for (const auto& m : manifests) {
        if (m.kind == "STATIC_LIBRARY" && m.file_name == file_name) return &m;
    }
    return nullptr;
}

struct chosen_source {
    fs::path file;
    const target_manifest* owner;
};

// The library sources the linker pulled in: each archive member of one of
// our libraries is mapped back to the source of that library whose object it
// is (CMake names the object SOURCE_NAME.o; the archive keeps no folder).
std::vector<chosen_source> linked_library_sources(const std::vector<target_manifest>& manifests,
                                                  const target_manifest& program) {
    std::vector<chosen_source> chosen;
    for (const auto& member : read_link_map(program.link_map)) {
        const target_manifest* library = find_library_file(manifests, member.archive);
        if (!library) continue;  // a toolchain archive, not ours
        const fs::path* match = nullptr;
        for (const auto& source : library->sources) {
            if (source.filename().string() + ".o" != member.member) continue;
            if (match) {
                throw std::runtime_error(library->name + " has two sources named " +
                                         source.filename().string() +
                                         "; its link map cannot tell them apart");
            }
            match = &source;
        }
        if (!match) {
            throw std::runtime_error(program.name + "'s link map names " + member.archive + "(" +
                                     member.member + "), which is no source of " + library->name);
        }
        chosen.push_back({*match, library});
    }
    return chosen;
}

} // namespace

export_plan plan_export(const std::vector<target_manifest>& manifests, const export_request& request) {
    const target_manifest* program = find_target(manifests, request.program);
    if (!program || program->kind != "EXECUTABLE") throw std::invalid_argument("unknown program " + request.program);

    include_rules rules;
    rules.tree = fs::canonical(request.tree);
    fs::path layer = request.testlib_layer.empty() ? fs::path() : fs::weakly_canonical(request.testlib_layer);
    if (!request.testlib_dir.empty()) rules.foreign_dir = fs::weakly_canonical(request.testlib_dir);
    if (request.testlib_form) rules.kept_dir = layer;
    else rules.fallback_dir = layer;  // a build against a real testlib.h has no layer to link

    std::vector<chosen_source> library;
    for (const auto& c : linked_library_sources(manifests, *program)) {
        if (request.testlib_form && lies_under(c.file, layer)) continue;
        library.push_back(c);
    }

    export_plan plan;
    header_order order;
    for (const auto& c : library) {
        add_includes_of(c.file, c.owner->include_dirs, rules, order);
        plan.library_sources.push_back(c.file);
    }
    for (const auto& source : program->sources) {
        // A unity build adds a source of its own in the build folder.
        if (!is_source_file(source) || !lies_under(source, rules.tree) ||
            lies_under(source, program->binary_dir)) {
            continue;
        }
        add_includes_of(source, program->include_dirs, rules, order);
        plan.own_sources.push_back(source);
    }

    bool reaches_layer = false;
    for (const auto& h : order.headers) reaches_layer = reaches_layer || lies_under(h, layer);
    if (!request.testlib_form && reaches_layer) {
        // Built against a real testlib.h, a program links no layer; its
        // sources then come from the layer's folder itself.
        bool linked = false;
        for (const auto& s : plan.library_sources) linked = linked || lies_under(s, layer);
        if (!linked) {
            for (const auto& entry : fs::directory_iterator(layer)) {
                if (is_source_file(entry.path())) {
                    add_includes_of(entry.path(), {}, rules, order);
                    plan.library_sources.push_back(fs::canonical(entry.path()));
                }
            }
        }
    }
    if (request.testlib_form) {
        bool kept = false;
        for (const auto& k : order.kept_includes) kept = kept || k == "#include \"testlib.h\"";
        if (!kept) throw std::invalid_argument(request.program + " does not use testlib; it has no testlib form");
    }
    plan.headers = order.headers;
    plan.kept_includes = order.kept_includes;
    return plan;
}

namespace {

// One piece: its lines without #pragma once and the includes (gathered at
// the top of the file; a system include inside a conditional block stays
// where it is, under its guard), runs of blank lines left by them made one,
// and no blank lines at its ends.
std::string render_piece(const fs::path& file, const fs::path& tree) {
    std::vector<std::string> kept;
    const std::vector<std::string> lines = read_lines(file);
    const std::vector<bool> conditional = conditional_lines(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::string trimmed = line;
        trimmed.erase(0, trimmed.find_first_not_of(" \t"));
        const auto include = parse_include(line);
        if (trimmed.rfind("#pragma once", 0) == 0 || (include && !stays_in_place(include, conditional[i]))) continue;
        bool blank = line.find_first_not_of(" \t\r") == std::string::npos;
        if (blank && (kept.empty() || kept.back().empty())) continue;
        kept.push_back(blank ? "" : line);
    }
    while (!kept.empty() && kept.back().empty()) kept.pop_back();
    std::string text = "// single_source: " + file.lexically_relative(tree).string() + "\n";
    for (const auto& line : kept) text += line + "\n";
    return text;
}

} // namespace

std::string render_export(const export_plan& plan, const export_request& request) {
    fs::path tree = fs::canonical(request.tree);
    std::string text = "// " + request.program +
                       (request.testlib_form ? " (built against a real testlib.h)" : "") +
                       ": one self-contained source made by single_source from the\n"
                       "// project's sources. Do not edit it; export it again.\n\n";
    std::vector<std::string> standard;
    std::vector<std::string> other;
    for (const auto& k : plan.kept_includes) (k[9] == '<' ? standard : other).push_back(k);
    for (const auto& k : standard) text += k + "\n";
    for (const auto& k : other) text += k + "\n";
    auto add = [&](const std::vector<fs::path>& files) {
        for (const auto& f : files) {
            text += '\n';
            text += render_piece(f, tree);
        }
    };
    add(plan.headers);
    add(plan.library_sources);
    add(plan.own_sources);
    return text;
}

} // namespace single_source

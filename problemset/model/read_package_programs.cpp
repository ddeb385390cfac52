// The programs of any package besides its submissions: the input
// validators, the output validator, the visualizers, and the include/
// folders copied into every submission.
#include "model/package_reader_parts.h"

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace problemset {

namespace {

// The error_code overload keeps a missing or unreadable path from throwing; it simply counts as no
// folder.
bool is_dir(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void read_input_validators(package_model& model) {
    const fs::path dir = fs::path(model.folder) / "input_validators";
    if (!is_dir(dir)) {
        add_finding(model, finding_level::error, "input_validators", "no such folder: the format requires at least one input validator");
        return;
    }
    std::set<std::string> names;
    for (const auto& entry : present_entries(dir, "input_validators", nullptr, model.findings)) {
        package_program p = package_program_at(entry, "input_validators");
        const std::string extension = entry.path().extension().string();
        // Only plain files count as scripts; script gets the extension without its dot, such as
        // "ctd".
        if (!p.folder && (extension == ".ctd" || extension == ".viva")) p.script = extension.substr(1);
        // Names drop a file's extension, so check.cpp and check.py clash as "check". The second is
        // reported but still added. The name must go into the set before p is moved from below.
        if (!names.insert(p.name).second)
            add_finding(model, finding_level::error, p.shown, "a second input validator named " + p.name + ": names are unique among them");
        model.input_validators.push_back(std::move(p));
    }
    if (model.input_validators.empty()) add_finding(model, finding_level::error, "input_validators", "holds no program");
}

// output_validator/, input_visualizer/ and output_visualizer/ are one program
// each: the folder itself, unless all it holds is one folder, which is then
// the program (a layout some packages use).
std::optional<package_program> read_single_program(package_model& model, const std::string& folder) {
    // A missing and an empty folder both give nullopt, but only the empty one gets a finding here,
    // so the caller decides whether a missing one matters.
    const fs::path dir = fs::path(model.folder) / folder;
    if (!is_dir(dir)) return std::nullopt;
    const auto entries = present_entries(dir, folder, nullptr, model.findings);
    if (entries.empty()) {
        add_finding(model, finding_level::error, folder, "holds no program");
        return std::nullopt;
    }
    // When output_validator/ holds just a folder check, the program is check, shown as
    // output_validator/check. A single plain file does not count: the program is then
    // output_validator/ itself, under that name.
    if (entries.size() == 1 && entries[0].is_directory()) return package_program_at(entries[0], folder);
    return package_program{folder, dir.string(), folder, true, ""};
}

void read_include(package_model& model) {
    const fs::path dir = fs::path(model.folder) / "include";
    if (!is_dir(dir)) return;
    for (const auto& entry : present_entries(dir, "include", nullptr, model.findings)) {
        const std::string name = entry.path().filename().string();
        const std::string shown = "include/" + name;
        if (!entry.is_directory()) {
            add_finding(model, finding_level::warning, shown, "ignored: include/ holds folders, default/ and one per language code");
            continue;
        }
        // Added before the language check, so a folder that draws the warning is still listed. An
        // empty languages list sets no limit and draws no warning.
        model.include_folders.push_back(name);
        const auto& allowed = model.languages;
        if (name != "default" && !allowed.empty() && std::find(allowed.begin(), allowed.end(), name) == allowed.end())
            add_finding(model, finding_level::warning, shown, "never copied: " + name + " is not among problem.yaml's languages");
    }
}

} // namespace

// A folder keeps its full name, while a file loses only its last extension: check.v2.py is named
// check.v2, and shown keeps the whole file name.
package_program package_program_at(const fs::directory_entry& entry, const std::string& parent_shown) {
    package_program p;
    p.folder = entry.is_directory();
    p.name = p.folder ? entry.path().filename().string() : entry.path().stem().string();
    p.path = entry.path().string();
    p.shown = parent_shown + "/" + entry.path().filename().string();
    return p;
}

// Expects the model's folder, languages, interactive and multi_pass to be set already.
void read_package_programs(package_model& model) {
    read_input_validators(model);
    model.output_validator = read_single_program(model, "output_validator");
    // An empty output_validator/ arrives here as nullopt too, so an interactive problem then gets
    // this finding on top of "holds no program".
    if (!model.output_validator && (model.interactive || model.multi_pass))
        add_finding(model, finding_level::error, "output_validator",
                    "missing: an interactive or multi-pass problem needs its own output validator");
    model.input_visualizer = read_single_program(model, "input_visualizer");
    model.output_visualizer = read_single_program(model, "output_visualizer");
    read_include(model);
    const fs::path root(model.folder);
    // Reported for its mere presence; its contents are not read.
    if (is_dir(root / "static_validator"))
        add_finding(model, finding_level::error, "static_validator", "only a scoring problem has a static validator");
}

} // namespace problemset

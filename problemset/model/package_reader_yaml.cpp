// The small readers every YAML file of a package shares, and the format's
// rule for names that count as absent.
#include "model/package_reader_parts.h"
#include "model/files.h"
#include "model/rule_checker.h"

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace problemset {

std::string finding_text(const finding& f) { return f.where + ": " + f.what; }

// One refusal is enough; errors and warnings alone, or no findings, give false.
bool package_model::refused() const {
    return std::any_of(findings.begin(), findings.end(), [](const finding& f) { return f.level == finding_level::refusal; });
}

// yaml-cpp counts lines from 0, so a node on the first line has mark 0 and needs the added 1 to
// read "problem.yaml:1".
std::string yaml_findings::at(const YAML::Node& node) const {
    return shown + ":" + std::to_string(node.Mark().line + 1);
}

// Can be const although it appends: findings is a reference to the caller's vector, which must
// outlive this object.
void yaml_findings::add(finding_level level, const YAML::Node& node, const std::string& what) const {
    findings.push_back({level, at(node), what});
}

std::optional<YAML::Node> load_package_yaml(const std::string& path, const yaml_findings& out, finding_level level,
                                            const package_constants* constants) {
    try {
        if (!constants || constants->empty()) return YAML::LoadFile(path);
        auto text = read_whole(path);
        // Thrown here so that an unreadable file ends in the same handler, with the same finding,
        // as when YAML::LoadFile fails.
        if (!text) throw YAML::BadFile(path);
        // The constants go into the raw text, so a value put in is parsed as YAML like its
        // surroundings: {{n}} with n as 5 becomes the plain value 5.
        return YAML::Load(with_constants(*text, *constants));
    } catch (const YAML::BadFile&) {
        // BadFile derives from YAML::Exception, so its handler has to stand first. No line applies
        // here, so the finding names the file alone.
        out.file_fault(level, "cannot be read");
    } catch (const YAML::Exception& e) {
        // A failed parse leaves no node to pass to add(), so the line comes from the exception's
        // own mark, also counted from 0.
        out.findings.push_back({level, out.shown + ":" + std::to_string(e.mark.line + 1), e.msg});
    }
    return std::nullopt;
}

std::vector<yaml_entry> map_entries(const YAML::Node& map, const yaml_findings& out, finding_level level) {
    std::vector<yaml_entry> entries;
    std::set<std::string> seen;
    for (const auto& entry : map) {
        // A null key such as ~ is not a scalar either and is reported here too.
        if (!entry.first.IsScalar()) {
            out.add(level, entry.first, "a key must be a plain text");
            continue;
        }
        const std::string key = entry.first.Scalar();
        // The first of two equal keys wins: a, b, a gives the entries a and b in file order, and
        // one finding at the second a.
        if (!seen.insert(key).second) {
            out.add(level, entry.first, "key " + key + " given twice");
            continue;
        }
        entries.push_back({key, entry.first, entry.second});
    }
    return entries;
}

std::optional<std::vector<std::string>> text_list(const YAML::Node& node, const std::string& key,
                                                  const yaml_findings& out, finding_level level) {
    bool plain = node.IsSequence();
    // Stops at the first item that is not a scalar. An empty list passes and gives an empty
    // vector, which callers must keep apart from nullopt: apply_settings lets it replace earlier
    // arguments.
    for (size_t i = 0; plain && i < node.size(); ++i) plain = node[i].IsScalar();
    if (!plain) {
        out.add(level, node, key + " must be a list of plain values");
        return std::nullopt;
    }
    std::vector<std::string> list;
    for (const auto& item : node) list.push_back(item.Scalar());
    return list;
}

std::optional<bool> yaml_bool(const YAML::Node& node) {
    if (!node.IsScalar()) return std::nullopt;
    // Compares the text itself because as<bool>() would also take yes, no, on and off, which are
    // not booleans in YAML 1.2.
    const std::string& text = node.Scalar();
    if (text == "true" || text == "True" || text == "TRUE") return true;
    if (text == "false" || text == "False" || text == "FALSE") return false;
    return std::nullopt;
}

// Only checks and reports, returning no value. A missing or empty name is an error whatever the
// level; the other faults use the level given.
void read_persons(const YAML::Node& node, const std::string& key, bool list_allowed, const yaml_findings& out,
                  finding_level level) {
    if (node.IsScalar()) {
        if (node.Scalar().empty()) out.error(node, key + ": a person's name is empty");
    } else if (node.IsMap()) {
        bool named = false;
        for (const auto& [field, field_node, value] : map_entries(node, out, level)) {
            if (field != "name" && field != "email" && field != "orcid" && field != "kattis") {
                out.add(level, field_node, "unknown key " + key + "." + field);
            } else if (!value.IsScalar()) {
                out.add(level, value, key + "." + field + " must be a text");
            } else {
                // Only a text value counts as a name, so "name: [x]" gets two findings: the value
                // must be a text, and the person needs a name.
                named = named || field == "name";
            }
        }
        if (!named) out.error(node, key + ": a person needs a name");
    } else if (node.IsSequence() && list_allowed) {
        if (node.size() == 0) out.error(node, key + " must not be an empty list");
        // Passing false keeps lists one deep: a list within the list falls to the last branch,
        // whose message then offers no list.
        for (const auto& item : node) read_persons(item, key, false, out, level);
    } else {
        out.add(level, node, key + " must be a person (\"Name <email>\" or a map with name)" +
                                 std::string(list_allowed ? " or a list of them" : ""));
    }
}

bool absent_name(const std::string& name) { return !valid_entry_name(name); }

std::vector<fs::directory_entry> present_entries(const fs::path& dir, const std::string& shown,
                                                 bool (*looks_present)(const std::string& name),
                                                 std::vector<finding>& findings) {
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    // With ec, a folder that is missing or cannot be opened gives an end iterator instead of an
    // exception, so the result is empty and no finding is made.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!absent_name(name)) {
            entries.push_back(entry);
        } else if (looks_present && looks_present(name)) {
            findings.push_back({finding_level::warning, shown + "/" + name,
                                "ignored: a name starting with '.' or '-', or with a character outside "
                                "a-z A-Z 0-9 _ . -, counts as absent"});
        }
    }
    // A directory iterator promises no order; sorting by name makes the entries come out alike on
    // every system.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

} // namespace problemset

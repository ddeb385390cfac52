// What the readers of a package's pieces share (problem.yaml, the test data,
// the programs, submissions.yaml): findings tied to a YAML node's line, the
// format's rule for names that count as absent, and the small value readers
// every YAML file of a package needs. Internal to model/.
#pragma once

#include "model/package_reader.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace problemset {

inline void add_finding(package_model& model, finding_level level, const std::string& where, const std::string& what) {
    model.findings.push_back({level, where, what});
}

// Findings of one YAML file, each at "SHOWN:LINE".
struct yaml_findings {
    std::string shown;                  // "problem.yaml", "data/secret/g1/test_group.yaml"
    std::vector<finding>& findings;

    std::string at(const YAML::Node& node) const;
    void add(finding_level level, const YAML::Node& node, const std::string& what) const;
    void refuse(const YAML::Node& node, const std::string& what) const { add(finding_level::refusal, node, what); }
    void error(const YAML::Node& node, const std::string& what) const { add(finding_level::error, node, what); }
    void warn(const YAML::Node& node, const std::string& what) const { add(finding_level::warning, node, what); }
    void file_fault(finding_level level, const std::string& what) const { findings.push_back({level, shown, what}); }
};

// The file parsed; on a YAML fault a finding of LEVEL at its line, and
// nullopt. An empty file is a null node.
// With CONSTANTS, the file's {{name}}s are replaced before it is parsed.
std::optional<YAML::Node> load_package_yaml(const std::string& path, const yaml_findings& out, finding_level level,
                                            const package_constants* constants = nullptr);

// Each key of a mapping with its value, a duplicated or non-text key found
// (at LEVEL) and left out.
struct yaml_entry {
    std::string key;
    YAML::Node key_node;
    YAML::Node value;
};
std::vector<yaml_entry> map_entries(const YAML::Node& map, const yaml_findings& out, finding_level level);

// A list of plain values (program arguments, keywords); nullopt with an
// error at LEVEL when NODE is anything else.
std::optional<std::vector<std::string>> text_list(const YAML::Node& node, const std::string& key,
                                                  const yaml_findings& out, finding_level level);

// true / false, as YAML 1.2 writes them; nullopt otherwise.
std::optional<bool> yaml_bool(const YAML::Node& node);

// A person of credits or authors: "Name", "Name <email>" or a map with name
// (required) and the person's other keys; or a non-empty list of them when
// LIST_ALLOWED.
void read_persons(const YAML::Node& node, const std::string& key, bool list_allowed, const yaml_findings& out,
                  finding_level level);

// Names the format treats as absent: starting with '.' or '-', or with a
// character outside [a-zA-Z0-9_.-]. (Folders such as .git and files such as
// .gitkeep are left alone this way.)
bool absent_name(const std::string& name);

// The entries of a folder by name, absent names left out; a warning for an
// absent name that LOOKS_PRESENT says a setter may have meant to count.
std::vector<std::filesystem::directory_entry> present_entries(const std::filesystem::path& dir, const std::string& shown,
                                                              bool (*looks_present)(const std::string& name),
                                                              std::vector<finding>& findings);

// One test_group.yaml or NAME.yaml as read: only the keys it gives.
struct settings_layer {
    std::optional<std::vector<std::string>> args, output_validator_args, input_visualizer_args, output_visualizer_args;
    // input_validator_args: a list for every validator, or lists by name.
    std::optional<std::vector<std::string>> input_validator_args;
    std::optional<std::map<std::string, std::vector<std::string>>> input_validator_args_by_name;
    std::optional<bool> full_feedback;
    std::optional<std::string> description, hint;
};

// Reads the settings file at PATH (shown as SHOWN): a case's NAME.yaml when
// FOR_CASE (hint and description allowed), else a test_group.yaml, with
// the package's constants put in.
settings_layer read_settings_file(const std::string& path, const std::string& shown, bool for_case,
                                  const package_constants& constants, std::vector<finding>& findings);

// The layer's keys replace the settings' same keys, each whole.
void apply_settings(case_settings& settings, const settings_layer& layer);

// A program at ENTRY, a file or a folder, shown under PARENT_SHOWN.
package_program package_program_at(const std::filesystem::directory_entry& entry, const std::string& parent_shown);

// Whether a key of an input_validator_args map names the validator NAME:
// equal, or equal once either drops its extension.
bool validator_name_matches(const std::string& key, const std::string& name);

// problem.yaml's keys: "unknown key KEY", saying so when the key is one of
// the format's older versions.
std::string unknown_key(const std::string& key);

// problem.yaml's limits map, into the model.
void read_problem_limits(const YAML::Node& limits, const yaml_findings& out, package_model& model);

// The package's pieces, each adding its findings to the model.
void read_package_data(package_model& model);
void read_package_programs(package_model& model);

} // namespace problemset

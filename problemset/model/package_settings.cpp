// What a test case is run with: test_group.yaml and NAME.yaml read key by
// key, and the input validators' arguments picked by name.
#include "model/package_reader_parts.h"

#include <set>

namespace problemset {

namespace {

// A program's name without its last extension ("validate.py" -> "validate").
std::string without_extension(const std::string& name) {
    const size_t dot = name.rfind('.');
    // Cuts at the last dot only, so "check.v2.py" gives "check.v2". A name whose only dot is in
    // front stays whole, as ".py" would otherwise become empty.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// These keys are recognised only so that read_settings_file can explain why they are refused,
// instead of calling them unknown.
bool scoring_key(const std::string& key) {
    static const std::set<std::string> keys = {"static_validation_score", "static_validator_args", "max_score",
                                               "score_aggregation", "require_pass"};
    return keys.count(key) > 0;
}

// A list sets input_validator_args and a map sets input_validator_args_by_name, so one layer never
// carries both; apply_settings relies on the difference.
void read_validator_args(const YAML::Node& value, const yaml_findings& out, settings_layer& layer) {
    if (!value.IsMap()) {
        layer.input_validator_args = text_list(value, "input_validator_args", out, finding_level::error);
        return;
    }
    std::map<std::string, std::vector<std::string>> by_name;
    // A validator whose list is faulty is reported and left out, while the other names keep
    // theirs.
    for (const auto& [name, name_node, list] : map_entries(value, out, finding_level::error))
        if (auto args = text_list(list, "input_validator_args." + name, out, finding_level::error)) by_name[name] = *args;
    // Set even when no name is left, so an empty map still replaces the arguments of an earlier
    // layer.
    layer.input_validator_args_by_name = by_name;
}

} // namespace

// A key that is missing or has a faulty value leaves its field unset, so apply_settings keeps what
// the settings already had.
settings_layer read_settings_file(const std::string& path, const std::string& shown, bool for_case,
                                  const package_constants& constants, std::vector<finding>& findings) {
    settings_layer layer;
    yaml_findings out{shown, findings};
    // A case's NAME.yaml is parsed as it stands; only a test_group.yaml has its constants
    // replaced.
    const auto root = load_package_yaml(path, out, finding_level::error, for_case ? nullptr : &constants);
    // An empty file is valid and simply sets nothing, whereas a file that failed to load has
    // already left its finding.
    if (!root || root->IsNull()) return layer;
    if (!root->IsMap()) {
        out.error(*root, "must be a map of settings");
        return layer;
    }
    // Pairs each list key with the layer field it fills, so one loop serves all four. A new key of
    // this kind needs a row here and a line in apply_settings.
    const std::pair<const char*, std::optional<std::vector<std::string>> settings_layer::*> lists[] = {
        {"args", &settings_layer::args},
        {"output_validator_args", &settings_layer::output_validator_args},
        {"input_visualizer_args", &settings_layer::input_visualizer_args},
        {"output_visualizer_args", &settings_layer::output_visualizer_args}};
    for (const auto& [key, key_node, value] : map_entries(*root, out, finding_level::error)) {
        bool listed = false;
        for (const auto& [list_key, field] : lists)
            if (key == list_key) {
                layer.*field = text_list(value, key, out, finding_level::error);
                listed = true;
            }
        // Without this, a key already stored would run on through the chain below and be reported
        // as unknown.
        if (listed) continue;
        if (key == "input_validator_args") {
            read_validator_args(value, out, layer);
        } else if (key == "full_feedback") {
            layer.full_feedback = yaml_bool(value);
            if (!layer.full_feedback) out.error(value, "full_feedback must be true or false");
        } else if (for_case && (key == "hint" || key == "description")) {
            if (!value.IsScalar()) out.error(value, key + " must be a text");
            else (key == "hint" ? layer.hint : layer.description) = value.Scalar();
        } else if (scoring_key(key)) {
            out.error(key_node, key + ": only scoring problems have it, and this is a pass-fail problem");
        } else if (key == "hint" || key == "description") {
            // Reached only for a test_group.yaml, since the branch for cases above has already
            // taken both keys.
            out.error(key_node, key + " belongs in a test case's own NAME.yaml, not in test_group.yaml");
        } else {
            out.error(key_node, "unknown key " + key);
        }
    }
    return layer;
}

// Lists are replaced, not joined: ["a", "b"] followed by a layer with ["c"] leaves ["c"], and an
// empty list clears them. Where several layers apply, the last one applied wins.
void apply_settings(case_settings& settings, const settings_layer& layer) {
    if (layer.args) settings.args = *layer.args;
    if (layer.output_validator_args) settings.output_validator_args = *layer.output_validator_args;
    if (layer.input_visualizer_args) settings.input_visualizer_args = *layer.input_visualizer_args;
    if (layer.output_visualizer_args) settings.output_visualizer_args = *layer.output_visualizer_args;
    if (layer.input_validator_args) {
        // The two forms exclude each other. Setting one clears the other and sets the flag,
        // because input_args_for looks at the flag alone to choose between them.
        settings.input_validator_args = *layer.input_validator_args;
        settings.input_validator_args_by_name.clear();
        settings.input_validator_args_by_validator = false;
    }
    if (layer.input_validator_args_by_name) {
        settings.input_validator_args.clear();
        settings.input_validator_args_by_name = *layer.input_validator_args_by_name;
        settings.input_validator_args_by_validator = true;
    }
    if (layer.full_feedback) settings.full_feedback = *layer.full_feedback;
    if (layer.description) settings.description = *layer.description;
    if (layer.hint) settings.hint = *layer.hint;
}

bool validator_name_matches(const std::string& key, const std::string& name) {
    // At most one side loses its extension: "validate" matches "validate.py", but "validate.cpp"
    // does not, so validators differing only in extension can be told apart.
    return key == name || without_extension(key) == name || key == without_extension(name);
}

std::vector<std::string> case_settings::input_args_for(const std::string& validator_file_name) const {
    if (!input_validator_args_by_validator) return input_validator_args;
    // The first matching key decides. When none matches, the validator gets no arguments.
    for (const auto& [key, named_args] : input_validator_args_by_name)
        if (validator_name_matches(key, validator_file_name)) return named_args;
    return {};
}

} // namespace problemset

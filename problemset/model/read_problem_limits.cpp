// limits of problem.yaml: the time limit on its grid, the time multipliers,
// and the whole-number limits of memory, output, code, compilation and
// validation. A value that is no number is refused; one out of range is an
// error of the package.
#include "model/package_reader_parts.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

namespace problemset {

namespace {

// The format's number grammar: no inf, nan or hex.
const std::regex number_grammar(R"([+-]?([0-9]*\.[0-9]+|[0-9]+\.|[0-9]+)([eE][+-]?[0-9]+)?)");
// The cap of fifteen digits keeps the strtoll in positive_integer from overflowing, and a value of
// that size still fits a double exactly when it is stored as seconds. The price is that 1.0 and
// 1e3, which number() would take, are refused here.
const std::regex integer_grammar(R"([+-]?[0-9]{1,15})");

// The whole scalar has to match, so "1.5s" is refused rather than read as 1.5 up to the letter, as
// strtod alone would do. The range is left to the callers. An empty result means the finding is
// already recorded and the caller has only to skip the key.
std::optional<double> number(const YAML::Node& node, const std::string& key, const yaml_findings& out) {
    if (node.IsScalar() && std::regex_match(node.Scalar(), number_grammar)) return std::strtod(node.Scalar().c_str(), nullptr);
    out.refuse(node, key + " must be a number");
    return std::nullopt;
}

// Two severities come from here: a text that is not an integer is a refusal, while a readable 0 or
// -5 is an error of the package. Either way nothing is returned, so the caller leaves its field as
// it was.
std::optional<uint64_t> positive_integer(const YAML::Node& node, const std::string& key, const yaml_findings& out) {
    if (!node.IsScalar() || !std::regex_match(node.Scalar(), integer_grammar)) {
        out.refuse(node, key + " must be a whole number");
        return std::nullopt;
    }
    const long long value = std::strtoll(node.Scalar().c_str(), nullptr, 10);
    if (value <= 0) {
        out.error(node, key + " must be more than 0");
        return std::nullopt;
    }
    return static_cast<uint64_t>(value);
}

// False for a key that is not one of the whole-number limits.
bool read_integer_limit(const std::string& key, const YAML::Node& value, const yaml_findings& out, package_model& model) {
    // A row sets one of the two pointers at most. The row of validation_passes sets neither, which
    // is how the branches below recognize it, so a new row without a target would be stored as
    // passes.
    struct target {
        const char* key;
        uint64_t* whole;
        double* seconds;
    };
    const target targets[] = {{"memory", &model.memory_mib, nullptr},
                              {"output", &model.output_mib, nullptr},
                              {"code", &model.code_kib, nullptr},
                              {"compilation_time", nullptr, &model.compilation_seconds},
                              {"compilation_memory", &model.compilation_memory_mib, nullptr},
                              {"validation_time", nullptr, &model.validation_seconds},
                              {"validation_memory", &model.validation_memory_mib, nullptr},
                              {"validation_output", &model.validation_output_mib, nullptr},
                              {"validation_passes", nullptr, nullptr}};
    for (const target& t : targets) {
        if (key != t.key) continue;
        auto v = positive_integer(value, "limits." + key, out);
        // Still true, since the key is a known one and its value has been reported. False would
        // make the caller refuse it a second time as an unknown key.
        if (!v) return true;
        // The last two branches belong to validation_passes alone: 1 is an error, and a large
        // count is cut to 1000000 before the cast so that it fits an int. A value of 5000000 is
        // stored as 1000000.
        if (t.whole) *t.whole = *v;
        else if (t.seconds) *t.seconds = static_cast<double>(*v);
        else if (*v < 2) out.error(value, "limits.validation_passes must be at least 2");
        else model.validation_passes = static_cast<int>(std::min<uint64_t>(*v, 1000000));
        return true;
    }
    return false;
}

void read_time_multipliers(const YAML::Node& node, const yaml_findings& out, package_model& model) {
    if (!node.IsMap()) return out.refuse(node, "limits.time_multipliers must be a map");
    for (const auto& [key, key_node, value] : map_entries(node, out, finding_level::refusal)) {
        const std::string full = "limits.time_multipliers." + key;
        // Noted before the value is checked, so key_lines also tells that a key was given when its
        // value was bad. The parser counts lines from 0, hence the 1 added.
        model.key_lines[full] = key_node.Mark().line + 1;
        double* field = key == "ac_to_time_limit" ? &model.ac_to_time_limit
                        : key == "time_limit_to_tle" ? &model.time_limit_to_tle : nullptr;
        if (!field) {
            out.refuse(key_node, unknown_key(full));
        } else if (auto v = number(value, full, out)) {
            // Exactly 1 is accepted; with 0.9 the error is recorded and the model keeps the
            // multiplier it had.
            if (*v < 1) out.error(value, full + " must be at least 1");
            else *field = *v;
        }
    }
}

} // namespace

// Reads the keys in whatever order they come, and compares the time limit with its resolution only
// after the loop, since either may stand first.
void read_problem_limits(const YAML::Node& node, const yaml_findings& out, package_model& model) {
    if (!node.IsMap()) return out.refuse(node, "limits must be a map");
    for (const auto& [key, key_node, value] : map_entries(node, out, finding_level::refusal)) {
        const std::string full = "limits." + key;
        model.key_lines[full] = key_node.Mark().line + 1;
        if (key == "time_multipliers") {
            read_time_multipliers(value, out, model);
        } else if (key == "time_limit" || key == "time_resolution") {
            auto v = number(value, full, out);
            if (!v) continue;
            if (*v <= 0) {
                out.error(value, full + " must be more than 0");
                continue;
            }
            // Verifiers warn: a system that takes whole seconds rounds it.
            if (*v != std::floor(*v)) out.warn(value, full + " is not a whole number of seconds");
            if (key == "time_limit") model.time_limit = *v;
            else model.time_resolution = *v;
        } else if (!read_integer_limit(key, value, out, model)) {
            out.refuse(key_node, unknown_key(full));
        }
    }
    if (model.time_limit) {
        // Division of decimals is rarely exact, so the step count may miss a whole number by a
        // tolerance that grows with it. 0.3 over 0.1 gives 2.9999999999999996 and passes as 3
        // steps; 2.5 over 1 gives 2.5 steps, half a step off, and is an error.
        const double steps = *model.time_limit / model.time_resolution;
        if (std::fabs(steps - std::round(steps)) > 1e-9 * std::max(1.0, steps))
            out.error(node["time_limit"], "limits.time_limit must be a whole multiple of limits.time_resolution (" +
                                              node["time_limit"].Scalar() + " is not one of " +
                                              std::to_string(model.time_resolution) + ")");
    }
}

// Keys of the format's older versions: named as such, since a package that
// holds one was most likely written for another version.
std::string unknown_key(const std::string& key) {
    // Matching is on the full dotted key, so callers must pass the prefix:
    // "limits.time_multiplier" gets the note on older versions, a bare "time_multiplier" would
    // not.
    static const std::set<std::string> removed = {"author", "source_url", "validation", "validator_flags", "grading",
                                                  "scoring", "limits.time_multiplier", "limits.time_safety_margin"};
    return "unknown key " + key + (removed.count(key) ? " (a key of the format's older versions, gone in 2025-09)" : "");
}

} // namespace problemset

// problem.yaml of any package of the 2025-09 version, every key with its
// type. A key the format does not know, or a value of the wrong type, is a
// refusal: the package means something this reader cannot tell, so nothing
// may run on a guess. A value of the right type that breaks a rule (a limit
// off the time grid, a license without its owner) is an error of the package.
#include "model/package_reader_parts.h"

#include <regex>
#include <set>
#include <sstream>

namespace problemset {

namespace {

// Takes "en" or "pt-BR"; "EN" and "en-us" do not match, as the case of both parts counts.
const std::regex language_code(R"([a-z]{2,3}(-[A-Z]{2})?)");

// Walks the parsed root once: read_root hands each key to its method, which writes good values to
// the model and reports bad ones through out. A bad key does not end the walk, so one run gathers
// the findings of many keys. Rules that join several keys wait until the walk is over.
struct problem_reader {
    yaml_findings out;
    package_model& model;

    void note_line(const std::string& key, const YAML::Node& key_node) { model.key_lines[key] = key_node.Mark().line + 1; }

    // Only the kind of node is checked: a number passes as the text it was written as, and so does
    // an empty quoted text. A key with nothing after it is a null node, not a scalar, and is
    // refused.
    std::optional<std::string> text(const YAML::Node& node, const std::string& key) {
        if (node.IsScalar()) return node.Scalar();
        out.refuse(node, key + " must be a text");
        return std::nullopt;
    }

    // Both spellings, a text or a list, are first brought to pairs of a word and the node to blame
    // for it, so that the checks below are written once. A refusal returns before the two flags at
    // the end are set, and the model then keeps its earlier ones.
    void read_type(const YAML::Node& node) {
        std::vector<std::pair<std::string, YAML::Node>> words;
        if (node.IsScalar()) {
            std::istringstream split(node.Scalar());
            for (std::string word; split >> word;) words.emplace_back(word, node);
            // The format's examples write "pass-fail interactive"; its rule
            // says a text is one type. Read as the list it plainly means.
            if (words.size() > 1)
                out.warn(node, "type is one text of several types; the format wants one type or a list, read as [" +
                                   node.Scalar() + "] split at its spaces");
        } else if (node.IsSequence()) {
            if (node.size() == 0) out.error(node, "type must not be an empty list");
            for (const auto& item : node) {
                if (!item.IsScalar()) return out.refuse(item, "type must be a list of types");
                words.emplace_back(item.Scalar(), item);
            }
        } else {
            return out.refuse(node, "type must be a type or a list of types");
        }
        static const std::set<std::string> known = {"pass-fail", "scoring", "multi-pass", "interactive", "submit-answer"};
        std::set<std::string> types;
        for (const auto& [word, at] : words) {
            // An unknown word ends the reading, since the meaning of the whole type is then open.
            // A word given twice leaves the meaning clear, so it is an error only and the loop
            // goes on.
            if (!known.count(word)) return out.refuse(at, "unknown type " + word);
            if (!types.insert(word).second) out.error(at, "type " + word + " given twice");
        }
        static const std::pair<const char*, const char*> forbidden[] = {
            {"pass-fail", "scoring"}, {"submit-answer", "multi-pass"}, {"submit-answer", "interactive"}};
        // Membership in the set is what counts, so the order in which the package lists the two
        // types does not matter.
        for (const auto& [a, b] : forbidden)
            if (types.count(a) && types.count(b)) return out.refuse(node, std::string("type ") + a + " and " + b + " cannot go together");
        // Comes after the forbidden pairs, so that "pass-fail" with "scoring" is reported as a
        // contradiction, and "scoring" alone as a kind this check does not run.
        for (const char* other : {"scoring", "submit-answer"})
            if (types.count(other))
                return out.refuse(node, std::string("type ") + other +
                                            ": this check runs pass-fail problems only (interactive and multi-pass among them)");
        model.interactive = types.count("interactive") > 0;
        model.multi_pass = types.count("multi-pass") > 0;
    }

    // A plain text is taken as the English name and stored under "en", so later code meets one
    // shape whichever way the package wrote it.
    void read_name(const YAML::Node& node) {
        if (node.IsScalar()) {
            model.names["en"] = node.Scalar();
        } else if (node.IsMap()) {
            for (const auto& [lang, lang_node, value] : map_entries(node, out, finding_level::refusal)) {
                // A bad language code is reported but its name is still stored, so it can serve
                // below as the display name when there is no better one.
                if (!std::regex_match(lang, language_code)) out.error(lang_node, "name: " + lang + " is not a language code");
                if (auto name = text(value, "name." + lang)) model.names[lang] = *name;
            }
        } else {
            return out.refuse(node, "name must be a text or a map from language code to text");
        }
        // Runs over what was stored, not over the nodes, so a value already refused as no text is
        // not reported again as empty.
        for (const auto& [lang, name] : model.names)
            if (name.empty()) out.error(node, "name" + (node.IsMap() ? "." + lang : "") + " is empty");
        // English is preferred for the single display name; without it the first name in the
        // container is taken. With no name at all model.name stays untouched.
        if (!model.names.empty()) model.name = model.names.count("en") ? model.names["en"] : model.names.begin()->second;
    }

    // Returns whether credits name an author (a rights owner can follow from one).
    bool read_credits(const YAML::Node& node) {
        // A bare text is one person, and that person counts as the author.
        if (node.IsScalar()) return true;
        if (!node.IsMap()) {
            out.refuse(node, "credits must be a person or a map of roles");
            return false;
        }
        bool authors = false;
        for (const auto& [role, role_node, value] : map_entries(node, out, finding_level::refusal)) {
            note_line("credits." + role, role_node);
            if (role == "translators") {
                // Only this role has a further level, from language code to persons; the others go
                // straight to read_persons.
                if (!value.IsMap()) {
                    out.refuse(value, "credits.translators must map language codes to persons");
                    continue;
                }
                for (const auto& [lang, lang_node, persons] : map_entries(value, out, finding_level::refusal)) {
                    if (!std::regex_match(lang, language_code)) out.error(lang_node, "credits.translators: " + lang + " is not a language code");
                    read_persons(persons, "credits.translators." + lang, true, out, finding_level::refusal);
                }
            } else if (role == "authors" || role == "contributors" || role == "testers" || role == "packagers" ||
                       role == "acknowledgements") {
                read_persons(value, "credits." + role, true, out, finding_level::refusal);
                // The presence of the key decides, not what read_persons made of it. A faulty
                // author list thus gets its own findings without a second one in read_root about a
                // missing rights owner.
                authors = authors || role == "authors";
            } else {
                out.refuse(role_node, unknown_key("credits." + role));
            }
        }
        return authors;
    }

    // The flag limits the recursion to one level: items of a list are read with false, so a list
    // inside a list falls through to the refusal below.
    void read_source(const YAML::Node& node, bool list_allowed) {
        if (node.IsScalar()) return;
        if (node.IsSequence() && list_allowed) {
            for (const auto& item : node) read_source(item, false);
            return;
        }
        if (!node.IsMap()) return out.refuse(node, "source must be a text, a map with name and url, or a list of them");
        bool named = false;
        for (const auto& [key, key_node, value] : map_entries(node, out, finding_level::refusal)) {
            // Only a name that is a text counts. A source with a url alone, or with a name that is
            // a map, ends in the error after the loop.
            if (key != "name" && key != "url") out.refuse(key_node, unknown_key("source." + key));
            else if (text(value, "source." + key)) named = named || key == "name";
        }
        if (!named) out.error(node, "source needs a name");
    }

    void read_languages(const YAML::Node& node) {
        // The word "all" leaves model.languages as it was, and only a list that could be read
        // replaces it.
        if (node.IsScalar() && node.Scalar() == "all") return;
        auto list = text_list(node, "languages", out, finding_level::refusal);
        if (!list) return;
        if (list->empty()) out.error(node, "languages must be all or a non-empty list of language codes");
        model.languages = *list;
    }

    // Flattens the constants into one map from text to text. A plain value is stored under its
    // name; in a map the variant "value" takes the plain name and the others a dotted one, so N
    // with value 5 and tex 5 gives the keys "N" and "N.tex". Since a valid name holds no dot, two
    // valid names cannot collide there.
    void read_constants(const YAML::Node& node) {
        static const std::regex constant_name(R"([a-zA-Z_][a-zA-Z0-9_]*)");
        if (!node.IsMap()) return out.refuse(node, "constants must map names to values");
        for (const auto& [name, name_node, value] : map_entries(node, out, finding_level::refusal)) {
            if (!std::regex_match(name, constant_name)) out.error(name_node, "constants: " + name + " is not a name (a-z A-Z 0-9 _)");
            if (value.IsScalar()) {
                model.constants[name] = value.Scalar();
                continue;
            }
            if (!value.IsMap()) {
                out.refuse(value, "constants." + name + " must be a value or a map with value and its variants");
                continue;
            }
            for (const auto& [variant, variant_node, variant_value] : map_entries(value, out, finding_level::refusal))
                if (auto t = text(variant_value, "constants." + name + "." + variant))
                    model.constants[variant == "value" ? name : name + "." + variant] = *t;
            // The plain name is filled only by the variant "value", so its absence from the map
            // shows that this variant was missing or unreadable.
            if (!model.constants.count(name)) out.error(value, "constants." + name + " needs a value");
        }
    }

    void read_root(const YAML::Node& root) {
        static const std::set<std::string> licenses = {"unknown", "public domain", "cc0", "cc by", "cc by-sa",
                                                       "educational", "permission"};
        static const std::regex embargo_date(R"([0-9]{4}-[0-9]{2}-[0-9]{2}(T[0-9]{2}:[0-9]{2}:[0-9]{2}Z)?)");
        static const std::regex uuid_shape(R"([0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12})");
        // These outlive the loop because the rule on the license needs them and YAML fixes no
        // order of keys: the license may stand before or after whatever names its owner.
        bool authors = false, source = false;
        std::optional<YAML::Node> rights_owner;
        for (const auto& [key, key_node, value] : map_entries(root, out, finding_level::refusal)) {
            note_line(key, key_node);
            // The branch has nothing to do, as read_problem_yaml has settled the version before
            // calling. Without it the key would reach the last else and be refused as unknown.
            if (key == "problem_format_version") {
                // Read before the other keys.
            } else if (key == "type") {
                read_type(value);
            } else if (key == "name") {
                read_name(value);
            } else if (key == "uuid") {
                auto uuid = text(value, key);
                if (uuid) model.uuid = *uuid;
                // Only a warning, and the text is kept in the model whatever its shape.
                if (uuid && !std::regex_match(*uuid, uuid_shape)) out.warn(value, "uuid is not shaped like a UUID");
            } else if (key == "version" || key == "rights_owner") {
                // Both keys must be texts, but neither goes to the model: the version is dropped,
                // and the rights owner's node is kept for the license rules below and for the
                // place of their finding.
                if (text(value, key) && key == "rights_owner") rights_owner = value;
            } else if (key == "credits") {
                authors = read_credits(value);
            } else if (key == "source") {
                read_source(value, true);
                source = true;
            } else if (key == "license") {
                auto license = text(value, key);
                // An unknown license is not stored, so the owner rules after the loop work with
                // the license the model held before.
                if (license && !licenses.count(*license)) out.error(value, "unknown license " + *license);
                else if (license) model.license = *license;
            } else if (key == "embargo_until") {
                auto date = text(value, key);
                // The text is compared with the two written shapes only, and nothing of it is kept
                // in the model.
                if (date && !std::regex_match(*date, embargo_date))
                    out.error(value, "embargo_until must be YYYY-MM-DD or YYYY-MM-DDThh:mm:ssZ");
            } else if (key == "limits") {
                read_problem_limits(value, out, model);
            } else if (key == "keywords") {
                text_list(value, key, out, finding_level::refusal);
            } else if (key == "languages") {
                read_languages(value);
            } else if (key == "allow_file_writing") {
                auto writes = yaml_bool(value);
                if (!writes) out.refuse(value, "allow_file_writing must be true or false");
                else model.allow_file_writing = *writes;
            } else if (key == "constants") {
                read_constants(value);
            } else {
                out.refuse(key_node, unknown_key(key));
            }
        }
        // Asks whether the key is there, not whether its value was good; a bad value was reported
        // in the loop. The finding goes to the file as a whole, since a missing key has no line.
        for (const char* key : {"name", "uuid"})
            if (!root[key]) out.file_fault(finding_level::error, std::string("missing key ") + key + " (the format requires it)");
        // From here on come the rules that join several keys, which is why they stand after the
        // loop.
        if (model.license == "public domain" && rights_owner)
            out.error(*rights_owner, "rights_owner: a public domain problem has no rights owner");
        // One of the three is enough: "cc by" with nothing but a source passes. The licenses
        // "unknown" and "public domain" are exempt.
        if (model.license != "unknown" && model.license != "public domain" && !rights_owner && !authors && !source)
            out.error(root["license"], "license " + model.license +
                                           " needs a rights owner: rights_owner, else credits.authors, else source");
        // key_lines serves as the record that the key was given, which the number in the model
        // could not tell from a default. The type may follow the limits in the file, so multi_pass
        // is settled only now.
        if (model.key_lines.count("limits.validation_passes") && !model.multi_pass)
            out.findings.push_back({finding_level::warning, out.shown + ":" + std::to_string(model.key_lines["limits.validation_passes"]),
                                    "limits.validation_passes means something only to a multi-pass problem"});
    }
};

} // namespace

// Goes from the file to its content in steps, each of which ends the reading when it fails: the
// file exists, it parses, it is a map, it states the right version. Only then are the keys read,
// as their meaning depends on all of these.
void read_problem_yaml(const std::string& path, const std::string& shown, package_model& model) {
    yaml_findings out{shown, model.findings};
    std::error_code ec;
    // The form with an error code does not throw on a path that cannot be examined; such a path is
    // treated like a missing file.
    if (!std::filesystem::is_regular_file(path, ec)) return out.file_fault(finding_level::refusal, "no such file");
    const auto loaded = load_package_yaml(path, out, finding_level::refusal);
    if (!loaded) return;
    const YAML::Node& root = *loaded;
    if (!root.IsMap()) return out.file_fault(finding_level::refusal, "must be a map of keys");
    // Looked up ahead of all other keys, because a package of another version would otherwise be
    // met with a refusal for each key that this version does not have.
    const YAML::Node version = root["problem_format_version"];
    if (!version) return out.file_fault(finding_level::refusal, "legacy package: no problem_format_version (the legacy version is read by its own rules)");
    if (!version.IsScalar() || version.Scalar() != "2025-09") {
        const std::string said = version.IsScalar() ? version.Scalar() : "not a text";
        return out.refuse(version, said == "legacy" ? "legacy package: problem_format_version legacy (read by its own rules)"
                                                    : "problem_format_version must be 2025-09, not " + said);
    }
    // An exception of the YAML library becomes a refusal at the line it names, counted from 1.
    // Whatever read_root had stored by then stays in the model, so the findings have to be
    // consulted before the model is used.
    try {
        problem_reader{out, model}.read_root(root);
    } catch (const YAML::Exception& e) {
        out.findings.push_back({finding_level::refusal, out.shown + ":" + std::to_string(e.mark.line + 1), e.msg});
    }
}

} // namespace problemset

// submissions/ of any package: each program of each folder, its folder's
// default rule, and every entry of submissions.yaml whose glob takes it.
// Every matching entry applies at once; an entry keyed by a default folder's
// own name edits that folder's rule instead (the keys it gives replace, the
// others stay), as the format says. Some tools replace the whole rule there.
#include "model/package_reader_parts.h"

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace problemset {

namespace {

const std::string yaml_shown = "submissions/submissions.yaml";

// A hidden file with a language's extension was most likely meant to count.
bool looks_like_submission(const std::string& name) {
    // The comparison minds the case, so ".C" and ".c" are separate entries. Only the part after
    // the last dot counts, and a file named just ".py" has no extension for the filesystem
    // library.
    static const std::set<std::string> sources = {".c", ".cc", ".cpp", ".cxx", ".c++", ".C", ".py", ".py2", ".py3",
                                                  ".java", ".kt", ".js", ".rs", ".go", ".sh"};
    return sources.count(fs::path(name).extension().string()) > 0;
}

// Also the set that permitted_on starts from and narrows down, so a verdict missing here could not
// be permitted by a rule.
const std::vector<verdict> all_verdicts = {verdict::AC, verdict::WA, verdict::TLE, verdict::RTE};

// An unset list means all four verdicts.
const std::vector<verdict>& or_all(const std::vector<verdict>& list) { return list.empty() ? all_verdicts : list; }

std::string words_of(const std::vector<verdict>& list) {
    std::string text;
    for (verdict v : list) text += (text.empty() ? "" : ", ") + verdict_word(v);
    return "[" + text + "]";
}

// One rule as an entry (or its test-case glob) states it, with the keys it gives.
struct stated_rule {
    submission_rule rule;
    // Names of the keys the entry wrote. Without them an edit of a folder's rule could not tell a
    // key left out, which keeps the folder's value, from one that happens to equal the default.
    std::set<std::string> given;
};

// One entry of submissions.yaml in parsed form, before it meets a submission. The rule in whole
// holds for every case, while case_rules has one rule for each test-case glob, with its node kept
// for later findings. An empty optional means the entry does not state that key or its value was
// bad.
struct stated_entry {
    yaml_entry at;
    stated_rule whole;
    std::vector<std::pair<yaml_entry, stated_rule>> case_rules;
    std::optional<std::string> language, entrypoint;
    std::optional<bool> model_solution;
};

// Works in two steps whose order matters: list_programs fills model.submissions, then read_yaml
// applies the entries to that list. The member out is bound to submissions.yaml, so findings on
// files and folders go to model.findings directly. It is initialized from model and must stay
// declared after it.
struct rules_reader {
    package_model& model;
    yaml_findings out{yaml_shown, model.findings};

    // Unknown words are reported and skipped, and repeats dropped in silence: [AC, XX, AC] gives
    // one error and the list [AC]. The result is empty when nothing usable was given, and or_all
    // reads an empty permitted list as all four verdicts.
    std::vector<verdict> verdicts(const YAML::Node& node, const std::string& key) {
        std::vector<verdict> list;
        if (!node.IsSequence() || node.size() == 0) {
            out.error(node, key + " must be a non-empty list of AC, WA, TLE, RTE");
            return list;
        }
        for (const auto& item : node) {
            auto v = item.IsScalar() ? parse_verdict(item.Scalar()) : std::nullopt;
            if (!v) out.error(item, key + ": unknown verdict " + (item.IsScalar() ? item.Scalar() : "(not a word)"));
            else if (!contains(list, *v)) list.push_back(*v);
        }
        return list;
    }

    // False for a key that states nothing of a rule.
    bool read_rule_key(const yaml_entry& e, const std::string& context, stated_rule& r) {
        const std::string full = context + "." + e.key;
        if (e.key == "permitted") {
            r.rule.expected.permitted = verdicts(e.value, full);
        } else if (e.key == "required") {
            r.rule.expected.required = verdicts(e.value, full);
        } else if (e.key == "message") {
            if (!e.value.IsScalar() || e.value.Scalar().empty()) out.error(e.value, full + " must be a non-empty text");
            else r.rule.expected.message = e.value.Scalar();
        } else if (e.key == "use_for_time_limit") {
            // Compared as written text, not as a YAML boolean, so "False" or "no" is an error. A
            // list or map becomes the empty text and fails the same test.
            const std::string use = e.value.IsScalar() ? e.value.Scalar() : "";
            if (use != "false" && use != "lower" && use != "upper") out.error(e.value, full + " must be false, lower or upper");
            else r.rule.time_limit_use = use;
        } else if (e.key == "score") {
            // Recognized only to give a message of its own in place of "unknown key".
            out.error(e.key_node, full + ": only scoring problems have it, and this is a pass-fail problem");
        } else {
            return false;
        }
        r.given.insert(e.key);
        return true;
    }

    // Each required verdict has to be among the permitted ones, and the first that is not ends the
    // check with one warning. Required [WA] with permitted [AC, TLE] is reported; with permitted
    // unset it passes, since or_all then stands for all four.
    void warn_impossible(const stated_rule& r, const YAML::Node& at, const std::string& context) {
        const expectation& e = r.rule.expected;
        for (verdict v : e.required)
            if (!contains(or_all(e.permitted), v)) {
                out.warn(at, context + ": required " + words_of(e.required) + " is not within permitted " +
                                 words_of(or_all(e.permitted)));
                return;
            }
    }

    // An empty text is an error here, unlike in problem.yaml, because set_once takes an empty
    // field to mean that no entry has set it yet.
    std::optional<std::string> text(const YAML::Node& node, const std::string& key) {
        if (node.IsScalar() && !node.Scalar().empty()) return node.Scalar();
        out.error(node, key + " must be a non-empty text");
        return std::nullopt;
    }

    // Sorts the keys by elimination: first those of a rule, then the entry's own, and any other
    // key that holds a map is taken for a test-case glob. The order matters, since a glob is known
    // by nothing but its map; a misspelled key with a map therefore ends up as a glob.
    stated_entry read_entry(const yaml_entry& at) {
        stated_entry s{at, {}, {}, {}, {}, {}};
        s.whole.rule.source = yaml_shown + " " + at.key;
        if (!at.value.IsMap()) {
            out.error(at.value, at.key + " must map keys of an expectation (permitted, required, message, ...)");
            // The entry comes back with nothing stated, and apply can still warn when its glob
            // matches no submission.
            return s;
        }
        for (const auto& e : map_entries(at.value, out, finding_level::error)) {
            if (read_rule_key(e, at.key, s.whole)) continue;
            if (e.key == "language") {
                s.language = text(e.value, at.key + ".language");
            } else if (e.key == "entrypoint") {
                s.entrypoint = text(e.value, at.key + ".entrypoint");
            } else if (e.key == "authors") {
                // The persons are only checked, not kept in the entry.
                read_persons(e.value, at.key + ".authors", true, out, finding_level::error);
            } else if (e.key == "model_solution") {
                s.model_solution = yaml_bool(e.value);
                if (!s.model_solution) out.error(e.value, at.key + ".model_solution must be true or false");
            } else if (e.value.IsMap()) {
                // A test-case glob: a rule on the cases it takes only.
                stated_rule r;
                // The source names both globs, so that a finding or report can point to the one
                // rule among several that apply to a submission.
                r.rule.source = yaml_shown + " " + at.key + " " + e.key;
                r.rule.case_glob = e.key;
                for (const auto& inner : map_entries(e.value, out, finding_level::error))
                    if (!read_rule_key(inner, at.key + " " + e.key, r))
                        out.error(inner.key_node, at.key + " " + e.key + ": unknown key " + inner.key +
                                                      " (a test-case glob takes permitted, required, message, use_for_time_limit)");
                warn_impossible(r, e.key_node, at.key + " " + e.key);
                s.case_rules.emplace_back(e, r);
            } else {
                out.error(e.key_node, at.key + ": unknown key " + e.key);
            }
        }
        return s;
    }

    // Fills model.submissions with one entry for each program in each folder, and gives those in a
    // default folder that folder's rule as their first. apply relies on this place when an entry
    // edits the folder.
    void list_programs() {
        const fs::path dir = fs::path(model.folder) / "submissions";
        for (const auto& folder : present_entries(dir, "submissions", looks_like_submission, model.findings)) {
            const std::string name = folder.path().filename().string();
            if (!folder.is_directory()) {
                // Of the plain files directly in submissions/, only submissions.yaml belongs
                // there; the others get a warning and are passed over.
                if (name != "submissions.yaml")
                    model.findings.push_back({finding_level::warning, "submissions/" + name,
                                              "ignored: a submission lies in a folder of submissions/"});
                continue;
            }
            // Declared inside the loop, so names have to differ within one folder only. A second
            // program of the same name is reported and still added to the list.
            std::set<std::string> names;
            for (const auto& entry : present_entries(folder.path(), "submissions/" + name, looks_like_submission, model.findings)) {
                package_submission_entry s;
                s.program = package_program_at(entry, "submissions/" + name);
                s.path = name + "/" + entry.path().filename().string();
                if (!names.insert(s.program.name).second)
                    model.findings.push_back({finding_level::error, s.program.shown,
                                              "a second submission named " + s.program.name + " in submissions/" + name});
                submission_rule rule;
                // A folder without a default gives its submissions no rule here. Unless an entry
                // of submissions.yaml adds one, check_coverage reports them as not covered.
                if (folder_default(name, rule.expected)) {
                    rule.source = "folder " + name;
                    s.rules.push_back(rule);
                }
                model.submissions.push_back(std::move(s));
            }
        }
        // Directory listings come in no fixed order; sorting by path makes the order of
        // submissions, and of the findings that follow it, the same on each run.
        std::sort(model.submissions.begin(), model.submissions.end(),
                  [](const auto& a, const auto& b) { return a.path < b.path; });
    }

    // Sets a text every matching entry may give, once.
    void set_once(std::string& field, const std::optional<std::string>& given, const package_submission_entry& s,
                  const stated_entry& e, const char* what) {
        // The first entry to give the text wins. A later one with the same text is silent, and one
        // with another text is an error that leaves the first in place.
        if (!given) return;
        if (!field.empty() && field != *given)
            out.error(e.at.key_node, e.at.key + " gives " + s.path + " the " + what + " " + *given + ", another entry " + field);
        else field = *given;
    }

    // Lays one entry over each submission its glob takes. The rule of an ordinary entry is added
    // beside those already there, while an entry named like a default folder changes the folder's
    // rule in place. Entries are applied one after another, so each sees what the earlier ones
    // left.
    void apply(const stated_entry& e) {
        // Only the answer whether the key names a default folder is used; the rule filled in here
        // is thrown away, since each submission carries its own copy.
        expectation folder_rule;
        const bool edits_folder = folder_default(e.at.key, folder_rule);
        // Keeps one edited rule for the check after the loop. One is enough, as the same keys are
        // replaced for each submission of the folder.
        std::optional<submission_rule> edited;
        bool matched = false;
        for (auto& s : model.submissions) {
            if (!format_path_match(e.at.key, s.path)) continue;
            matched = true;
            set_once(s.language, e.language, s, e, "language");
            set_once(s.entrypoint, e.entrypoint, s, e, "entrypoint");
            // Here the last matching entry wins, in contrast to the language and the entry point.
            if (e.model_solution) s.model_solution = *e.model_solution;
            if (edits_folder) {
                // The key is the folder's own name, so it takes only the
                // folder's submissions, whose first rule is the folder's.
                submission_rule& rule = s.rules.front();
                const auto& given = e.whole.given;
                const auto& stated = e.whole.rule;
                // Decided by the keys given, not by the values: an entry that states only a
                // message leaves the folder's permitted and required lists as they were.
                if (given.count("permitted")) rule.expected.permitted = stated.expected.permitted;
                if (given.count("required")) rule.expected.required = stated.expected.required;
                if (given.count("message")) rule.expected.message = stated.expected.message;
                if (given.count("use_for_time_limit")) rule.time_limit_use = stated.time_limit_use;
                if (!given.empty()) rule.source = "folder " + e.at.key + " as " + yaml_shown + " edits it";
                edited = rule;
            } else if (!e.whole.given.empty()) {
                // An entry that gives only a language or an entry point adds no rule, so it does
                // not make a submission count as covered.
                s.rules.push_back(e.whole.rule);
            }
            // Appended for folder edits as well, and always behind the existing rules, so the
            // folder's rule stays at the front for a later edit.
            for (const auto& [at, r] : e.case_rules) s.rules.push_back(r.rule);
        }
        if (!matched) out.warn(e.at.key_node, e.at.key + " matches no submission");
        // The merged rule is checked, because the clash may lie between the two halves. If a
        // folder permits only AC and the entry gives just required [WA], the entry alone looks
        // fine, as its unset permitted means all four.
        if (edited) warn_impossible({*edited, {}}, e.at.key_node, e.at.key + " (with the folder's default rule)");
        else warn_impossible(e.whole, e.at.key_node, e.at.key);
        // Known only when the data was read first.
        if (model.cases.empty()) return;
        for (const auto& [at, r] : e.case_rules) {
            const std::string& glob = r.rule.case_glob;
            if (std::none_of(model.cases.begin(), model.cases.end(),
                             [&glob](const package_case& c) { return format_path_match(glob, c.name); }))
                out.warn(at.key_node, e.at.key + " " + glob + " matches no test case");
        }
    }

    // The file is optional: without it, or when it is empty and parses to null, the folder
    // defaults stand alone.
    void read_yaml() {
        const fs::path path = fs::path(model.folder) / "submissions/submissions.yaml";
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) return;
        const auto root = load_package_yaml(path.string(), out, finding_level::error);
        if (!root || root->IsNull()) return;
        if (!root->IsMap()) return out.error(*root, "must map submission globs to expectations");
        // Each entry is applied before the next is read, so the order of the entries settles which
        // language is kept and which model_solution prevails.
        for (const auto& at : map_entries(*root, out, finding_level::error)) apply(read_entry(at));
    }
};

// The verdicts all of a submission's rules on CASE_NAME permit ("" for a
// rule on every case, when the cases are not known).
std::vector<verdict> permitted_on(const package_submission_entry& s, const std::string& case_name) {
    // Starts from all four verdicts and strikes out what each rule in force does not permit: [AC,
    // TLE] and [TLE, RTE] leave [TLE]. A rule with permitted unset strikes nothing. An empty
    // result means that no outcome could satisfy all the rules.
    std::vector<verdict> common = all_verdicts;
    for (const auto& rule : s.rules) {
        // With no case name only the rules without a glob are weighed, since it cannot be told
        // which cases a glob would take.
        if (!rule.case_glob.empty() && (case_name.empty() || !format_path_match(rule.case_glob, case_name))) continue;
        std::erase_if(common, [&](verdict v) { return !contains(or_all(rule.expected.permitted), v); });
    }
    return common;
}

// Looks at the finished rules, so it has to run after the entries of submissions.yaml have been
// applied.
void check_coverage(package_model& model) {
    bool accepted = false;
    for (const auto& s : model.submissions) {
        // True when the path begins with the folder name and its slash; a folder "accepted_old"
        // does not count.
        accepted = accepted || s.path.rfind("accepted/", 0) == 0;
        const std::string where = "submissions/" + s.path;
        if (s.rules.empty()) {
            model.findings.push_back({finding_level::warning, where,
                                      "not covered: no default folder and no submissions.yaml entry, so nothing is expected of it"});
            continue;
        }
        std::vector<std::string> cases;
        for (const auto& c : model.cases) cases.push_back(c.name);
        // The single empty name makes the loop below run once even when no cases are known, and
        // permitted_on then compares the rules for every case.
        if (cases.empty()) cases.push_back("");
        for (const auto& name : cases)
            if (permitted_on(s, name).empty()) {
                model.findings.push_back({finding_level::warning, where,
                                          "its rules permit no verdict in common" + (name.empty() ? "" : " on " + name) +
                                              ": no run can meet them all"});
                // One finding for a submission is enough, even if its rules clash on many cases.
                break;
            }
    }
    if (!accepted) model.findings.push_back({finding_level::error, "submissions/accepted", "no accepted submission: the format requires one"});
}

} // namespace

// The steps build on each other: the programs are listed with their folder rules, the entries are
// laid over them, the rule to show is picked, and the coverage is checked last. Test cases, if
// they are to be used, must be in the model beforehand.
void read_package_submission_rules(package_model& model) {
    std::error_code ec;
    if (!fs::is_directory(fs::path(model.folder) / "submissions", ec)) {
        model.findings.push_back({finding_level::error, "submissions",
                                  "no such folder (at least one accepted submission is needed)"});
        // Leaves before check_coverage, which would add a second error about the missing accepted
        // submission.
        return;
    }
    rules_reader reader{model};
    reader.list_programs();
    reader.read_yaml();
    for (auto& s : model.submissions) {
        // Takes the first rule that holds for every case. For a default folder that is its own
        // rule with the edits already in it; elsewhere it is the first entry that stated one. With
        // test-case rules alone, shown is left as it was.
        const auto whole = std::find_if(s.rules.begin(), s.rules.end(), [](const auto& r) { return r.case_glob.empty(); });
        if (whole != s.rules.end()) s.shown = whole->expected;
    }
    check_coverage(model);
}

} // namespace problemset

// data/ of any package: the test cases of each kind with their files, the
// test groups of data/secret, and what each case is run with once every
// test_group.yaml above it and its own NAME.yaml are read.
#include "model/package_reader_parts.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace problemset {

namespace {

// The files a test case may have, by extension (a NAME.files folder besides).
const std::vector<std::string> case_extensions = {".in", ".ans", ".out", ".in.statement", ".ans.statement",
                                                  ".in.download", ".ans.download", ".interaction", ".yaml",
                                                  ".png", ".jpg", ".jpeg", ".svg"};

// The text must be strictly longer than the ending, so a file named just ".in" does not match and
// the base name left after cutting off a match is never empty.
bool ends_with(const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The longest of case_extensions that NAME ends with; "" for none.
std::string case_extension(const std::string& name) {
    // For "1.in.statement" this gives ".in.statement", which leaves the base name "1". The size
    // test makes the result independent of the order of case_extensions.
    std::string found;
    for (const auto& e : case_extensions)
        if (ends_with(name, e) && e.size() > found.size()) found = e;
    return found;
}

bool looks_like_case_file(const std::string& name) { return !case_extension(name).empty() || ends_with(name, ".files"); }

// The files found for one base name of a folder.
struct case_parts {
    std::set<std::string> extensions;
    bool files_folder = false;
};

// Collects the cases and groups under data/ into the model. read_kind starts read_folder on one
// kind's folder; read_folder calls itself for subfolders and add_case for each base name that has
// an .in; add_case settles the case's settings and has check_case_files look at its files before
// storing it. Problems become findings and reading goes on, so one run can report several. The
// model is held by reference and must outlive the reader.
struct data_reader {
    package_model& model;
    fs::path data;

    void finding_at(finding_level level, const std::string& where, const std::string& what) {
        add_finding(model, level, where, what);
    }

    // One folder of test data (a kind's folder, a group or a plain
    // subfolder): its cases, then its subfolders. LAYERS are the settings
    // of the folders above it.
    void read_folder(const fs::path& dir, const std::string& rel, const std::string& kind, const std::string& group,
                     std::vector<settings_layer> layers) {
        // REL is the path below data/, such as "secret/1-small"; it serves for messages and as the
        // front of case names. The whole listing is gone through before a case is added, because
        // test_group.yaml may come after the cases it applies to.
        const std::string shown = "data/" + rel;
        // One entry per base name: 1.in, 1.ans and a folder 1.files all meet under "1".
        std::map<std::string, case_parts> bases;
        std::vector<fs::path> folders;
        for (const auto& entry : present_entries(dir, shown, looks_like_case_file, model.findings)) {
            const std::string name = entry.path().filename().string();
            const std::string where = shown + "/" + name;
            // test_group.yaml and testdata.yaml are tested before case_extension, since ".yaml" is
            // a case extension and would turn them into files of cases named test_group and
            // testdata.
            if (name == "test_group.yaml") {
                // LAYERS is this call's own copy, so the new layer reaches this folder and its
                // subfolders but not its siblings.
                layers.push_back(read_settings_file(entry.path().string(), where, false, model.constants, model.findings));
            } else if (name == "testdata.yaml") {
                finding_at(finding_level::error, where, "renamed test_group.yaml in the 2025-09 version: not read");
            } else if (entry.is_directory() && ends_with(name, ".files")) {
                // Cuts off the six characters of ".files": "1.files" gives "1". A plain file with
                // that ending falls through to the warning below.
                bases[name.substr(0, name.size() - 6)].files_folder = true;
            } else if (entry.is_directory()) {
                folders.push_back(entry.path());
            } else if (std::string extension = case_extension(name); !extension.empty()) {
                bases[name.substr(0, name.size() - extension.size())].extensions.insert(extension);
            } else {
                finding_at(finding_level::warning, where, "not a file of the format's test data: ignored");
            }
        }
        // Groups exist only directly under data/secret. Deeper down REL is no longer "secret", so
        // a test_group.yaml there just adds a layer and its cases stay in the enclosing group. One
        // folder with the file is enough to make this true.
        const bool holds_groups = rel == "secret" && std::any_of(folders.begin(), folders.end(), [](const fs::path& f) {
            std::error_code ec;
            return fs::is_regular_file(f / "test_group.yaml", ec);
        });
        for (const auto& [base, parts] : bases) {
            // Without an .in there is no case: each stray file gets its own finding, and the base
            // name does not count towards the cases a group or data/secret must hold.
            if (!parts.extensions.count(".in")) {
                for (const auto& e : parts.extensions)
                    finding_at(finding_level::error, shown + "/" + base + e, "no " + base + ".in beside it: a case's files need its .in");
                if (parts.files_folder) finding_at(finding_level::error, shown + "/" + base + ".files", "no " + base + ".in beside it");
                continue;
            }
            if (holds_groups)
                finding_at(finding_level::error, shown + "/" + base + ".in",
                           "data/secret has test groups, so its cases lie in them, not in data/secret itself");
            add_case(dir, rel, kind, group, base, parts, layers);
        }
        for (const auto& folder : folders) {
            const std::string name = folder.filename().string();
            const std::string sub = rel + "/" + name;
            // A folder 1 beside 1.in would make "secret/1" stand for both a case and a folder. The
            // count comes first because at() throws for an absent key.
            if (bases.count(name) && bases.at(name).extensions.count(".in"))
                finding_at(finding_level::error, "data/" + sub, "a folder may not share its name with the test case " + name);
            std::error_code ec;
            const bool is_group = holds_groups && fs::is_regular_file(folder / "test_group.yaml", ec);
            if (holds_groups && !is_group)
                finding_at(finding_level::error, "data/" + sub,
                           "not a test group (no test_group.yaml), though other folders of data/secret are: once one is, every one is");
            // A plain subfolder passes its parent's group on. One just reported as not being a
            // group is read this way too, so its cases still reach the model.
            if (!is_group) {
                read_folder(folder, sub, kind, group, layers);
                continue;
            }
            model.groups.push_back(sub);
            const size_t before = model.cases.size();
            read_folder(folder, sub, kind, sub, layers);
            if (model.cases.size() == before) finding_at(finding_level::error, "data/" + sub, "a test group holds at least one test case");
        }
    }

    // Builds one case from its base name: "secret" and "05-x" give the name "secret/05-x".
    // Settings are applied from the outermost folder inwards, and the case's own NAME.yaml comes
    // last.
    void add_case(const fs::path& dir, const std::string& rel, const std::string& kind, const std::string& group,
                  const std::string& base, const case_parts& parts, const std::vector<settings_layer>& layers) {
        package_case c;
        c.name = rel + "/" + base;
        c.kind = kind;
        c.group = group;
        c.base = (dir / base).string();
        const auto& has = parts.extensions;
        c.has_ans = has.count(".ans") > 0;
        c.has_out = has.count(".out") > 0;
        c.has_interaction = has.count(".interaction") > 0;
        c.has_files = parts.files_folder;
        // A starting value only: it is set ahead of the layers so that it cannot overwrite what
        // they set.
        c.settings.full_feedback = kind == "sample";
        for (const auto& layer : layers) apply_settings(c.settings, layer);
        if (has.count(".yaml"))
            apply_settings(c.settings, read_settings_file(c.base + ".yaml", "data/" + c.name + ".yaml", true, model.constants, model.findings));
        check_case_files(c, has);
        model.cases.push_back(std::move(c));
    }

    // Reports which of the case's files are missing, superfluous or contradictory; add_case stores
    // the case whatever is found here.
    void check_case_files(const package_case& c, const std::set<std::string>& has) {
        const std::string shown = "data/" + c.name;
        auto error = [&](const std::string& what) { finding_at(finding_level::error, shown, what); };
        // The suffix has 11 characters, and the size test keeps the subtraction from wrapping
        // below zero. The NAME.yaml of such a case would be the folder's own test_group.yaml.
        if (c.name.size() >= 11 && c.name.compare(c.name.size() - 11, 11, "/test_group") == 0)
            error("a test case may not be named test_group");
        if (c.kind == "invalid_input") {
            for (const auto& e : has)
                if (e != ".in" && e != ".yaml")
                    finding_at(finding_level::warning, shown + e, "ignored: an invalid input case is its .in alone");
            return;
        }
        if (!c.has_ans) finding_at(finding_level::error, shown + ".ans", "missing: every test case but an invalid input has its .ans");
        const bool output_case = c.kind == "valid_output" || c.kind == "invalid_output";
        if (output_case && !c.has_out) finding_at(finding_level::error, shown + ".out", "missing: the output this case judges");
        if (c.has_interaction && !model.interactive && !model.multi_pass)
            error("an .interaction belongs to an interactive or multi-pass problem only");
        // How many of the listed extensions the case has: more than 1 means a conflict, more than
        // 0 means at least one is there.
        auto count = [&](std::initializer_list<const char*> list) {
            return std::count_if(list.begin(), list.end(), [&](const char* e) { return has.count(e) > 0; });
        };
        if (count({".in.statement", ".interaction"}) > 1) error("has both .in.statement and .interaction: at most one");
        if (count({".out", ".ans.statement", ".interaction"}) > 1) error("has more than one of .out, .ans.statement, .interaction");
        if (count({".out", ".ans.download"}) > 1) error("has both .out and .ans.download: at most one");
        // What is shown instead of a file must be what is downloaded instead
        // of it too, and back: .out stands for both at once.
        const bool input_shown = count({".in.statement", ".interaction"}) > 0;
        // Unequal means one without the other: .in.statement without .in.download is true against
        // false, and input_shown then picks the message. An .interaction counts both as a shown
        // input and as a shown answer, so it needs .in.download and .ans.download.
        if (input_shown != (has.count(".in.download") > 0))
            error(input_shown ? "shows another input (.in.statement or .interaction) but has no .in.download"
                              : "has an .in.download but shows no other input (.in.statement or .interaction)");
        const bool answer_shown = count({".ans.statement", ".interaction"}) > 0;
        // A case with .out and .ans.download but neither .ans.statement nor .interaction gets two
        // findings: the conflict above and this one, as .out does not count as a shown answer
        // here.
        if (answer_shown != (has.count(".ans.download") > 0))
            error(answer_shown ? "shows another answer (.ans.statement or .interaction) but has no .ans.download"
                               : "has an .ans.download but shows no other answer (.ans.statement or .interaction)");
        if (count({".png", ".jpg", ".jpeg", ".svg"}) > 1) error("has more than one illustration (.png, .jpg, .jpeg, .svg)");
        if (c.has_interaction) check_interaction(c);
    }

    // Each line of an interaction log is one message: '<' from the judge,
    // '>' from the submission; "---" stands between the passes of a multi-pass case.
    void check_interaction(const package_case& c) {
        // Reading stops at the first offending line, so one log yields at most one finding. An
        // empty line offends too.
        const std::string shown = "data/" + c.name + ".interaction";
        std::ifstream in(c.base + ".interaction", std::ios::binary);
        size_t number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (!line.empty() && (line[0] == '<' || line[0] == '>')) continue;
            if (line == "---" && model.multi_pass) continue;
            finding_at(finding_level::error, shown + ":" + std::to_string(number),
                       model.multi_pass ? "a line starts with < or >, or is --- between passes"
                                        : "a line starts with < or > (--- stands between passes of multi-pass problems only)");
            return;
        }
    }

    // Only data/secret is required; the other kinds may be absent without a finding.
    void read_kind(const std::string& kind) {
        const fs::path dir = data / kind;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) {
            if (kind == "secret") finding_at(finding_level::error, "data/secret", "no such folder: the format requires it, with at least one test case");
            return;
        }
        if (model.interactive && (kind == "valid_output" || kind == "invalid_output"))
            finding_at(finding_level::error, "data/" + kind, "an interactive problem has no output cases");
        const size_t before = model.cases.size();
        read_folder(dir, kind, kind, "", {});
        // Sorts only the cases this kind added, so the kinds stay in the order they are read.
        // Names compare as text: "secret/10" comes before "secret/2".
        std::sort(model.cases.begin() + static_cast<std::ptrdiff_t>(before), model.cases.end(),
                  [](const package_case& a, const package_case& b) { return a.name < b.name; });
        if (kind == "secret" && model.cases.size() == before) finding_at(finding_level::error, "data/secret", "holds no test case");
    }
};

} // namespace

// Fills model.cases and model.groups. It relies on the model's folder, constants, interactive and
// multi_pass, so these must be set before the call.
void read_package_data(package_model& model) {
    data_reader reader{model, fs::path(model.folder) / "data"};
    std::error_code ec;
    if (!fs::is_directory(reader.data, ec)) {
        reader.finding_at(finding_level::error, "data", "no such folder: the format requires data/secret with at least one test case");
        return;
    }
    static const std::set<std::string> kinds = {"sample", "secret", "invalid_input", "valid_output", "invalid_output"};
    for (const auto& entry : present_entries(reader.data, "data", nullptr, model.findings)) {
        const std::string name = entry.path().filename().string();
        if (kinds.count(name)) continue;
        // Where the format names no settings file: some systems read one
        // here for every case, others do not, so a package gets the same
        // runs everywhere only without it.
        if (name == "test_group.yaml")
            reader.finding_at(finding_level::warning, "data/test_group.yaml",
                              "not read: test_group.yaml belongs in data/sample, data/secret (and its groups), "
                              "data/invalid_input, data/valid_output or data/invalid_output, and systems differ on this one");
        else
            reader.finding_at(finding_level::warning, "data/" + name, "not a folder of the format's test data: ignored");
    }
    // The kinds are read by name in this fixed order, not as the listing above gives them, so
    // sample cases come first in model.cases and secret ones next.
    for (const char* kind : {"sample", "secret", "invalid_input", "valid_output", "invalid_output"}) reader.read_kind(kind);
    std::sort(model.groups.begin(), model.groups.end());
}

} // namespace problemset

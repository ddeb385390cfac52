// Reading a problem folder before anything runs: every file, every name and
// every program it mentions must be right, or the check stops here.
#include "model/files.h"
#include "model/package_reader.h"
#include "model/problem_spec.h"
#include "model/text_lines.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace problemset {

[[noreturn]] void fail(const std::string& shown, int line, const std::string& what) {
    throw input_error{shown + (line > 0 ? ":" + std::to_string(line) : "") + ": " + what};
}

namespace {

// The files of data/<kind>/: NAME.in, with the extensions allowed beside it.
std::vector<std::string> read_cases(const fs::path& dir, const std::string& shown, bool answers_needed,
                                    const std::set<std::string>& allowed_extra) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return names;
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.insert(entry.path().filename().string());
    for (const auto& file : files) {
        if (file.size() > 3 && file.compare(file.size() - 3, 3, ".in") == 0) {
            std::string name = file.substr(0, file.size() - 3);
            if (!valid_case_name(name))
                fail(shown + "/" + file, 0, "test case names are a-z 0-9 _ . - and start with a letter or digit");
            if (answers_needed && !files.count(name + ".ans")) fail(shown + "/" + file, 0, "no " + name + ".ans beside it");
            names.push_back(name);
        }
    }
    for (const auto& file : files) {
        if (file.size() > 3 && file.compare(file.size() - 3, 3, ".in") == 0) continue;
        if (file == "test_group.yaml") continue; // the folder's, read by the caller
        bool matched = false;
        for (const auto& name : names)
            for (const auto& extension : allowed_extra) matched = matched || file == name + extension;
        if (!matched) fail(shown + "/" + file, 0, "unexpected file (a test case is NAME.in with its companions)");
    }
    return names;
}

// A problem folder is read by the reader of every package, too: what that
// reader finds wrong in it stops the check as any fault of the folder does,
// and the arguments each case runs with (its test_group.yaml and NAME.yaml,
// inherited key by key) come from it. What only our folders have, and a
// package has otherwise, is passed over: the submissions named in
// submissions.yaml and the validators, all built into the bin folder (where
// they were found above) instead of read from their own folders, the files of the build and of the generators, and the interactive
// problem's empty answers, which the check writes. The statement is
// `problemset statement`'s to prove (and the package's, which needs one).
void read_as_a_package(const fs::path& folder, const std::string& shown, problem_spec& spec) {
    const package_model model = read_package(folder.string());
    for (const finding& f : model.findings) {
        if (f.level == finding_level::warning) continue;
        const bool ours_otherwise = f.where == "submissions" || f.where.rfind("statement", 0) == 0 ||
                                    f.where.rfind("input_validators", 0) == 0 || f.where.rfind("output_validator", 0) == 0 ||
                                    (spec.interactive && f.where.rfind("data/secret/", 0) == 0 &&
                                     f.what.find("has its .ans") != std::string::npos) ||
                                    (!spec.generated.empty() && f.where == "data/secret");
        if (!ours_otherwise) throw input_error{shown + "/" + finding_text(f)};
    }
    for (const package_case& c : model.cases) {
        case_arguments& args = spec.case_args[c.name];
        args.args = c.settings.args;
        args.output_validator_args = c.settings.output_validator_args;
        if (c.has_files) args.files = c.base + ".files";
    }
}

} // namespace

void load_tests_txt(const std::string& text, const std::string& shown, problem_spec& spec) {
    std::istringstream in(text);
    std::set<std::string> hand(spec.secret_cases.begin(), spec.secret_cases.end());
    std::set<std::string> seen;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        test_declaration decl;
        decl.line = number;
        size_t hash = line.find('#');
        if (hash != std::string::npos) {
            decl.description = trimmed(std::string_view(line).substr(hash + 1));
            line = line.substr(0, hash);
        }
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        if (tokens.empty()) continue;
        if (tokens.size() < 2) fail(shown, number, "expected NAME PROGRAM ARG..., found only '" + tokens[0] + "'");
        decl.name = tokens[0];
        decl.program = tokens[1];
        decl.args.assign(tokens.begin() + 2, tokens.end());
        if (!valid_case_name(decl.name))
            fail(shown, number, "bad test case name '" + decl.name + "' (a-z 0-9 _ . -, starting with a letter or digit)");
        if (hand.count(decl.name)) fail(shown, number, decl.name + " is also a hand-written secret test case");
        if (!seen.insert(decl.name).second) fail(shown, number, decl.name + " is declared twice");
        spec.generated.push_back(std::move(decl));
    }
}

problem_spec load_problem(const std::string& problems_dir, const std::string& slug, const std::string& bin_dir) {
    problem_spec spec;
    spec.slug = slug;
    fs::path folder = fs::path(problems_dir) / slug;
    spec.folder = folder.string();
    std::string shown = shown_path(folder.string());
    std::error_code ec;
    if (!fs::is_regular_file(folder / "problem.yaml", ec)) fail(shown + "/problem.yaml", 0, "no such file");
    load_problem_yaml((folder / "problem.yaml").string(), shown + "/problem.yaml", spec);
    spec.has_output_validator = fs::is_directory(folder / "output_validator", ec);
    if (spec.interactive && !spec.has_output_validator)
        fail(shown + "/output_validator", 0, "an interactive problem needs its output validator");

    spec.sample_cases = read_cases(folder / "data/sample", shown + "/data/sample", true,
                                   {".ans", ".yaml", ".interaction", ".in.download", ".ans.download"});
    // A batch problem's hand-written secret cases carry the answer a person
    // wrote or read: the main solver is judged against it, not trusted to make it.
    spec.secret_cases = read_cases(folder / "data/secret", shown + "/data/secret", !spec.interactive,
                                   spec.interactive ? std::set<std::string>{".yaml"} : std::set<std::string>{".ans", ".yaml"});
    spec.invalid_inputs = read_cases(folder / "data/invalid_input", shown + "/data/invalid_input", false, {".yaml"});
    // A description file that does not parse would only be found by a
    // contest system's importer; it is found here, before anything runs.
    for (const auto& [kind, names] : {std::pair{"sample", &spec.sample_cases}, std::pair{"secret", &spec.secret_cases},
                                      std::pair{"invalid_input", &spec.invalid_inputs}}) {
        for (const auto& name : *names) {
            std::string relative = std::string("data/") + kind + "/" + name + ".yaml";
            if (fs::is_regular_file(folder / relative, ec)) load_case_yaml((folder / relative).string(), shown + "/" + relative);
        }
    }

    for (const char* kind : {"sample", "secret"}) {
        std::string relative = std::string("data/") + kind + "/test_group.yaml";
        if (fs::is_regular_file(folder / relative, ec))
            load_test_group_yaml((folder / relative).string(), shown + "/" + relative, spec.output_validator_args[kind]);
    }

    std::string bin = bin_dir;
    auto need_program = [&](const std::string& program, const std::string& file, int line) {
        if (program.find('/') != std::string::npos || !executable(bin + "/" + program))
            fail(file, line, "unknown program " + program + " (no executable " + bin + "/" + program + ")");
    };

    fs::path tests = folder / "tests.txt";
    if (fs::exists(tests, ec)) {
        std::ifstream in(tests, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        load_tests_txt(all.str(), shown + "/tests.txt", spec);
        for (const auto& decl : spec.generated) need_program(decl.program, shown + "/tests.txt", decl.line);
    }
    if (spec.secret_cases.empty() && spec.generated.empty())
        fail(shown + "/data/secret", 0, "no secret test case (neither hand-written nor in tests.txt)");

    if (!fs::is_regular_file(folder / "submissions.yaml", ec)) fail(shown + "/submissions.yaml", 0, "no such file");
    load_submissions_yaml((folder / "submissions.yaml").string(), shown + "/submissions.yaml", spec);
    for (size_t i = 0; i < spec.submissions.size(); ++i) {
        const auto& sub = spec.submissions[i];
        need_program(sub.program, shown + "/submissions.yaml", sub.line);
        if (spec.main_solver < 0 && sub.expected.permitted == std::vector<verdict>{verdict::AC} &&
            sub.expected.required.empty())
            spec.main_solver = static_cast<int>(i);
    }
    // An interactive problem's answers are empty; a batch one's are the main solver's.
    if (spec.main_solver < 0 && !spec.interactive)
        fail(shown + "/submissions.yaml", 0, "no main solver (a submission whose expectation is exactly permitted: [AC])");

    fs::path pins = folder / pinned_answers_file;
    if (!spec.interactive && fs::exists(pins, ec)) {
        std::ifstream in(pins, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        spec.pins = parse_pinned_answers(all.str(), shown + "/" + pinned_answers_file);
    }

    need_program(slug + "_input_validator", shown + "/input_validators", 0);
    if (spec.has_output_validator) need_program(slug + "_output_validator", shown + "/output_validator", 0);
    read_as_a_package(folder, shown, spec);
    return spec;
}

std::vector<std::string> list_problems(const std::string& problems_dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(problems_dir, ec))
        if (entry.is_directory() && fs::is_regular_file(entry.path() / "problem.yaml"))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        if ((a == "hew") != (b == "hew")) return a == "hew";
        return a < b;
    });
    return names;
}

} // namespace problemset

// The languages table and building a program in any language of it. A build
// lands in BUILD_ROOT/<code>-<key>/, the key a hash of what decides the
// folder's content: the program's files and the included ones, byte for
// byte, the language's compile command, the entry point, and the installed
// tools.
// Beside it, under the same name: .lock (held while it is built, by threads
// and other commands alike), .built (written last: the folder is complete)
// and .failed (a compile that failed, with what the compiler said, which a
// second build says again without compiling).
#include "run/languages.h"

#include <cstdio>

#include "model/constants.h"
#include "model/files.h"
#include "model/problem_spec.h"
#include "model/text_lines.h"
#include "run/compile.h"
#include "run/process.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <yaml-cpp/yaml.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace problemset {

namespace {

// ---- the table ----------------------------------------------------------

const std::vector<std::string> placeholders = {"{files}",     "{mainfile}", "{mainclass}", "{Mainclass}",
                                               "{binary}",    "{path}",     "{memlim}"};

int row_line(const YAML::Node& node) { return node.Mark().line + 1; }

std::string table_scalar(const YAML::Node& node, const std::string& shown, const std::string& what) {
    if (!node.IsScalar()) fail(shown, row_line(node), what + " must be a plain value");
    return node.Scalar();
}

std::vector<std::string> table_list(const YAML::Node& node, const std::string& shown, const std::string& what) {
    if (node.IsScalar()) return {node.Scalar()};
    if (!node.IsSequence()) fail(shown, row_line(node), what + " must be a list");
    std::vector<std::string> out;
    for (const auto& item : node) out.push_back(table_scalar(item, shown, "each of " + what));
    return out;
}

bool mentions(const std::vector<std::string>& words, const std::string& placeholder) {
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& w) { return w.find(placeholder) != std::string::npos; });
}

// A command: words split at white space, each placeholder known, {files} a
// word of its own (it stands for several), the first word an absolute path
// or a placeholder of one.
std::vector<std::string> table_command(const YAML::Node& node, const std::string& shown, const std::string& what) {
    std::istringstream in(table_scalar(node, shown, what));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) fail(shown, row_line(node), what + " is empty");
    for (const auto& w : words) {
        for (size_t at = w.find('{'); at != std::string::npos; at = w.find('{', at + 1)) {
            size_t end = w.find('}', at);
            std::string p = end == std::string::npos ? w.substr(at) : w.substr(at, end - at + 1);
            if (std::find(placeholders.begin(), placeholders.end(), p) == placeholders.end())
                fail(shown, row_line(node), what + ": unknown placeholder " + p);
        }
        if (w != "{files}" && w.find("{files}") != std::string::npos)
            fail(shown, row_line(node), what + ": {files} must be a word of its own");
    }
    if (words[0][0] != '/' && words[0][0] != '{')
        fail(shown, row_line(node), what + ": " + words[0] +
                                       " is not an absolute path (a contest system runs the system's own, not "
                                       "whatever PATH finds first)");
    return words;
}

std::string ending_of(const std::string& file_name) {
    std::string name = fs::path(file_name).filename().string();
    size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? "" : name.substr(dot);
}

bool listed(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// ---- a program's files --------------------------------------------------

// The regular files under ROOT, as paths relative to it, in order; names
// starting with '.' count as absent, as the format has it. A link to a file
// counts as the file; links to folders are not followed (one to a folder
// above would never end).
std::vector<std::string> files_under(const fs::path& root) {
    std::vector<std::string> out;
    std::error_code ec;
    auto it = fs::recursive_directory_iterator(root, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().filename().string().front() == '.') {
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(ec)) out.push_back(fs::relative(it->path(), root, ec).string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string stem_of(const std::string& relative) { return fs::path(relative).stem().string(); }

std::string without_ending(const std::string& relative) {
    std::string e = ending_of(relative);
    return relative.substr(0, relative.size() - e.size());
}

std::string capitalised(std::string word) {
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

// The entry point as found before building: a source file (relative), and
// the class or file name without extension that {mainclass} stands for.
// `built` is set when the class can only be looked for once built.
struct entry_point {
    std::string file;
    std::string name;
    bool built = false;
};

// NAME as one of SOURCES: the file itself ("__main__.py"), or the file it
// is the name of without extension ("Main" of Main.java).
std::optional<entry_point> source_entry(const std::string& name, const std::vector<std::string>& sources) {
    for (const auto& s : sources)
        if (s == name) return entry_point{s, stem_of(s)};
    for (const auto& s : sources)
        if (without_ending(s) == name) return entry_point{s, fs::path(name).filename().string()};
    return std::nullopt;
}

// The format's rule, then what contest systems do where it is silent: the
// entry point given; else the language's default, if the program holds it;
// else, for a program of one source file, that file (or the class its name
// gives); else the default class, to be found once built; else the one
// source named main.<ending>. Empty when none is found: commands that need
// one then fail. Only a language whose entry is a class (a file_entrypoint
// in the table: Java, Kotlin) has entries that name no file.
entry_point find_entry(const language& lang, const std::string& given, const std::vector<std::string>& sources,
                       std::string& error) {
    const bool classes = !lang.file_entrypoint.empty();
    if (!given.empty()) {
        if (auto e = source_entry(given, sources)) return *e;
        if (!classes) {
            error = "entry point " + given + ": no such file of the program";
            return {};
        }
        return {sources.size() == 1 ? sources[0] : "", given, true};
    }
    if (!lang.entrypoint.empty())
        if (auto e = source_entry(lang.entrypoint, sources)) return *e;
    if (sources.size() == 1) {
        if (lang.file_entrypoint.empty()) return {sources[0], stem_of(sources[0])};
        std::string stem = stem_of(sources[0]);
        return {sources[0],
                replace_all(replace_all(lang.file_entrypoint, "{mainclass}", stem), "{Mainclass}", capitalised(stem)),
                true};
    }
    if (!lang.entrypoint.empty() && classes) return {"", lang.entrypoint, true};
    std::vector<std::string> mains;
    for (const auto& s : sources)
        if (stem_of(s) == "main") mains.push_back(s);
    if (mains.size() == 1) return {mains[0], stem_of(mains[0])};
    return {};
}

// Whether the built folder holds the class NAME ("Main", "pkg.MainKt"): a
// file the build made (not one of the program's, COPIED) of that path under
// any ending (Main.class).
bool built_class(const fs::path& folder, const std::string& name, const std::map<std::string, std::string>& copied) {
    fs::path want = folder / replace_all(name, ".", "/");
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(want.parent_path(), ec))
        if (entry.path().stem() == want.filename() && entry.is_regular_file(ec) &&
            !copied.count(fs::relative(entry.path(), folder, ec).string()))
            return true;
    return false;
}

// A command's words with the placeholders filled in; {files} becomes one
// word per file.
struct fill_values {
    std::vector<std::string> files;
    std::string mainfile, mainclass, binary, path, memlim;
};

std::vector<std::string> fill_command(const std::vector<std::string>& words, const fill_values& v) {
    std::vector<std::string> out;
    for (const auto& w : words) {
        if (w == "{files}") {
            out.insert(out.end(), v.files.begin(), v.files.end());
            continue;
        }
        std::string filled = w;
        for (const auto& [p, value] : {std::pair<const char*, const std::string&>{"{mainfile}", v.mainfile},
                                       {"{mainclass}", v.mainclass},
                                       {"{Mainclass}", capitalised(v.mainclass)},
                                       {"{binary}", v.binary},
                                       {"{path}", v.path},
                                       {"{memlim}", v.memlim}})
            filled = replace_all(filled, p, value);
        out.push_back(filled);
    }
    return out;
}

// Holds BUILD_ROOT/<name>.lock while a program is built: threads of this
// process and other commands sharing the build root wait for each other.
class build_lock {
public:
    explicit build_lock(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~build_lock() {
        if (fd_ >= 0) ::close(fd_);
    }
    build_lock(const build_lock&) = delete;
    build_lock& operator=(const build_lock&) = delete;

private:
    int fd_;
};

// How a build step failed: "exit status 1", and the first lines it wrote
// (the build folder's path taken out of them, so that they name the
// program's own files).
struct step_failure {
    std::string how;
    std::string said;
    // The failure is the program's for certain (the step ran and failed, or
    // ran out of its time): a second build may say it again without running.
    bool kept = false;
    std::string text(const std::string& head) const {
        return head + " (" + how + ")" + (said.empty() ? "" : ":\n" + said);
    }
};

// Runs one build step (a compile, a build script) with FOLDER as its working
// folder (run_process starts programs where this process is: a shell changes
// to the folder and becomes the step), under the compile CPU cap. What it
// writes goes to OUTPUT.out and OUTPUT.err, beside the folder, and is removed.
std::optional<step_failure> build_step(const std::vector<std::string>& argv, const std::string& folder,
                                       const std::string& output, double cpu_seconds) {
    std::vector<std::string> in_folder = {"/bin/sh", "-c", "cd \"$0\" && exec \"$@\"", folder};
    in_folder.insert(in_folder.end(), argv.begin(), argv.end());
    run_limits limits;
    limits.cpu_seconds = cpu_seconds;
    limits.wall_seconds = 3 * cpu_seconds + 30;
    limits.output_bytes = 1ull << 30;
    process_end end = run_process(in_folder, {"", output + ".out", output + ".err"}, limits);
    std::string said = read_whole(output + ".err").value_or("") + read_whole(output + ".out").value_or("");
    std::error_code ec;
    fs::remove(output + ".out", ec);
    fs::remove(output + ".err", ec);
    if (end.start_error.empty() && end.exited && end.exit_status == 0) return std::nullopt;
    step_failure failure;
    const bool over_time = end.cpu_seconds >= cpu_seconds;
    failure.how = !end.start_error.empty() ? end.start_error
                  : over_time ? "over the compile time limit of " + short_number(cpu_seconds) + " s of CPU"
                              : describe_end(end);
    failure.said = first_lines(replace_all(said, folder + "/", ""), 12);
    failure.kept = end.start_error.empty() && (end.exited || over_time);
    return failure;
}

void remove_quietly(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
}

// Copies the files in, the package's constants put into each file that
// names one, each with its permissions (a script stays executable). Written
// closed on exec: the build scripts among them are run next, while other
// workers start programs.
bool copy_into(const std::map<std::string, std::string>& files, const fs::path& folder,
               const package_constants& constants, std::string& error) {
    std::error_code ec;
    for (const auto& [relative, source] : files) {
        fs::path target = folder / relative;
        fs::create_directories(target.parent_path(), ec);
        auto bytes = read_whole(source);
        if (!bytes || !write_closed_on_exec(target.string(), with_constants(*bytes, constants), source)) {
            error = "cannot copy " + relative + " into the build folder: " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

// What both kinds of build share: the folder under its key, built once.
// BUILD builds into the empty folder and says why it failed ("" when it did
// not), setting `cached` for a failure that is kept.
template <typename Build>
std::string build_once(const std::string& build_root, const std::string& name, Build build) {
    std::error_code ec;
    fs::create_directories(build_root, ec);
    const std::string folder = build_root + "/" + name;
    build_lock lock(folder + ".lock");
    if (fs::exists(folder + ".built", ec) && fs::is_directory(folder, ec)) return "";
    if (auto failed = read_whole(folder + ".failed")) return *failed;
    remove_quietly(folder); // what an interrupted build left
    fs::create_directories(folder, ec);
    bool cached = false;
    std::string error = build(folder, cached);
    if (error.empty()) {
        write_atomic(folder + ".built", "");
    } else {
        remove_quietly(folder);
        if (cached) write_atomic(folder + ".failed", error);
    }
    return error;
}

// Part of every key: raised when the way a build folder is made changes, so
// that folders made the old way (and failures kept from then) are not taken
// for the new. 2: the files are written closed on exec (before, a script
// copied while a keeper started could fail to run, and that failure was kept).
constexpr const char* build_layout = "layout 2\n";

std::string identities(const std::vector<std::string>& needs) {
    std::string key;
    for (const auto& n : needs) key += compiler_identity(n) + "\n";
    return key;
}

// The files as part of a key: each one's path, bytes and whether it may be
// executed (a build script that may not is a fault of its own).
std::string files_key(const std::map<std::string, std::string>& files) {
    std::string key;
    for (const auto& [relative, source] : files) {
        auto bytes = read_whole(source);
        key += relative + "\n" + (bytes ? hash_hex(*bytes) + "-" + std::to_string(bytes->size()) : "unreadable") +
               (executable(source) ? " x" : "") + "\n";
    }
    return key;
}

// The constants as part of a key (nothing without any).
std::string constants_key(const package_constants& constants) {
    std::string key;
    for (const auto& [name, value] : constants) key += "constant " + name + "=" + hash_hex(value) + "\n";
    return key;
}

// A validator's folder with a `build` and/or `run` script.
built_program build_scripts(const program_request& request, const std::map<std::string, std::string>& files,
                            const std::string& build_root) {
    built_program out;
    const std::string name = "scripts-" + hash_hex(build_layout + std::string("scripts\n") + files_key(files) +
                                                   constants_key(request.constants));
    const std::string folder = build_root + "/" + name;
    std::string error = build_once(build_root, name, [&](const std::string& into, bool& cached) -> std::string {
        std::string copy_error;
        if (!copy_into(files, into, request.constants, copy_error)) return copy_error;
        if (files.count("build")) {
            if (!executable(into + "/build")) {
                cached = true;
                return "build is not executable";
            }
            if (auto failed = build_step({"./build"}, into, into + ".build", request.compile_seconds)) {
                cached = failed->kept;
                return failed->text("build failed");
            }
        }
        if (!executable(into + "/run")) {
            cached = true;
            return fs::exists(into + "/run") ? "run is not executable"
                                             : "has no run script" + std::string(files.count("build") ? " after its build" : "");
        }
        return "";
    });
    out.directory = folder;
    if (!error.empty()) {
        out.error = request.shown + ": " + error;
        return out;
    }
    out.command = {folder + "/run"};
    return out;
}

} // namespace

// ---- the table ------------------------------------------------------------

const language* language_table::find(const std::string& code) const {
    for (const auto& l : languages)
        if (l.code == code) return &l;
    return nullptr;
}

std::vector<const language*> language_table::by_extension(const std::string& file_name) const {
    std::string ending = ending_of(file_name);
    std::vector<const language*> out;
    if (ending.empty()) return out;
    for (const auto& l : languages)
        if (listed(l.extensions, ending)) out.push_back(&l);
    for (const auto& l : languages)
        if (listed(l.undetected_extensions, ending)) out.push_back(&l);
    return out;
}

language_table load_language_table(const std::string& path) {
    const std::string shown = shown_path(path);
    YAML::Node top;
    try {
        top = YAML::LoadFile(path);
    } catch (const YAML::BadFile&) {
        throw input_error{shown + ": cannot be read"};
    } catch (const YAML::Exception& e) {
        fail(shown, e.mark.line + 1, e.msg);
    }
    if (!top.IsMap() || top.size() == 0) fail(shown, top.IsNull() ? 0 : row_line(top), "no languages: a mapping from each language's code to its row");
    language_table table;
    table.path = path;
    std::map<std::string, std::string> ending_owner;
    for (const auto& row : top) {
        language lang;
        lang.code = table_scalar(row.first, shown, "a language's code");
        const int line = row_line(row.first);
        bool code_ok = !lang.code.empty();
        for (char c : lang.code) code_ok = code_ok && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
        if (!code_ok) fail(shown, line, "language code '" + lang.code + "' is not lower-case letters and digits");
        if (table.find(lang.code)) fail(shown, line, "language " + lang.code + " is in the table twice");
        if (!row.second.IsMap()) fail(shown, line, lang.code + " must be a mapping of its keys");
        std::vector<std::string> extra_needs;
        bool unlimited_address_space = false;
        std::vector<std::pair<std::string, std::string>> stand_ins;
        for (const auto& entry : row.second) {
            const std::string key = table_scalar(entry.first, shown, "a key");
            const YAML::Node& value = entry.second;
            const std::string what = lang.code + "." + key;
            if (key == "name") {
                lang.name = table_scalar(value, shown, what);
            } else if (key == "extensions") {
                for (const auto& e : table_list(value, shown, what)) {
                    bool parenthesised = e.size() > 2 && e.front() == '(' && e.back() == ')';
                    std::string ending = parenthesised ? e.substr(1, e.size() - 2) : e;
                    if (ending.size() < 2 || ending[0] != '.' || ending.find_first_of("/ ().", 1) != std::string::npos)
                        fail(shown, row_line(value), what + ": '" + e + "' is not a file ending (.cpp, or (.py) for one that never names the language)");
                    if (parenthesised) {
                        lang.undetected_extensions.push_back(ending);
                        continue;
                    }
                    if (auto [at, fresh] = ending_owner.emplace(ending, lang.code); !fresh)
                        fail(shown, row_line(value), what + ": " + ending + " already names " + at->second +
                                                        " (an ending names one language; write (" + ending +
                                                        ") for one that must be asked for by name)");
                    lang.extensions.push_back(ending);
                }
            } else if (key == "compile") {
                lang.compile = table_command(value, shown, what);
            } else if (key == "run") {
                lang.run = table_command(value, shown, what);
            } else if (key == "entrypoint") {
                lang.entrypoint = table_scalar(value, shown, what);
            } else if (key == "file_entrypoint") {
                lang.file_entrypoint = table_scalar(value, shown, what);
            } else if (key == "otherwise") {
                // otherwise: {/usr/bin/pypy3: /usr/bin/python3}: an
                // executable of the commands, and the one that stands in
                // for it where it is not installed.
                if (!value.IsMap()) fail(shown, row_line(value), what + " maps an executable to the one used where it is missing");
                for (const auto& pair : value)
                    stand_ins.emplace_back(table_scalar(pair.first, shown, what), table_scalar(pair.second, shown, what));
            } else if (key == "address_space_limit") {
                const std::string word = table_scalar(value, shown, what);
                if (word != "true" && word != "false") fail(shown, row_line(value), what + " is true or false, not " + word);
                unlimited_address_space = word == "false";
            } else if (key == "needs") {
                extra_needs = table_list(value, shown, what);
                for (const auto& n : extra_needs)
                    if (n.empty() || n[0] != '/') fail(shown, row_line(value), what + ": " + n + " is not an absolute path");
            } else {
                fail(shown, row_line(entry.first), "unknown key " + what +
                                                      " (name, extensions, compile, run, entrypoint, file_entrypoint, needs, otherwise, address_space_limit)");
            }
        }
        if (lang.name.empty()) fail(shown, line, lang.code + " has no name");
        if (lang.run.empty()) fail(shown, line, lang.code + " has no run command");
        for (const auto& [wanted, stand_in] : stand_ins) {
            if (::access(wanted.c_str(), X_OK) == 0 || ::access(stand_in.c_str(), X_OK) != 0) continue;
            for (auto* words : {&lang.compile, &lang.run})
                for (auto& word : *words)
                    if (word == wanted) word = stand_in;
        }
        for (const auto* words : {&lang.compile, &lang.run})
            if (!words->empty() && (*words)[0][0] == '/' && !listed(lang.needs, (*words)[0])) lang.needs.push_back((*words)[0]);
        for (const auto& n : extra_needs)
            if (!listed(lang.needs, n)) lang.needs.push_back(n);
        lang.heap_limited = unlimited_address_space || mentions(lang.run, "{memlim}");
        table.languages.push_back(std::move(lang));
    }
    return table;
}

std::vector<std::string> program_files(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return files_under(path);
    return {fs::path(path).filename().string()};
}

std::string detect_language(const language_table& table, const std::vector<std::string>& file_names,
                            std::string& why) {
    std::vector<std::string> codes;
    std::map<std::string, std::string> example;
    for (const auto& f : file_names) {
        auto named = table.by_extension(f);
        if (named.empty() || !listed(named[0]->extensions, ending_of(f))) continue;
        if (!listed(codes, named[0]->code)) {
            codes.push_back(named[0]->code);
            example[named[0]->code] = f;
        }
    }
    if (codes.size() == 1) return codes[0];
    if (codes.empty()) {
        why = "no file's ending names a language of the table (" + shown_path(table.path) + ")";
    } else {
        why = "its files name " + std::to_string(codes.size()) + " languages:";
        for (size_t i = 0; i < codes.size(); ++i)
            why += (i ? ", " : " ") + codes[i] + " (" + example[codes[i]] + ")";
        why += "; submissions.yaml may say which with `language`";
    }
    return "";
}

// ---- building -------------------------------------------------------------

built_program build_program(const language_table& table, const program_request& request,
                            const std::string& build_root) {
    built_program out;
    std::error_code ec;
    const fs::path path(request.path);
    const bool folder = fs::is_directory(path, ec);
    if (!folder && !fs::is_regular_file(path, ec)) {
        out.error = request.shown + ": no such file or folder";
        return out;
    }
    // relative path -> where its bytes come from
    std::map<std::string, std::string> files;
    std::vector<std::string> own;
    if (folder) {
        own = files_under(path);
        for (const auto& f : own) files[f] = (path / f).string();
    } else {
        own = {path.filename().string()};
        files[own[0]] = path.string();
    }
    if (own.empty()) {
        out.error = request.shown + ": an empty folder";
        return out;
    }
    if (request.scripts_allowed && folder && (files.count("build") || files.count("run")))
        return build_scripts(request, files, build_root);

    std::string why;
    const std::string code = request.language.empty() ? detect_language(table, own, why) : request.language;
    const language* lang = code.empty() ? nullptr : table.find(code);
    if (!lang) {
        out.error = request.shown + ": " +
                    (code.empty() ? why : "language " + code + " is not in the table (" + shown_path(table.path) + ")");
        return out;
    }
    out.language = lang->code;
    out.address_space_limit = !lang->heap_limited;
    for (const auto& n : lang->needs)
        if (::access(n.c_str(), X_OK) != 0) {
            out.not_installed = lang->name + ": " + n + " is not installed";
            return out;
        }

    // The included files: later folders overwrite earlier ones and the
    // program's own files.
    for (const auto& dir : request.include_dirs) {
        fs::path include = replace_all(dir, "{language}", lang->code);
        if (!fs::is_directory(include, ec)) continue;
        for (const auto& f : files_under(include)) files[f] = (include / f).string();
    }
    std::vector<std::string> sources;
    for (const auto& [relative, source] : files) {
        std::string e = ending_of(relative);
        if (listed(lang->extensions, e) || listed(lang->undetected_extensions, e) ||
            (lang->extensions.empty() && lang->undetected_extensions.empty()))
            sources.push_back(relative);
    }
    std::string entry_error;
    const entry_point entry = find_entry(*lang, request.entrypoint, sources, entry_error);
    if (!entry_error.empty()) {
        out.error = request.shown + ": " + entry_error;
        return out;
    }
    for (const auto* words : {&lang->compile, &lang->run}) {
        if ((mentions(*words, "{mainfile}") && entry.file.empty()) ||
            ((mentions(*words, "{mainclass}") || mentions(*words, "{Mainclass}")) && entry.name.empty())) {
            out.error = request.shown + ": " + std::to_string(sources.size()) + " source files and no entry point" +
                        (lang->entrypoint.empty() ? "" : " (no " + lang->entrypoint + ")") +
                        ": submissions.yaml may name one with `entrypoint`";
            return out;
        }
    }

    const std::string key = build_layout + std::string("language ") + lang->code + "\ncompile " + flags_text(lang->compile) +
                            (mentions(lang->compile, "{memlim}") ? "\nmemory " + std::to_string(request.memory_mib) : "") +
                            "\nentry " + entry.file + " " + entry.name + "\n" + identities(lang->needs) +
                            files_key(files) + constants_key(request.constants);
    const std::string name = lang->code + "-" + hash_hex(key);
    const std::string directory = build_root + "/" + name;
    auto values_in = [&](const std::string& where) {
        fill_values v;
        for (const auto& s : sources) v.files.push_back(where + "/" + s);
        v.mainfile = entry.file.empty() ? "" : where + "/" + entry.file;
        v.mainclass = entry.name;
        v.binary = where + "/run";
        v.path = where;
        v.memlim = std::to_string(request.memory_mib);
        return v;
    };
    std::string error = build_once(build_root, name, [&](const std::string& into, bool& cached) -> std::string {
        std::string copy_error;
        if (!copy_into(files, into, request.constants, copy_error)) return copy_error;
        if (lang->compile.empty()) return "";
        auto failed = build_step(fill_command(lang->compile, values_in(into)), into, into + ".compile", request.compile_seconds);
        if (!failed) return "";
        cached = failed->kept;
        return failed->text("compile error, " + lang->name);
    });
    out.directory = directory;
    if (!error.empty()) {
        out.error = request.shown + ": " + error;
        return out;
    }
    fill_values values = values_in(directory);
    if (entry.built && !built_class(directory, entry.name, files)) {
        // A lone file's name gives no class it holds: the default one, then.
        if (request.entrypoint.empty() && entry.name != lang->entrypoint && !lang->entrypoint.empty() &&
            built_class(directory, lang->entrypoint, files)) {
            values.mainclass = lang->entrypoint;
        } else {
            out.error = request.shown + ": entry point " + entry.name + ": the built program holds no such class";
            return out;
        }
    }
    out.command = fill_command(lang->run, values);
    return out;
}

} // namespace problemset

// Programs in any language a contest system offers: the languages table (a
// file the command reads, problemset/languages.yaml), and building a program
// (one file, or a folder of files) into something the runner starts. A
// program is built once: its build folder is kept under a key of its files,
// its language and the commands, and a second build of the same program
// takes the folder as it stands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace problemset {

// One row of the table, in the package format's language codes. Commands are
// words with placeholders, filled in per program:
//   {files}      every source file of the language, one word each
//   {mainfile}   the entry file (absolute path)
//   {mainclass}  the entry point without extension ("Main", "solve")
//   {Mainclass}  the same with its first letter capitalised
//   {binary}     the build folder's "run" file, for compiled languages
//   {path}       the build folder
//   {memlim}     the memory limit in MiB (a JVM's heap flags)
struct language {
    std::string code;                    // "cpp", "python3", "java"
    std::string name;                    // "C++", "Python 3"
    std::vector<std::string> extensions; // ".cpp", ".cc"; empty: never detected from a file name
    std::vector<std::string> compile;    // empty: nothing to compile (bash)
    std::vector<std::string> run;        // how a built program starts
    std::string entrypoint;              // the default entry ("Main", "__main__.py"); "" none
    // What must be installed: executables (absolute paths, as a contest
    // system runs the system's own, not whatever PATH finds first). The
    // first that is missing is named when the language cannot be used.
    std::vector<std::string> needs;
    // The memory limit is held by the run command's own flags ({memlim}),
    // not by an address-space limit: a JVM reserves far more address space
    // than it will ever use.
    bool heap_limited = false;
};

struct language_table {
    std::string path;                    // the file it was read from
    std::vector<language> languages;     // in the file's order
    const language* find(const std::string& code) const;
    // The languages a file name's extension names (several for ".py").
    std::vector<const language*> by_extension(const std::string& file_name) const;
};

// Reads the table; throws input_error "PATH:LINE: what" for anything it does
// not understand.
language_table load_language_table(const std::string& path);

// What to build: a submission, a validator, ...
struct program_request {
    std::string path;                    // absolute: a file or a folder
    std::string shown;                   // as messages name it: "submissions/accepted/solve.py"
    std::string language;                // a code given by submissions.yaml; "" to detect
    std::string entrypoint;              // given by submissions.yaml; "" for the detected one
    // Folders whose files are copied into the program before compiling, in
    // order, later ones overwriting (include/default/, include/<code>/);
    // "{language}" in an entry stands for the detected language's code.
    std::vector<std::string> include_dirs;
    uint64_t memory_mib = 2048;          // for {memlim}
    // Validators and visualizers: a folder with a POSIX sh `build` and/or
    // `run` script is built and started through them.
    bool scripts_allowed = false;
    double compile_seconds = 60;         // CPU cap of a compile; over it is a compile error
};

struct built_program {
    std::string language;                // the code; "" when none was found
    std::vector<std::string> command;    // argv to start it (absolute paths); empty when it cannot run
    std::string directory;               // its build folder: the working folder of its runs
    bool address_space_limit = true;     // false for heap_limited languages
    std::string not_installed;           // "Kotlin: /usr/bin/kotlinc is not installed"; set, nothing was built
    std::string error;                   // no language, or the compile failed: why, with the compiler's first lines
    bool ok() const { return not_installed.empty() && error.empty() && !command.empty(); }
};

// Builds the program under BUILD_ROOT/<key>/ (thread-safe: programs may be
// built on several workers at once, the same one too).
built_program build_program(const language_table& table, const program_request& request,
                            const std::string& build_root);

// The language a program's files name, by the format's rule: each file's
// extension names at most one language of the table; the program's language
// is the one its files name, and files that name two or more languages, or
// none, are an error ("" with why). Files of other extensions (headers, data)
// name none and are carried along.
std::string detect_language(const language_table& table, const std::vector<std::string>& file_names,
                            std::string& why);

} // namespace problemset

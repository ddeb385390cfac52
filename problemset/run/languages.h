// Programs in any language a contest system offers: the languages table (a
// file the command reads, problemset/languages.yaml), and building a program
// (one file, or a folder of files) into something the runner starts. A
// program is built once: its build folder is kept under a key of its files,
// its language and the commands, and a second build of the same program
// takes the folder as it stands.
#pragma once

#include "model/constants.h"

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
    std::vector<std::string> extensions; // ".cpp", ".cc": each names this language alone
    // Its files' endings too, that never name it ("(.py)" of python2 in the
    // table): a program in it says its language.
    std::vector<std::string> undetected_extensions;
    std::vector<std::string> compile;    // empty: nothing to compile (bash)
    std::vector<std::string> run;        // how a built program starts
    std::string entrypoint;              // the default entry ("Main", "__main__.py"); "" none
    // The entry of a program of one source file that holds no default entry,
    // from that file's name ("{mainclass}", "{Mainclass}Kt"); "" the file itself.
    std::string file_entrypoint;
    // What must be installed: executables (absolute paths, as a contest
    // system runs the system's own, not whatever PATH finds first): the
    // commands' first words, then the row's own `needs`. The first that is
    // missing is named when the language cannot be used.
    std::vector<std::string> needs;
    // The memory limit is held by the run command's own flags ({memlim}),
    // not by an address-space limit: a JVM reserves far more address space
    // than it will ever use. Set when the run command says {memlim}.
    bool heap_limited = false;
};

struct language_table {
    std::string path;                    // the file it was read from
    std::vector<language> languages;     // in the file's order
    const language* find(const std::string& code) const;
    // The languages whose files end as FILE_NAME does, in the table's order:
    // the one its ending names first, if any, then those it never names
    // (".py": python3, then python2). Endings are case-sensitive (".C" is C++).
    std::vector<const language*> by_extension(const std::string& file_name) const;
};

// Reads the table (the file's head says its keys); throws input_error
// "PATH:LINE: what" for anything it does not understand, and for an ending
// that two languages claim.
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
    // The package's constants, put into the copied files that name them
    // ({{name}}); part of the build's key.
    package_constants constants;
};

struct built_program {
    std::string language;                // the code; "" when none was found
    std::vector<std::string> command;    // argv to start it (absolute paths); empty when it cannot run
    std::string directory;               // its build folder: the working folder of its runs (set once a build was tried)
    bool address_space_limit = true;     // false for heap_limited languages
    std::string not_installed;           // "Kotlin: /usr/bin/kotlinc is not installed"; set, nothing was built
    std::string error;                   // no language, or the compile failed: why, with the compiler's first lines
    bool ok() const { return not_installed.empty() && error.empty() && !command.empty(); }
};

// A program's own files, as paths relative to it: the one file's name, or
// every regular file of the folder (names starting with '.' count as absent).
std::vector<std::string> program_files(const std::string& path);

// Builds the program under BUILD_ROOT/<key>/ (thread-safe: programs may be
// built on several workers at once, the same one too, and other commands
// sharing BUILD_ROOT wait for each other). The key is "<code>-<hash>" of the
// program's files and the included ones (paths, bytes, executable bits), the
// language's compile command, the entry point, the installed tools
// (compiler_identity) and the package's constants. The files are copied in (names starting with '.'
// count as absent), the compile runs there (cwd = the folder, CPU capped at
// compile_seconds; over it, or any non-zero exit, is a compile error), and a
// failed compile is kept beside the folder as <key>.failed: the same program
// fails again at once.
//
// The entry point ({mainfile}, {mainclass}): the one given; else the
// language's default when the program holds it (__main__.py, Main.java);
// else, for one source file, that file, or for Java and Kotlin the class its
// name gives (Foo.java runs Foo, hello.kt runs HelloKt, falling back to the
// default class when that is the one built); else the default class, looked
// for once built; else the one main.<ending>. A command that needs an entry
// when none is found is an error naming submissions.yaml's `entrypoint`.
//
// With scripts_allowed, a folder holding `build` or `run` is copied, `build`
// (which must be executable) runs in the copy, and `run` (which must then be
// there and be executable) is the command; `language` stays "".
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

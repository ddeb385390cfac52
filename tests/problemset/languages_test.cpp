// The languages table and building programs in any language of it: the
// shipped table as read, the table's own faults, the format's detection rule,
// each shipped language built and run (skipped where its tools are not
// installed), entry points, included files, validators' build and run
// scripts, and a build kept and taken again.
#include "model/files.h"
#include "model/problem_spec.h"
#include "model/text_lines.h"
#include "run/languages.h"
#include "run/process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace problemset {
namespace {

// Gives each test a temporary folder, the shipped table and a builds folder of its own. Tests
// write sources below root, turn them into a built_program with build, and start its command with
// run; adds does all three checks for a simple program. Tests that need a made-up language load it
// through table_of and call build_program themselves. Since googletest makes a new fixture object
// per test, no kept build or table number passes from one test to the next.
class Languages : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and root
        // may be set from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "languages-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Only named here, not created: a later test relies on the folder being absent until
        // something is built.
        builds = (root / "builds").string();
    }
    void TearDown() override { fs::remove_all(root); }

    // Replaces a file that already exists, which tests use to change a program between two builds.
    // The path must be relative, because joining an absolute one would discard root.
    fs::path write(const std::string& relative, const std::string& text, bool executable = false) {
        fs::path p = root / relative;
        fs::create_directories(p.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the file is compiled or executed.
        std::ofstream(p) << text;
        if (executable) fs::permissions(p, fs::perms::owner_exec, fs::perm_options::add);
        return p;
    }

    language_table table_of(const std::string& text) {
        // A new file name for each call. The first table of a test is table-0.yaml, a name the
        // fault tests may spell out.
        return load_language_table(write("table-" + std::to_string(tables++) + ".yaml", text).string());
    }

    // The message load_language_table throws for TEXT.
    std::string table_fault(const std::string& text) {
        try {
            table_of(text);
        } catch (const input_error& e) {
            return e.message;
        }
        // Stands for a table that loaded, so that a test can also assert that a text is accepted.
        return "(no fault)";
    }

    built_program build(const fs::path& path, const std::string& language = "", const std::string& entry = "") {
        program_request r;
        r.path = path.string();
        // Error messages start with this name, so paths relative to root keep the expected texts
        // free of the temporary folder's name.
        r.shown = fs::relative(path, root).string();
        r.language = language;
        r.entrypoint = entry;
        r.memory_mib = 256; // a common limit: every runtime must start under it
        return build_program(shipped, r, builds);
    }

    // What PROGRAM writes for INPUT, run as a contest system runs it.
    std::string run(const built_program& program, const std::string& input) {
        std::ofstream(root / "in") << input;
        run_limits limits;
        limits.cpu_seconds = 20;
        limits.wall_seconds = 60;
        // The same 256 MiB that build asks for, in bytes. Programs that decline an address space
        // limit run here without a memory limit.
        if (program.address_space_limit) limits.memory_bytes = 256ull << 20;
        process_end end = run_process(program.command, {(root / "in").string(), (root / "out").string(),
                                                        (root / "err").string()},
                                      limits);
        // Standard error is read before the check below, so that a failing program's own words
        // appear in the failure.
        std::ifstream err(root / "err");
        std::string said((std::istreambuf_iterator<char>(err)), {});
        EXPECT_TRUE(end.exited && end.exit_status == 0) << describe_end(end) << "\n" << said;
        std::ifstream out(root / "out");
        return std::string((std::istreambuf_iterator<char>(out)), {});
    }

    // Builds PATH and runs it on "3 4": it must say 7. Skipped where the
    // language's tools are not installed here.
    void adds(const fs::path& path, const std::string& language, const std::string& entry = "") {
        // The language is left empty on purpose: it has to be detected, and is then compared with
        // the expected code.
        built_program p = build(path, "", entry);
        // The skip returns from this helper alone; a caller with further statements goes on to
        // them.
        if (!p.not_installed.empty()) GTEST_SKIP() << p.not_installed;
        ASSERT_TRUE(p.ok()) << p.error;
        EXPECT_EQ(p.language, language);
        // An exact comparison, line end included, unlike the token comparison used for judging.
        EXPECT_EQ(run(p, "3 4\n"), "7\n") << path;
    }

    fs::path root;
    std::string builds;
    int tables = 0;
    // Loaded while the fixture is constructed, before SetUp, so it cannot depend on root.
    language_table shipped = load_language_table(PROBLEMSET_LANGUAGES_FILE);
};

TEST_F(Languages, TheShippedTableHoldsTheFormatsLanguagesInItsOrder) {
    std::vector<std::string> codes;
    for (const auto& l : shipped.languages) codes.push_back(l.code);
    // Vector equality checks the order as well as the set of codes. The order shows again below,
    // where python3 comes before python2 for a .py file.
    EXPECT_EQ(codes, (std::vector<std::string>{"c", "cpp", "python3", "python2", "java", "kotlin", "rust", "go",
                                               "javascript", "bash"}));
    const language* cpp = shipped.find("cpp");
    // Fatal, because the lines below dereference the pointer, and find returns null for an unknown
    // code such as pascal.
    ASSERT_NE(cpp, nullptr);
    EXPECT_EQ(cpp->extensions, (std::vector<std::string>{".cc", ".cpp", ".cxx", ".c++", ".C"}));
    EXPECT_EQ(cpp->needs, (std::vector<std::string>{"/usr/bin/g++"}));
    EXPECT_FALSE(cpp->heap_limited);
    EXPECT_TRUE(shipped.find("java")->heap_limited);
    EXPECT_EQ(shipped.find("java")->entrypoint, "Main");
    EXPECT_EQ(shipped.find("kotlin")->needs, (std::vector<std::string>{"/usr/bin/kotlinc", "/usr/bin/kotlin", "/usr/bin/java"}));
    EXPECT_TRUE(shipped.find("bash")->compile.empty());
    EXPECT_EQ(shipped.find("python2")->extensions, (std::vector<std::string>{".py2"}));
    // Python 2 accepts .py without claiming it in detection: by_extension still lists it for
    // solve.py, while detect_language answers python3.
    EXPECT_EQ(shipped.find("python2")->undetected_extensions, (std::vector<std::string>{".py"}));
    EXPECT_EQ(shipped.find("pascal"), nullptr);

    auto codes_of = [&](const std::string& file) {
        std::vector<std::string> out;
        for (const language* l : shipped.by_extension(file)) out.push_back(l->code);
        return out;
    };
    EXPECT_EQ(codes_of("sub/solve.py"), (std::vector<std::string>{"python3", "python2"}));
    // Endings are matched with their case: .C is C++ and .c is C.
    EXPECT_EQ(codes_of("a.C"), (std::vector<std::string>{"cpp"}));
    EXPECT_EQ(codes_of("a.c"), (std::vector<std::string>{"c"}));
    EXPECT_TRUE(codes_of("Makefile").empty());
    // A name that consists of nothing but an ending counts as having none.
    EXPECT_TRUE(codes_of(".py").empty());
}

TEST_F(Languages, ATableFaultNamesItsLine) {
    const std::string head = "c:\n  name: C\n  extensions: [.c]\n  run: /bin/true\n";
    EXPECT_EQ(table_fault(head + "  colour: red\n"), (root / "table-0.yaml").string() +
                                                         ":5: unknown key c.colour (name, extensions, compile, run, "
                                                         "entrypoint, file_entrypoint, needs, otherwise, address_space_limit)");
    EXPECT_NE(table_fault(head + "  compile: /usr/bin/gcc {sources}\n").find(":5: c.compile: unknown placeholder {sources}"),
              std::string::npos);
    EXPECT_NE(table_fault(head + "  compile: gcc {files}\n").find(":5: c.compile: gcc is not an absolute path"),
              std::string::npos);
    EXPECT_NE(table_fault(head + "  compile: /usr/bin/gcc -x{files}\n").find("{files} must be a word of its own"),
              std::string::npos);
    EXPECT_NE(table_fault(head + "cc:\n  name: Other C\n  extensions: [.c]\n  run: /bin/true\n")
                  .find(":7: cc.extensions: .c already names c"),
              std::string::npos);
    // The same ending in parentheses raises no conflict, so two languages can share it.
    EXPECT_EQ(table_fault(head + "cc:\n  name: Other C\n  extensions: [(.c)]\n  run: /bin/true\n"), "(no fault)");
    EXPECT_NE(table_fault(head + "c:\n  name: C again\n  run: /bin/true\n").find(":5: language c is in the table twice"),
              std::string::npos);
    // A missing key has no line of its own, so the fault is placed at the line that opens the
    // language.
    EXPECT_NE(table_fault("c:\n  name: C\n").find(":1: c has no run command"), std::string::npos);
    EXPECT_NE(table_fault("C++:\n  name: C\n  run: /bin/true\n").find("is not lower-case letters and digits"),
              std::string::npos);
    EXPECT_NE(table_fault(head + "  extensions: [c]\n").find("'c' is not a file ending"), std::string::npos);
    // Broken YAML must also surface as an input_error that names the file; the parser's wording is
    // left open.
    EXPECT_NE(table_fault("c: [\n").find("table-"), std::string::npos);
    EXPECT_NE(table_fault("").find("no languages"), std::string::npos);
    try {
        load_language_table((root / "none.yaml").string());
        // Reached only if nothing was thrown; without it a loader that accepted a missing file
        // would pass unnoticed.
        ADD_FAILURE() << "a missing table was read";
    } catch (const input_error& e) {
        EXPECT_NE(e.message.find("none.yaml: cannot be read"), std::string::npos);
    }
}

TEST_F(Languages, AProgramsLanguageIsTheOneItsFilesName) {
    std::string why;
    // Files whose endings name no language, here .h and .txt, are ignored rather than counted
    // against the program.
    EXPECT_EQ(detect_language(shipped, {"solve.cpp", "solve.h", "notes.txt"}, why), "cpp");
    EXPECT_EQ(detect_language(shipped, {"a.cc", "b.C"}, why), "cpp");
    EXPECT_EQ(detect_language(shipped, {"solve.py"}, why), "python3");
    EXPECT_EQ(detect_language(shipped, {"solve.py2"}, why), "python2");
    EXPECT_EQ(detect_language(shipped, {"Main.java"}, why), "java");
    // Still empty after five successful detections: the reason is written when detection fails.
    EXPECT_EQ(why, "");
    EXPECT_EQ(detect_language(shipped, {"a.cpp", "b.py", "c.py"}, why), "");
    // Three files but two languages. Each language is shown with its first file, so c.py is not
    // mentioned.
    EXPECT_NE(why.find("its files name 2 languages: cpp (a.cpp), python3 (b.py)"), std::string::npos) << why;
    // C and C++ count as different languages, so mixing their sources is ambiguous too.
    EXPECT_EQ(detect_language(shipped, {"a.c", "b.cpp"}, why), "");
    EXPECT_EQ(detect_language(shipped, {"README", "data.txt"}, why), "");
    EXPECT_NE(why.find("no file's ending names a language"), std::string::npos) << why;
}

// Valid both as C and as C++, so one text serves .c, .cpp and .C files. Unreadable input gives
// exit status 1, which run reports as a failure.
const char* c_source = "#include <stdio.h>\nint main(void){long a,b;if(scanf(\"%ld %ld\",&a,&b)!=2)return 1;printf(\"%ld\\n\",a+b);return 0;}\n";
const char* python_source = "a, b = map(int, input().split())\nprint(a + b)\n";
const char* java_main = "import java.util.*;\npublic class Main { public static void main(String[] x) { Scanner s = new Scanner(System.in); System.out.println(s.nextLong() + s.nextLong()); } }\n";

TEST_F(Languages, C) { adds(write("c/solve.c", c_source), "c"); }
TEST_F(Languages, Cpp) { adds(write("cpp/solve.cpp", std::string(c_source) + "// C++ too\n"), "cpp"); }
TEST_F(Languages, CppWithTheUpperCaseEnding) { adds(write("cppC/solve.C", c_source), "cpp"); }
TEST_F(Languages, Python3) { adds(write("py/solve.py", python_source), "python3"); }
// The print statement is a syntax error in Python 3, so a correct answer shows that Python 2 ran
// the file.
TEST_F(Languages, Python2) { adds(write("py2/solve.py2", "a, b = map(int, raw_input().split())\nprint a + b\n"), "python2"); }
TEST_F(Languages, Java) { adds(write("java/Main.java", java_main), "java"); }
// Java requires a public class to sit in a file of its own name, so the class and the file are
// renamed together. The entry point must then be Foo, not the table's Main.
TEST_F(Languages, JavaRunsTheClassItsLoneFileIsNamedFor) {
    adds(write("javafoo/Foo.java", replace_all(java_main, "class Main", "class Foo")), "java");
}
// Dropping public lets Main live in solve.java. The entry point has to come from the class in the
// file, since no class is called solve.
TEST_F(Languages, JavaRunsMainWhenItsLoneFileHoldsIt) {
    adds(write("javamain/solve.java", replace_all(java_main, "public class Main", "class Main")), "java");
}
TEST_F(Languages, Kotlin) {
    adds(write("kt/main.kt", "fun main() { val (a, b) = readLine()!!.trim().split(\" \").map { it.toLong() }; println(a + b) }\n"),
         "kotlin");
}
// Kotlin puts a top-level main into a class named after its file, here HelloKt, so the MainKt of
// the previous test would not be found.
TEST_F(Languages, KotlinRunsTheClassItsLoneFileIsNamedFor) {
    adds(write("kthello/hello.kt", "fun main() { val (a, b) = readLine()!!.trim().split(\" \").map { it.toLong() }; println(a + b) }\n"),
         "kotlin");
}
TEST_F(Languages, Rust) {
    adds(write("rs/solve.rs", "use std::io::*;\nfn main() { let mut s = String::new(); stdin().read_to_string(&mut s).unwrap(); "
                              "let v: Vec<i64> = s.split_whitespace().map(|x| x.parse().unwrap()).collect(); println!(\"{}\", v[0] + v[1]); }\n"),
         "rust");
}
TEST_F(Languages, Go) {
    adds(write("go/solve.go", "package main\nimport \"fmt\"\nfunc main() { var a, b int64; fmt.Scan(&a, &b); fmt.Println(a + b) }\n"),
         "go");
}
TEST_F(Languages, JavaScript) {
    adds(write("js/solve.js", "const l = require('fs').readFileSync(0, 'utf8').trim().split(/\\s+/).map(BigInt);\nconsole.log((l[0] + l[1]).toString());\n"),
         "javascript");
}
TEST_F(Languages, Bash) { adds(write("sh/solve.sh", "read a b\necho $((a + b))\n"), "bash"); }

TEST_F(Languages, FoldersOfSeveralFiles) {
    // Calls add, which is defined in add.cpp: the program links only if both sources reach the
    // compiler.
    write("cppdir/solve.cpp", "#include \"add.h\"\n#include <cstdio>\nint main(){long a,b;if(std::scanf(\"%ld %ld\",&a,&b)!=2)return 1;std::printf(\"%ld\\n\",add(a,b));}\n");
    write("cppdir/add.h", "long add(long a, long b);\n");
    write("cppdir/add.cpp", "#include \"add.h\"\nlong add(long a, long b) { return a + b; }\n");
    write("cppdir/notes.txt", "carried along\n");
    // Its text would break the compilation, so a successful build already shows that it was left
    // out.
    write("cppdir/.hidden.cpp", "this is no C++ and counts as absent\n");
    adds(root / "cppdir", "cpp");
    // Asked for again because adds returns nothing and the checks below need the build's
    // directory.
    built_program p = build(root / "cppdir");
    EXPECT_TRUE(fs::exists(p.directory + "/notes.txt"));
    EXPECT_FALSE(fs::exists(p.directory + "/.hidden.cpp"));

    // With two .py files the name __main__.py decides which one starts; the import also needs
    // helper.py beside it in the build.
    write("pydir/__main__.py", "from helper import add\na, b = map(int, input().split())\nprint(add(a, b))\n");
    write("pydir/helper.py", "def add(a, b):\n    return a + b\n");
    adds(root / "pydir", "python3");

    write("javadir/Main.java", "public class Main { public static void main(String[] x) { java.util.Scanner s = new java.util.Scanner(System.in); System.out.println(Helper.add(s.nextLong(), s.nextLong())); } }\n");
    write("javadir/Helper.java", "public class Helper { static long add(long a, long b) { return a + b; } }\n");
    adds(root / "javadir", "java");
}

TEST_F(Languages, AnEntryPointGivenOrMissing) {
    write("pyentry/a.py", "print('not me')\n");
    write("pyentry/b.py", python_source);
    built_program none = build(root / "pyentry");
    if (!none.not_installed.empty()) GTEST_SKIP() << none.not_installed;
    EXPECT_FALSE(none.ok());
    // Two candidates and no default name is an error rather than a guess, and the message tells
    // the package's author where to name one.
    EXPECT_EQ(none.error, "pyentry: 2 source files and no entry point (no __main__.py): submissions.yaml may name one "
                          "with `entrypoint`");
    built_program given = build(root / "pyentry", "", "b.py");
    ASSERT_TRUE(given.ok()) << given.error;
    EXPECT_EQ(run(given, "3 4\n"), "7\n");
    EXPECT_EQ(build(root / "pyentry", "", "c.py").error, "pyentry: entry point c.py: no such file of the program");

    // One source file is not enough to override an entry point that was given: a wrong name is
    // still an error.
    built_program no_file = build(write("shentry/a.sh", "echo a\n").parent_path(), "", "b.sh");
    EXPECT_EQ(no_file.error, "shentry: entry point b.sh: no such file of the program");

    // Kotlin's entry is a class: MainKt, or the one named, looked for once built.
    write("ktdir/lib.kt", "fun add(a: Long, b: Long) = a + b\n");
    // main is in app.kt, so the compiled class is AppKt and the default MainKt does not exist.
    // This shows only after compiling, so both builds below need Kotlin's tools.
    write("ktdir/app.kt", "fun main() { val (a, b) = readLine()!!.trim().split(\" \").map { it.toLong() }; println(add(a, b)) }\n");
    built_program kt = build(root / "ktdir");
    if (kt.not_installed.empty()) {
        EXPECT_EQ(kt.error, "ktdir: entry point MainKt: the built program holds no such class");
        built_program named = build(root / "ktdir", "", "AppKt");
        ASSERT_TRUE(named.ok()) << named.error;
        EXPECT_EQ(run(named, "3 4\n"), "7\n");
    }
}

TEST_F(Languages, TheLanguageGivenWins) {
    // A .py file in Python 2, said by submissions.yaml.
    built_program p = build(write("py2given/solve.py", "print 7\n"), "python2");
    // The ending .py would be detected as python3; the request's own language takes precedence.
    // The code is filled in even where the tools are missing.
    EXPECT_EQ(p.language, "python2");
    if (p.not_installed.empty()) {
        ASSERT_TRUE(p.ok()) << p.error;
    } else {
        // Missing tools are kept apart from errors: not_installed carries the reason, ok() is
        // false and there is no command to start.
        EXPECT_EQ(p.not_installed, "Python 2: /usr/bin/python2 is not installed");
        EXPECT_FALSE(p.ok());
        EXPECT_TRUE(p.command.empty());
    }
    EXPECT_EQ(build(root / "py2given/solve.py", "pascal").error,
              "py2given/solve.py: language pascal is not in the table (" + shown_path(shipped.path) + ")");
    // The path names b.py before it is written, so this first request meets a missing file. Once
    // it exists, the folder holds two languages.
    built_program mixed = build(write("mixed/a.cpp", c_source).parent_path().append("b.py"));
    EXPECT_EQ(mixed.error, "mixed/b.py: no such file or folder");
    write("mixed/b.py", python_source);
    EXPECT_NE(build(root / "mixed").error.find("mixed: its files name 2 languages"), std::string::npos);
}

TEST_F(Languages, ACompileErrorSaysWhatTheCompilerSaidAndIsKept) {
    fs::path source = write("broken/solve.cpp", "int main() { return undeclared; }\n");
    built_program p = build(source);
    ASSERT_EQ(p.not_installed, "");
    EXPECT_FALSE(p.ok());
    // Searching backwards from position 0 can match only at the start, so this checks a prefix and
    // leaves the compiler's own text open.
    EXPECT_EQ(p.error.rfind("broken/solve.cpp: compile error, C++ (exit status 1):\n", 0), 0u) << p.error;
    EXPECT_NE(p.error.find("solve.cpp:1:"), std::string::npos) << p.error;
    EXPECT_EQ(p.error.find(builds), std::string::npos) << "the build folder's path stays out: " << p.error;
    // A failed build leaves a .failed file beside where its folder would be, and no folder.
    EXPECT_TRUE(fs::exists(p.directory + ".failed"));
    EXPECT_FALSE(fs::exists(p.directory));
    // Said again, without compiling: the kept complaint is the only source.
    std::ofstream(p.directory + ".failed") << "compile error, C++ (exit status 1):\nkept";
    EXPECT_EQ(build(source).error, "broken/solve.cpp: compile error, C++ (exit status 1):\nkept");
}

TEST_F(Languages, ABuildIsKeptUnderItsFilesAndTakenAgain) {
    fs::path source = write("kept/solve.c", c_source);
    built_program first = build(source);
    ASSERT_TRUE(first.ok()) << first.error;
    EXPECT_EQ(first.command, (std::vector<std::string>{first.directory + "/run"}));
    EXPECT_EQ(fs::path(first.directory).parent_path(), fs::path(builds));
    // The folder name starts with the language code, here c, followed by a dash.
    EXPECT_EQ(fs::path(first.directory).filename().string().rfind("c-", 0), 0u);
    EXPECT_TRUE(fs::exists(first.directory + "/solve.c"));
    // Noted before the next build, because compiling again would write the executable anew and
    // change its time.
    auto made = fs::last_write_time(first.directory + "/run");
    // Another path with the same bytes is the same program.
    built_program again = build(write("elsewhere/solve.c", c_source));
    EXPECT_EQ(again.directory, first.directory);
    EXPECT_EQ(fs::last_write_time(again.directory + "/run"), made);
    // One byte more is another.
    built_program changed = build(write("kept/solve.c", std::string(c_source) + "\n"));
    ASSERT_TRUE(changed.ok()) << changed.error;
    EXPECT_NE(changed.directory, first.directory);
    // An interrupted build (no .built beside its folder) is built anew.
    fs::remove(first.directory + ".built");
    fs::remove(first.directory + "/run");
    // Uses elsewhere/solve.c because it still has the original bytes; kept/solve.c was changed
    // above and belongs to another build.
    built_program rebuilt = build(root / "elsewhere/solve.c");
    ASSERT_TRUE(rebuilt.ok()) << rebuilt.error;
    EXPECT_TRUE(fs::exists(rebuilt.directory + "/run"));
}

TEST_F(Languages, TheSameProgramBuiltOnManyThreadsIsBuiltOnce) {
    const fs::path log = root / "compiles.log";
    write("cc.sh", "#!/bin/sh\necho compiled >> '" + log.string() + "'\nsleep 0.2\nprintf '#!/bin/sh\\necho built\\n' > \"$1\"\nchmod +x \"$1\"\n", true);
    // {binary} comes before {files} so that the script gets it as $1. The run value needs its
    // quotes, since YAML would read a bare opening brace as a map.
    language_table table = table_of("toy:\n  name: Toy\n  extensions: [.toy]\n  compile: " + (root / "cc.sh").string() +
                                    " {binary} {files}\n  run: \"{binary}\"\n");
    program_request r;
    r.path = write("prog/a.toy", "anything\n").string();
    r.shown = "prog/a.toy";
    // Sized before the threads start, so each one writes its own element and the vector never
    // moves.
    std::vector<built_program> results(8);
    std::vector<std::thread> threads;
    // i is captured by value because the loop changes it; the table, request and results are
    // shared by reference and outlive the threads, which are joined below.
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = build_program(table, r, builds); });
    // Joined before any ASSERT can return early: destroying a thread that is still joinable ends
    // the process.
    for (auto& t : threads) t.join();
    for (const auto& p : results) {
        ASSERT_TRUE(p.ok()) << p.error;
        EXPECT_EQ(p.directory, results[0].directory);
    }
    std::ifstream in(log);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    // One line for eight requests; a second compilation would have added another.
    EXPECT_EQ(all, "compiled\n");
    EXPECT_EQ(run(results[0], ""), "built\n");
}

TEST_F(Languages, ACompileOverItsTimeIsACompileError) {
    // A busy loop rather than a sleep, because the limit is on CPU time and a sleeping compiler
    // would hardly use any.
    write("spin.sh", "#!/bin/sh\nwhile :; do :; done\n", true);
    language_table table = table_of("toy:\n  name: Toy\n  extensions: [.toy]\n  compile: " + (root / "spin.sh").string() +
                                    " {files}\n  run: \"{binary}\"\n");
    program_request r;
    r.path = write("slow/a.toy", "x\n").string();
    r.shown = "slow/a.toy";
    r.compile_seconds = 0.5;
    built_program p = build_program(table, r, builds);
    EXPECT_EQ(p.error, "slow/a.toy: compile error, Toy (over the compile time limit of 0.5 s of CPU)");
}

TEST_F(Languages, ALanguageWhoseToolsAreMissingSaysWhich) {
    language_table table = table_of("toy:\n  name: Toy\n  extensions: [.toy]\n  compile: /nonexistent/toyc {files}\n"
                                    "  run: /bin/cat {mainfile}\n  needs: [/nonexistent/toyrt]\n");
    // The executables of compile and run come first and the listed needs follow, so a table need
    // not repeat its commands' programs.
    EXPECT_EQ(table.find("toy")->needs, (std::vector<std::string>{"/nonexistent/toyc", "/bin/cat", "/nonexistent/toyrt"}));
    program_request r;
    r.path = write("toy/a.toy", "x\n").string();
    r.shown = "toy/a.toy";
    built_program p = build_program(table, r, builds);
    // Two of the three are absent; the message names the first in that order.
    EXPECT_EQ(p.not_installed, "Toy: /nonexistent/toyc is not installed");
    EXPECT_EQ(p.error, "");
    EXPECT_FALSE(p.ok());
    EXPECT_FALSE(fs::exists(builds)) << "nothing was built";
}

TEST_F(Languages, IncludedFilesJoinTheProgramBeforeItCompiles) {
    // A driver in include/cpp/ calls the submission's solve(); include/default/
    // adds a file that include/cpp/ overwrites, and one the program's own
    // file of the same name loses to.
    write("pkg/include/default/note.txt", "default\n");
    write("pkg/include/default/shared.txt", "default\n");
    write("pkg/include/cpp/note.txt", "cpp\n");
    write("pkg/include/cpp/main.cpp", "#include <cstdio>\nlong solve(long, long);\nint main(){long a,b;if(std::scanf(\"%ld %ld\",&a,&b)!=2)return 1;std::printf(\"%ld\\n\",solve(a,b));}\n");
    // Would end a Python program at once; for a C++ submission this folder must not be copied at
    // all.
    write("pkg/include/python3/unused.py", "raise SystemExit(1)\n");
    write("pkg/submissions/accepted/solve/solve.cpp", "long solve(long a, long b) { return a + b; }\n");
    write("pkg/submissions/accepted/solve/shared.txt", "own\n");
    program_request r;
    r.path = (root / "pkg/submissions/accepted/solve").string();
    r.shown = "submissions/accepted/solve";
    // The order matters: later folders overwrite earlier ones. {language} becomes the detected
    // code, here cpp, so the language has to be known before the files are joined.
    r.include_dirs = {(root / "pkg/include/default").string(), (root / "pkg/include/{language}").string()};
    built_program p = build_program(shipped, r, builds);
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.language, "cpp");
    EXPECT_EQ(run(p, "3 4\n"), "7\n");
    std::ifstream note(p.directory + "/note.txt"), shared(p.directory + "/shared.txt");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(note)), {}), "cpp\n");
    // The program's own text was "own", so an included file replaces the submission's file of the
    // same name.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(shared)), {}), "default\n");
    EXPECT_FALSE(fs::exists(p.directory + "/unused.py"));
    // The included files are part of the key: another driver, another build.
    write("pkg/include/cpp/main.cpp", "#include <cstdio>\nlong solve(long, long);\nint main(){std::printf(\"%ld\\n\",solve(1,1));}\n");
    built_program other = build_program(shipped, r, builds);
    ASSERT_TRUE(other.ok()) << other.error;
    EXPECT_NE(other.directory, p.directory);
    EXPECT_EQ(run(other, ""), "2\n");
}

TEST_F(Languages, AValidatorFolderWithScriptsIsBuiltAndStartedThroughThem) {
    // The folder's name is filled in while build runs, so the finished run script reports where it
    // was built. The check below compares that with the name of the kept folder.
    write("v/build", "#!/bin/sh\nset -e\nprintf '#!/bin/sh\\necho valid from %s\\n' \"$(basename \"$(pwd)\")\" > run\nchmod +x run\n", true);
    write("v/checker.cpp", "int main() {}\n");  // a language's file, but the scripts decide
    program_request r;
    r.path = (root / "v").string();
    r.shown = "input_validators/v";
    r.scripts_allowed = true;
    built_program p = build_program(shipped, r, builds);
    ASSERT_TRUE(p.ok()) << p.error;
    // Empty because the scripts decide how to build and start the program, and no entry of the
    // table is used.
    EXPECT_EQ(p.language, "");
    EXPECT_EQ(p.command, (std::vector<std::string>{p.directory + "/run"}));
    EXPECT_EQ(run(p, ""), "valid from " + fs::path(p.directory).filename().string() + "\n");

    // Not allowed: the folder is a C++ program.
    r.scripts_allowed = false;
    built_program as_cpp = build_program(shipped, r, builds);
    EXPECT_EQ(as_cpp.language, "cpp");

    r.scripts_allowed = true;
    // A run script alone is enough; build is optional.
    write("runonly/run", "#!/bin/sh\necho ran\n", true);
    r.path = (root / "runonly").string();
    built_program run_only = build_program(shipped, r, builds);
    ASSERT_TRUE(run_only.ok()) << run_only.error;
    EXPECT_EQ(run(run_only, ""), "ran\n");

    // Written without the executable flag, which must be reported instead of passing the folder on
    // to language detection.
    write("noexec/build", "#!/bin/sh\ntrue\n");
    r.path = (root / "noexec").string();
    r.shown = "output_validator";
    EXPECT_EQ(build_program(shipped, r, builds).error, "output_validator: build is not executable");

    // The script succeeds but creates nothing, so the check for run has to follow the build.
    write("norun/build", "#!/bin/sh\ntrue\n", true);
    r.path = (root / "norun").string();
    EXPECT_EQ(build_program(shipped, r, builds).error, "output_validator: has no run script after its build");

    write("failing/build", "#!/bin/sh\necho \"cannot find $(pwd)/thing\" >&2\nexit 3\n", true);
    r.path = (root / "failing").string();
    built_program failing = build_program(shipped, r, builds);
    // The script printed the full path of its build folder; that prefix is removed, leaving
    // "thing", and the final line end is dropped.
    EXPECT_EQ(failing.error, "output_validator: build failed (exit status 3):\ncannot find thing")
        << "what the script says names its files as the folder's own";
}

TEST_F(Languages, JvmLanguagesHoldTheirMemoryByTheirOwnFlags) {
    built_program p = build(write("heap/Main.java", java_main));
    if (!p.not_installed.empty()) GTEST_SKIP() << p.not_installed;
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_FALSE(p.address_space_limit);
    // The 256 comes from the memory limit in the fixture's build, written into the command as a
    // heap flag in place of an address space limit.
    EXPECT_NE(std::find(p.command.begin(), p.command.end(), "-Xmx256m"), p.command.end());
    // Java takes what follows the class name as the program's arguments, so flags such as the heap
    // limit must stand before it.
    EXPECT_EQ(p.command.back(), "Main");
    EXPECT_EQ(p.command[0], "/usr/bin/java");
    EXPECT_TRUE(build(write("heapc/a.c", c_source)).address_space_limit);
    // gccgo's runtime and node reserve more address space than a common
    // limit allows before they run a line: their limit is their peak memory
    // (and node's heap flag).
    const std::pair<const char*, const char*> others[] = {{"heapgo/a.go", "package main\nfunc main() {}\n"},
                                                          {"heapjs/a.js", "console.log(1);\n"}};
    for (const auto& [file, text] : others) {
        built_program other = build(write(file, text));
        // Moves on to the next language instead of skipping, so a missing Go does not hide the
        // check for JavaScript.
        if (!other.not_installed.empty()) continue;
        ASSERT_TRUE(other.ok()) << other.error;
        EXPECT_FALSE(other.address_space_limit) << file;
    }
}

} // namespace
} // namespace problemset

namespace problemset {
namespace {

// PyPy where it is installed, else CPython: a missing executable of the
// commands gives way to its stand-in, and one that is there stays.
TEST_F(Languages, AMissingInterpreterGivesWayToItsStandIn) {
    const std::string head = "toy:\n  name: Toy\n  extensions: [.toy]\n";
    language_table missing = table_of(head + "  run: /no/such/pypy {mainfile}\n  otherwise: {/no/such/pypy: /bin/cat}\n");
    // The swap is already visible in the loaded table, before any build, and touches the
    // executable alone: {mainfile} keeps its place.
    EXPECT_EQ(missing.find("toy")->run, (std::vector<std::string>{"/bin/cat", "{mainfile}"}));
    language_table present = table_of(head + "  run: /bin/sh {mainfile}\n  otherwise: {/bin/sh: /bin/cat}\n");
    EXPECT_EQ(present.find("toy")->run, (std::vector<std::string>{"/bin/sh", "{mainfile}"}));
}

} // namespace
} // namespace problemset

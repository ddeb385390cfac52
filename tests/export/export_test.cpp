// single_source on the fixture tree (what lands in the file, and in which
// order) and on real programs of the set: every export compiles alone and
// behaves as the program CMake built.
#include "run_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::program_run;
using test_support::run_program;

const std::vector<std::string> compile_flags = {"-std=c++20", "-O2",     "-Wall",  "-Wextra",
                                                "-Wpedantic", "-Wshadow", "-Werror"};

fs::path work_dir() {
    fs::path dir = fs::path(EXPORT_WORK_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(dir);
    return dir;
}

program_run export_of(std::vector<std::string> args) {
    args.insert(args.begin(), "single_source");
    return run_program(args);
}

// Compiles SOURCE alone as a contest system would; returns the program's path.
std::string compile(const fs::path& source, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> argv = {"/usr/bin/g++"};
    argv.insert(argv.end(), compile_flags.begin(), compile_flags.end());
    argv.insert(argv.end(), extra.begin(), extra.end());
    std::string out = (source.parent_path() / source.stem()).string();
    argv.insert(argv.end(), {source.string(), "-o", out});
    program_run r = run_program(argv, "", 240.0);
    EXPECT_EQ(r.status, 0) << "compiling " << source << ":\n" << r.err;
    return out;
}

size_t count_of(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

const std::string piece = "// single_source: tests/export/fixture/";

TEST(ExportFixture, EachHeaderOnceInDependencyOrderWithoutUnusedPieces) {
    program_run r = export_of({"--targets", EXPORT_FIXTURE_MANIFESTS, "export_fixture_prog"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string& text = r.out;

    // base.h is reached as "base.h" and as "../base.h": one copy.
    EXPECT_EQ(count_of(text, "fixture marker: base.h"), 1u);
    EXPECT_EQ(count_of(text, "struct base {"), 1u);
    // unused.cpp is in the library, but nothing the program links needs it.
    EXPECT_EQ(count_of(text, "fixture marker: unused"), 0u);
    EXPECT_EQ(count_of(text, "never_called"), 0u);
    // chain.cpp is needed only through used.cpp, and is there.
    EXPECT_EQ(count_of(text, piece + "lib/chain.cpp"), 1u);
    // No project include and no #pragma once is left; each standard include once.
    EXPECT_EQ(count_of(text, "#include \""), 0u);
    EXPECT_EQ(count_of(text, "#pragma once"), 0u);
    EXPECT_EQ(count_of(text, "#include <string>"), 1u);
    // Headers after what they include, then library sources, then the program.
    std::vector<std::string> order = {"lib/base.h", "lib/shape.h", "lib/used.cpp", "prog.cpp"};
    std::vector<std::string> also_after_base = {"lib/extra/more.h"};
    size_t last = 0;
    for (const auto& name : order) {
        size_t at = text.find(piece + name + "\n");
        ASSERT_NE(at, std::string::npos) << name << " missing:\n" << text;
        EXPECT_GT(at, last) << name << " out of order:\n" << text;
        last = at;
    }
    size_t base_at = text.find(piece + "lib/base.h\n");
    for (const auto& name : also_after_base) {
        size_t at = text.find(piece + name + "\n");
        EXPECT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, base_at) << name;
        EXPECT_LT(at, text.find(piece + "lib/used.cpp\n")) << name;
    }
}

// A link map another linker wrote (mold's table, with no section of archive
// members) is refused: read as GNU ld's it names no member, and the export
// would lack every library source.
TEST(ExportFixture, RefusesALinkMapItCannotRead) {
    fs::path manifests = work_dir() / "manifests";
    fs::remove_all(manifests);
    fs::copy(EXPORT_FIXTURE_MANIFESTS, manifests);
    fs::path map = work_dir() / "other-linker.map";
    std::ofstream(map) << "               VMA       Size Align Out     In      Symbol\n"
                          "                 0         64     8 EHDR\n";
    fs::path target = manifests / "export_fixture_prog.target";
    std::ifstream in(target);
    std::string described, line;
    while (std::getline(in, line)) described += (line.rfind("link_map ", 0) == 0 ? "link_map " + map.string() : line) + "\n";
    in.close();
    std::ofstream(target) << described;

    program_run r = export_of({"--targets", manifests.string(), "export_fixture_prog"});
    EXPECT_NE(r.status, 0) << r.out;
    EXPECT_NE(r.err.find("is not GNU ld's"), std::string::npos) << r.err;
}

TEST(ExportFixture, CompilesAloneAndMatchesItsCMakeTwin) {
    fs::path source = work_dir() / "export_fixture_prog.cpp";
    program_run r = export_of({"--targets", EXPORT_FIXTURE_MANIFESTS, "export_fixture_prog", "-o", source.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string exported = compile(source);
    for (std::string seed : {"1", "-4", "12"}) {
        program_run twin = run_program({EXPORT_FIXTURE_PROG, seed});
        program_run mine = run_program({exported, seed});
        EXPECT_EQ(twin.status, 0);
        EXPECT_EQ(mine.status, twin.status);
        EXPECT_EQ(mine.out, twin.out) << "seed " << seed;
    }
}

// A generator of the set links three libraries (the random layer, the frame
// and the shapes): its export must write the same bytes, failures included.
TEST(ExportSet, GeneratorMatchesItsCMakeTwin) {
    fs::path source = work_dir() / "hewtests_mix.cpp";
    program_run r = export_of({"hewtests_mix", "-o", source.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count_of(r.out, "#include \""), 0u);
    std::string exported = compile(source);
    const std::vector<std::vector<std::string>> cases = {
        {"10", "100", "50", "3"}, {"200", "1000000", "4000", "7"}, {"5", "-1", "1", "1"}, {"1", "2", "3"}};
    for (const auto& args : cases) {
        std::vector<std::string> twin_argv = {"hewtests_mix"};
        std::vector<std::string> mine_argv = {exported};
        twin_argv.insert(twin_argv.end(), args.begin(), args.end());
        mine_argv.insert(mine_argv.end(), args.begin(), args.end());
        program_run twin = run_program(twin_argv);
        program_run mine = run_program(mine_argv);
        EXPECT_EQ(mine.status, twin.status) << args[0] << " " << args[1];
        EXPECT_EQ(mine.out, twin.out) << args[0] << " " << args[1];
        EXPECT_EQ(mine.err, twin.err) << args[0] << " " << args[1];
    }
}

TEST(ExportSet, LeavesOutLibrarySourcesTheProgramDoesNotLink) {
    // hew_adaptive runs the four priced strategies; the settling pieces are
    // used only by the alternative and rejected solvers.
    program_run r = export_of({"hew_adaptive"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count_of(r.out, "// single_source: hew/strategies/pricing.cpp\n"), 1u);
    EXPECT_EQ(count_of(r.out, "// single_source: hew/strategies/settle_item.cpp\n"), 0u);
    EXPECT_EQ(count_of(r.out, "// single_source: hew/hew_adaptive.cpp\n"), 1u);
}

// A platform header a solver includes only behind a guard stays behind it in
// the export, where a contest system on another platform compiles the plain
// fallback; standard headers still go to the top.
TEST(ExportSet, GuardedPlatformIncludesStayUnderTheirGuard) {
    for (const char* program : {"wheelrank", "tilecheck_trie"}) {
        program_run r = export_of({program});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string guarded = "#if defined(__linux__) && __has_include(<sys/mman.h>)\n#include <sys/mman.h>\n#endif\n";
        EXPECT_EQ(count_of(r.out, guarded), 1u) << program;
        EXPECT_EQ(count_of(r.out, "#include <sys/mman.h>"), 1u) << program;
        EXPECT_LT(r.out.find("#include <iostream>"), r.out.find("// single_source: ")) << program;
    }
}

// The testlib form includes "testlib.h" and nothing of the layer, and must
// compile as one translation unit against a header that defines testlib's
// globals itself. A stand-in made of the layer's header and source joined
// shows that without a real testlib.h; a real one is used when given.
void expect_testlib_form_matches(const fs::path& dir, const std::string& header_dir) {
    fs::path source = dir / "hewtests_bulk.cpp";
    ASSERT_EQ(export_of({"hewtests_bulk", "--testlib", "-o", source.string()}).status, 0);
    std::string exported = compile(source, {"-isystem", header_dir});
    for (std::vector<std::string> args : {std::vector<std::string>{"30", "1000", "200", "4"},
                                          std::vector<std::string>{"7", "2000000000", "50", "11"}}) {
        std::vector<std::string> twin_argv = {"hewtests_bulk"};
        std::vector<std::string> mine_argv = {exported};
        twin_argv.insert(twin_argv.end(), args.begin(), args.end());
        mine_argv.insert(mine_argv.end(), args.begin(), args.end());
        program_run twin = run_program(twin_argv);
        program_run mine = run_program(mine_argv);
        EXPECT_EQ(twin.status, 0);
        EXPECT_EQ(mine.status, twin.status);
        EXPECT_EQ(mine.out, twin.out);
    }
}

TEST(ExportSet, TestlibFormIncludesTestlibInsteadOfTheLayer) {
    program_run r = export_of({"hewtests_bulk", "--testlib"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count_of(r.out, "#include \"testlib.h\"\n"), 1u);
    EXPECT_EQ(count_of(r.out, "#include \""), 1u);
    EXPECT_EQ(count_of(r.out, "// single_source: hewtests/testlib/"), 0u);
    EXPECT_EQ(count_of(r.out, "// single_source: hewtests/shapes/shapes.cpp\n"), 1u);

    fs::path dir = work_dir();
    fs::path layer = fs::path(SINGLE_SOURCE_TREE) / "hewtests" / "testlib";
    std::string stand_in = test_support::read_file((layer / "testlib.h").string());
    std::string layer_source = test_support::read_file((layer / "testlib.cpp").string());
    layer_source.erase(layer_source.find("#include \"testlib.h\""), std::string("#include \"testlib.h\"").size());
    fs::create_directories(dir / "stand_in");
    std::ofstream(dir / "stand_in" / "testlib.h") << stand_in << "\n" << layer_source;
    expect_testlib_form_matches(dir, (dir / "stand_in").string());
}

TEST(ExportSet, TestlibFormAgainstARealTestlib) {
    const char* real = std::getenv("TESTLIB_INCLUDE_DIR");
    if (!real || !fs::exists(fs::path(real) / "testlib.h")) {
        GTEST_SKIP() << "no real testlib.h given (TESTLIB_INCLUDE_DIR): the testlib form is not compiled against one";
    }
    expect_testlib_form_matches(work_dir(), real);
}

TEST(ExportInterface, ListsTheSetsProgramsAndRefusesOthers) {
    program_run list = export_of({"--list"});
    ASSERT_EQ(list.status, 0) << list.err;
    for (std::string name : {"hew_adaptive\n", "hewtests_anti_a\n", "sigilcensus\n", "triplan_input_validator\n",
                             "sigilcensus_output_validator\n", "hew_output_validator\n"}) {
        EXPECT_EQ(count_of(list.out, name), 1u) << name;
    }
    // Tools of the project are no programs of the set, libraries are no programs.
    for (std::string name : {"hew_judge\n", "single_source\n", "hew_core\n", "export_fixture_prog\n"}) {
        EXPECT_EQ(count_of(list.out, name), 0u) << name;
    }

    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"no_such_program"}, "unknown program no_such_program"},
        {{"hew_core"}, "unknown program hew_core"},
        {{"triplan", "--testlib"}, "no testlib form"},
        {{}, "usage"},
        {{"triplan", "--bogus"}, "unknown or incomplete option"},
    };
    for (const auto& [args, message] : refused) {
        program_run r = export_of(args);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

} // namespace

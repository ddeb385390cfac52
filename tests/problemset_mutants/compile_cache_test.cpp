// The compile cache keys a binary on what the compiler reads, not on where
// the files are: the same source and precompiled prefix compiled from another
// work folder (another tree's run of the same test) is copied from the cache,
// and a prefix with other content is compiled anew.
#include "check/check_steps.h"
#include "model/files.h"
#include "run/process.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace problemset;

using test_support::scratch_folder;

size_t cached_binaries(const fs::path& cache) {
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(cache))
        if (entry.path().extension() != ".failed") ++count;
    return count;
}

// Writes PREFIX and a program after it into WORK, compiles the program with
// the prefix included first, and says whether it then prints 7.
bool compile_and_run(check_context& context, const fs::path& work, const std::string& prefix, const fs::path& cache) {
    fs::create_directories(work);
    const std::string header = (work / "prefix.h").string();
    const std::string source = (work / "main.cpp").string();
    write_atomic(header, prefix);
    write_atomic(source, prefix + "int main() { std::cout << 3 + 4 << '\\n'; }\n");
    if (!compile_programs(context, "t", {precompiled_header_job(header)}, cache.string())[0].empty()) return false;
    const std::string binary = (work / "main").string();
    if (!compile_programs(context, "t", {{source, binary, flags_including(header)}}, cache.string())[0].empty())
        return false;
    const std::string out = (work / "out").string();
    process_end end = run_process({binary}, {"", out, ""}, run_limits{});
    return end.exited && end.exit_status == 0 && read_whole(out) == "7\n";
}

// A scratch folder and a quiet context that compiles one job at a time.
struct CompileCache : ::testing::Test {
    static check_options quiet_options() {
        check_options options;
        options.jobs = 1;
        options.quiet = true;
        return options;
    }
    scratch_folder s{"compile-cache"};
    check_context context{quiet_options()};
};

TEST_F(CompileCache, KeysOnContentNotOnWhereTheFilesAre) {
    const fs::path cache = s.root / "cache";

    ASSERT_TRUE(compile_and_run(context, s.root / "first", "#include <iostream>\n", cache));
    EXPECT_EQ(cached_binaries(cache), 2u) << "the precompiled prefix and the program";

    ASSERT_TRUE(compile_and_run(context, s.root / "second", "#include <iostream>\n", cache));
    EXPECT_EQ(cached_binaries(cache), 2u) << "the same files in another folder must come from the cache";

    ASSERT_TRUE(compile_and_run(context, s.root / "third", "#include <iostream>\n#include <vector>\n", cache));
    EXPECT_EQ(cached_binaries(cache), 4u) << "another prefix is another program";
}

// A failed compile is cached too; coming from the cache for a source in
// another folder, its complaint names that source, not the first one.
TEST_F(CompileCache, ACachedFailureNamesTheSourceCompiledNow) {
    const std::string cache = (s.root / "cache").string();
    std::vector<std::string> complaints;
    for (const char* folder : {"first", "second"}) {
        fs::create_directories(s.root / folder);
        const std::string source = (s.root / folder / "broken.cpp").string();
        write_atomic(source, "int main() { return undeclared; }\n");
        complaints.push_back(compile_programs(context, "t", {{source, (s.root / folder / "broken").string()}}, cache)[0]);
        EXPECT_NE(complaints.back().find(source), std::string::npos) << complaints.back();
        EXPECT_NE(complaints.back().find("undeclared"), std::string::npos) << complaints.back();
    }
    EXPECT_EQ(complaints[1].find((s.root / "first").string()), std::string::npos)
        << "the cached complaint names the first folder:\n" << complaints[1];
}

// Warning options change what the compiler says, not what it writes: a
// program compiled with them serves the same compile without them (the
// export check's compiles serve the packages'), but one compiled without them
// never serves a compile that asks for them, which must still fail on a
// warning made an error.
TEST_F(CompileCache, ACompileWithWarningsServesOneWithoutThemNeverTheReverse) {
    const std::string cache = (s.root / "cache").string();
    const std::vector<std::string> strict = {"-std=c++20", "-O2", "-Wall", "-Wextra", "-Werror"};
    fs::create_directories(s.root / "out");

    const std::string clean = (s.root / "clean.cpp").string();
    write_atomic(clean, "int main() { return 0; }\n");
    ASSERT_EQ(compile_programs(context, "t", {{clean, (s.root / "out/strict").string(), strict}}, cache)[0], "");
    EXPECT_EQ(cached_binaries(fs::path(cache)), 2u) << "kept under both keys";
    ASSERT_EQ(compile_programs(context, "t", {{clean, (s.root / "out/plain").string()}}, cache)[0], "");
    EXPECT_EQ(cached_binaries(fs::path(cache)), 2u) << "the compile without warnings must come from the cache";
    EXPECT_EQ(read_whole((s.root / "out/plain").string()), read_whole((s.root / "out/strict").string()));

    const std::string unused = (s.root / "unused.cpp").string();
    write_atomic(unused, "int main() { int never_read = 3; return 0; }\n");
    ASSERT_EQ(compile_programs(context, "t", {{unused, (s.root / "out/unused-plain").string()}}, cache)[0], "");
    std::string complaint = compile_programs(context, "t", {{unused, (s.root / "out/unused-strict").string(), strict}}, cache)[0];
    EXPECT_NE(complaint.find("never_read"), std::string::npos) << "served from the cache: " << complaint;
}

// `problemset compile`: every source to OUT/<name>, each failure named on
// standard error with exit status 1; without sources or --out, status 2.
TEST_F(CompileCache, TheCompileCommandBuildsEachSourceAndNamesEachFailure) {
    write_atomic((s.root / "seven.cpp").string(), "#include <cstdio>\nint main() { std::printf(\"7\\n\"); }\n");
    write_atomic((s.root / "unused.cpp").string(), "int main() { int never_read = 3; return 0; }\n");
    const std::string problemset = std::string(BIN_DIR) + "/problemset";
    const std::string out = (s.root / "out").string(), err = (s.root / "err").string();
    process_end end = run_process({problemset, "compile", (s.root / "seven.cpp").string(), (s.root / "unused.cpp").string(),
                                   "--out", out, "--flag", "-Wall", "--flag", "-Werror", "--work", (s.root / "work").string()},
                                  {"", "", err}, run_limits{});
    EXPECT_TRUE(end.exited && end.exit_status == 1) << describe_end(end);
    std::string complaints = read_whole(err).value_or("");
    EXPECT_NE(complaints.find("unused.cpp"), std::string::npos) << complaints;
    EXPECT_NE(complaints.find("never_read"), std::string::npos) << complaints;
    EXPECT_FALSE(fs::exists(s.root / "out/unused"));
    const std::string printed = (s.root / "printed").string();
    end = run_process({out + "/seven"}, {"", printed, ""}, run_limits{});
    EXPECT_EQ(read_whole(printed), "7\n");

    end = run_process({problemset, "compile", (s.root / "seven.cpp").string()}, {"", "", err}, run_limits{});
    EXPECT_TRUE(end.exited && end.exit_status == 2) << describe_end(end);
    EXPECT_NE(read_whole(err).value_or("").find("--out"), std::string::npos);
}

// The build's compilers, and `problemset`'s, run with a huge-page preload
// (tools/compiler_huge_pages.cpp) that must only make them faster: a program
// compiled through compile_programs, which uses it, is the same byte for
// byte as the one the bare compiler writes, and the compiler says nothing
// about the preload (a library the loader refuses would be named on every
// compile's standard error).
TEST_F(CompileCache, TheHugePagePreloadLeavesTheBinaryAsItIs) {
    const fs::path library = fs::path(HEW_BIN_DIR).parent_path() / "lib" / "libcompiler_huge_pages.so";
    if (!HUGE_PAGES_EXPECTED) GTEST_SKIP() << "configured with -DHEW_HUGE_PAGES=OFF";
    ASSERT_TRUE(fs::is_regular_file(library)) << library << " was not built at configure time";

    const std::string source = (s.root / "main.cpp").string();
    write_atomic(source, "#include <iostream>\n#include <map>\n#include <string>\n"
                         "int main() { std::map<std::string, int> m{{\"a\", 1}}; std::cout << m.size() << '\\n'; }\n");
    const std::string preloaded = (s.root / "preloaded").string();
    ASSERT_EQ(compile_programs(context, "t", {{source, preloaded}}, (s.root / "cache").string())[0], "");

    const std::string bare = (s.root / "bare").string(), bare_err = (s.root / "bare.err").string();
    std::vector<std::string> argv{find_in_path("env"), "-u", "LD_PRELOAD", "-u", "GLIBC_TUNABLES", find_in_path("g++")};
    argv.insert(argv.end(), contest_flags.begin(), contest_flags.end());
    argv.insert(argv.end(), {"-o", bare, source});
    process_end end = run_process(argv, {"", "", bare_err}, run_limits{});
    ASSERT_TRUE(end.exited && end.exit_status == 0) << read_whole(bare_err).value_or("");
    EXPECT_EQ(read_whole(preloaded), read_whole(bare)) << "the preload changed what the compiler wrote";

    const std::string err = (s.root / "preloaded.err").string();
    argv = {find_in_path("env"), "LD_PRELOAD=" + library.string(), "GLIBC_TUNABLES=glibc.malloc.hugetlb=1",
            find_in_path("g++")};
    argv.insert(argv.end(), contest_flags.begin(), contest_flags.end());
    argv.insert(argv.end(), {"-o", (s.root / "again").string(), source});
    end = run_process(argv, {"", "", err}, run_limits{});
    EXPECT_TRUE(end.exited && end.exit_status == 0);
    EXPECT_EQ(read_whole(err).value_or("?"), "") << "the compiler complained with the preload";
    EXPECT_EQ(read_whole((s.root / "again").string()), read_whole(bare));
}

} // namespace

// The compile cache keys a binary on what the compiler reads, not on where
// the files are: the same source and precompiled prefix compiled from another
// work folder (another tree's run of the same test) is copied from the cache,
// and a prefix with other content is compiled anew.
#include "compile.h"
#include "files.h"
#include "process.h"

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

} // namespace

// Two builds are one program when the loader maps the same bytes of them:
// the name of the source file and the build-id, which differ between builds
// of the same code, do not count; one constant changed does.
#include "check/check_steps.h"
#include "model/files.h"
#include "mutants/machine_code.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace problemset;

using test_support::scratch_folder;

TEST(MachineCode, SameCodeFromAnotherFileIsOneImageAndAChangedConstantIsNot) {
    scratch_folder s("machine-code");
    auto source = [](int constant) {
        return "#include <cstdio>\nint main() { int n = 0; if (std::scanf(\"%d\", &n) != 1) return 1; std::printf(\"%d\\n\", n * " +
               std::to_string(constant) + "); }\n";
    };
    const std::vector<std::pair<std::string, int>> programs = {{"first", 3}, {"second_name", 3}, {"changed", 4}};
    std::vector<compile_job> jobs;
    for (const auto& [name, constant] : programs) {
        std::string file = (s.root / (name + ".cpp")).string();
        write_atomic(file, source(constant));
        jobs.push_back({file, (s.root / name).string()});
    }
    check_options options;
    options.quiet = true;
    check_context context(options);
    for (const auto& failure : compile_programs(context, "t", jobs, (s.root / "cache").string())) ASSERT_EQ(failure, "");

    auto first = loaded_image(jobs[0].binary), second = loaded_image(jobs[1].binary), changed = loaded_image(jobs[2].binary);
    ASSERT_TRUE(first && second && changed);
    // The files themselves differ (the symbol table names the source file).
    EXPECT_NE(read_whole(jobs[0].binary), read_whole(jobs[1].binary));
    EXPECT_EQ(*first, *second);
    EXPECT_NE(*first, *changed);

    EXPECT_FALSE(loaded_image((s.root / "first.cpp").string()));
    EXPECT_FALSE(loaded_image((s.root / "no-such-file").string()));
}

} // namespace

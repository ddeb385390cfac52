// The suites' main: every test process gets a temporary folder of its own.
//
// CTest runs each test of a suite as its own process, several at once, and
// the suites write fixed names under GoogleTest's TempDir() (an input file,
// a transcript). With one folder for all of them, two tests of one suite
// running together wrote and read each other's files. TempDir() reads
// TEST_TMPDIR at each call, so pointing it at a fresh folder here, before any
// test starts, keeps every process's files apart. The folder goes when every
// test passed; after a failure it stays for the reader of the log.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string private_temporary_folder() {
    const char* base = std::getenv("TEST_TMPDIR");
    std::filesystem::path parent = base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    std::string pattern = (parent / "run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return "";
    return pattern + "/";
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string folder = private_temporary_folder();
    if (!folder.empty()) ::setenv("TEST_TMPDIR", folder.c_str(), 1);
    int status = RUN_ALL_TESTS();
    if (!folder.empty() && status == 0) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    return status;
}

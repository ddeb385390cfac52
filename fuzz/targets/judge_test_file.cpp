// The judge's test-file reader in both modes on arbitrary bytes. Besides
// never crashing: a file either reading returns is consistent (T cases of n
// heights each, every height within 0..h), and a file the strict reading
// takes is read the same by the lenient one.
#include "judge.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void check_consistent(const judge::test_file& f, const char* mode) {
    bool ok = f.cases.size() == f.T;
    for (const auto& heights : f.cases) {
        ok = ok && heights.size() == f.n;
        for (uint32_t v : heights) ok = ok && v <= f.h;
    }
    if (!ok) {
        std::fprintf(stderr, "the %s reading returned a file that disagrees with itself\n", mode);
        std::abort();
    }
}

bool same(const judge::test_file& a, const judge::test_file& b) {
    return a.T == b.T && a.n == b.n && a.h == b.h && a.param_a == b.param_a && a.param_b == b.param_b &&
           a.cases == b.cases;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string lenient_error, strict_error;
    const auto lenient = judge::parse_test_file(text, lenient_error);
    const auto strict = judge::parse_test_file_strict(text, strict_error);
    if (lenient) check_consistent(*lenient, "lenient");
    if (!lenient && lenient_error.empty()) std::abort();
    if (!strict && strict_error.empty()) std::abort();
    if (strict) {
        check_consistent(*strict, "strict");
        if (!lenient || !same(*lenient, *strict)) {
            std::fprintf(stderr, "strictly read, but the lenient reading differs: %s\n", lenient_error.c_str());
            std::abort();
        }
    }
    return 0;
}

// rangeseek_1 against the reference rangeseek_3 on small rings inside the
// contract (1 <= a, b <= n), and against the enumerating rangeseek_2 where
// its k (n - k) pairs are few.
#include "stdio_swap.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

int rangeseek_1_main();
int rangeseek_2_main();
int rangeseek_3_main();

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepare_streams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int64_t n = in.ConsumeIntegralInRange<int64_t>(1, 400);
    const int64_t a = in.ConsumeIntegralInRange<int64_t>(1, n);
    const int64_t b = in.ConsumeIntegralInRange<int64_t>(1, n);
    const std::string text = std::to_string(n) + " " + std::to_string(a) + " " + std::to_string(b) + "\n";

    int s1 = 0, s2 = 0, s3 = 0;
    const std::string fast = fuzz::run_program(rangeseek_1_main, text, s1);
    const std::string scan = fuzz::run_program(rangeseek_3_main, text, s3);
    const std::string all = n <= 120 ? fuzz::run_program(rangeseek_2_main, text, s2) : scan;
    if (s1 != 0 || s2 != 0 || s3 != 0 || fast != scan || all != scan) {
        std::fprintf(stderr, "input: %srangeseek_1: %srangeseek_3: %srangeseek_2: %s", text.c_str(), fast.c_str(),
                     scan.c_str(), all.c_str());
        std::abort();
    }
    return 0;
}

// One batch solver's whole input path on arbitrary bytes: the program's own
// main (renamed SOLVER) with the input on std::cin. Any sanitizer report,
// crash or hang is a finding; a status other than 0 is one too, since every
// solver ends with 0 on any input within the work bound.
#include "bounds.h"
#include "stdio_swap.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

int SOLVER();

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepare_streams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!fuzz::BOUND(input)) return -1;
    int status = 0;
    fuzz::run_program(SOLVER, input, status);
    if (status != 0) {
        std::fprintf(stderr, "the solver ended with status %d\n", status);
        std::abort();
    }
    return 0;
}

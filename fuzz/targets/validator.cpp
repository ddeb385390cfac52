// One input validator on arbitrary bytes: it must end with a verdict (42 or
// 43) and never crash. Whatever it accepts lies inside the problem's
// contract, so the problem's main solver must then run on it without a
// sanitizer report, with status 0 and within the per-input time bound
// (-timeout): a validator that lets through what the solvers exclude is a
// finding.
#include "stdio_swap.h"
#include "strict_reader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

int VALIDATOR();
int SOLVER();

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepare_streams();
    validate::throw_verdicts(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    int status = -1;
    try {
        fuzz::run_program(VALIDATOR, input, status);
    } catch (const validate::verdict& v) {
        status = v.status;
    }
    if (status != validate::valid_status && status != validate::invalid_status) {
        std::fprintf(stderr, "the validator ended with status %d\n", status);
        std::abort();
    }
    if (status != validate::valid_status) return 0;
    int solver_status = 0;
    fuzz::run_program(SOLVER, input, solver_status);
    if (solver_status != 0) {
        std::fprintf(stderr, "the main solver ended with status %d on an accepted input\n", solver_status);
        std::abort();
    }
    return 0;
}

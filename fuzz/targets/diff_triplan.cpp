// The three formula programs on arbitrary triples of 64-bit numbers (any
// undefined behaviour is a sanitizer report). Their formulas differ by
// design; inside the contract (|x|, |y|, |z| <= 10^18) what must hold is
// what the statement's two rejected variants promise against the solver:
// the halves plan alone is never better, and the variant with (2 D) div 3 is
// never better and at most one worse.
#include "stdio_swap.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

int triplan_main();
int triplan_flawed_a_main();
int triplan_flawed_b_main();

namespace {

constexpr int64_t bound = 1'000'000'000'000'000'000;

bool inside(int64_t v) { return v >= -bound && v <= bound; }

int64_t value_of(const std::string& text) {
    int64_t v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        std::fprintf(stderr, "not a number: \"%s\"\n", text.c_str());
        std::abort();
    }
    return v;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepare_streams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Half of the inputs inside the contract, so that the comparison has work.
    const bool contract = in.ConsumeBool();
    int64_t v[3];
    for (int64_t& x : v) x = contract ? in.ConsumeIntegralInRange<int64_t>(-bound, bound) : in.ConsumeIntegral<int64_t>();
    const std::string text = std::to_string(v[0]) + " " + std::to_string(v[1]) + " " + std::to_string(v[2]) + "\n";

    int s0 = 0, sa = 0, sb = 0;
    const std::string best = fuzz::run_program(triplan_main, text, s0);
    const std::string halves = fuzz::run_program(triplan_flawed_a_main, text, sa);
    const std::string thirds = fuzz::run_program(triplan_flawed_b_main, text, sb);
    if (s0 != 0 || sa != 0 || sb != 0) std::abort();
    if (!inside(v[0]) || !inside(v[1]) || !inside(v[2])) return 0;
    const int64_t r = value_of(best), ra = value_of(halves), rb = value_of(thirds);
    if (ra < r || rb < r || rb > r + 1) {
        std::fprintf(stderr, "input: %striplan %lld, flawed_a %lld, flawed_b %lld\n", text.c_str(),
                     static_cast<long long>(r), static_cast<long long>(ra), static_cast<long long>(rb));
        std::abort();
    }
    return 0;
}

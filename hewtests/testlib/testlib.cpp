/*
 * Holds the one rnd object, derives its starting state from the command line and reports failures.
 * registerGen has to run before the first draw: until then the seed is 0 and draws ignore the
 * arguments. The inline draws call the fail functions here for unusable ranges, and these end the
 * process through quitf.
 */
#include "testlib.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

random_t rnd;

using testlib_detail::lcg_addend;
using testlib_detail::lcg_mask;
using testlib_detail::lcg_multiplier;

void quitf(TResult result, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The sizing pass uses up its va_list, so it runs on a copy and args stays fresh for the real
    // formatting.
    va_list sizing;
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::vector<char> message(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    std::vsnprintf(message.data(), message.size(), format, args);
    va_end(args);

    // Standard output is pushed out first so that an incomplete file keeps
    // every line written before the failure.
    std::cout.flush();
    std::fprintf(stderr, "%s%s\n", result == _fail ? "FAIL " : "", message.data());
    std::exit(result == _fail ? 3 : 0);
}

void random_t::set_seed(int argc, char* argv[]) {
    std::uint64_t value = 3905348978240129619ULL;
    for (int i = 1; i < argc; ++i) {
        const size_t length = std::strlen(argv[i]);
        for (size_t j = 0; j < length; ++j) {
            // Bytes enter as signed chars widened to 32 bits, as testlib has it.
            const auto byte = static_cast<std::uint32_t>(static_cast<signed char>(argv[i][j]));
            value = value * lcg_multiplier + byte + lcg_addend;
        }
        // Added once per argument, so boundaries count: "1 23" and "12 3" give different seeds,
        // and an empty argument still moves the state.
        value += lcg_multiplier / lcg_addend;
    }
    seed = value & lcg_mask;
}

namespace testlib_detail {

void fail_int_not_positive() { quitf(_fail, "random_t::next(int n): n must be positive"); }

void fail_unsigned_too_large() { quitf(_fail, "random_t::next(unsigned int n): n must be less INT_MAX"); }

// An empty next(from, to) ends here too: next(5, 3) asks for -1 values.
void fail_long_long_not_positive() { quitf(_fail, "random_t::next(long long n): n must be positive"); }

void fail_too_many_bits() { quitf(_fail, "random_t::next_bits(int bits): bits must be at most 63"); }

} // namespace testlib_detail

void registerGen(int argc, char* argv[], int random_generator_version) {
    if (random_generator_version != 1)
        quitf(_fail, "registerGen: only random generator version 1 is supported, got %d",
              random_generator_version);
    rnd.set_seed(argc, argv);
}

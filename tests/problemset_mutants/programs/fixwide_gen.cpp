// Fixture generator of "n\n":
//   fixwide_gen small SEED      n from 1 to 1000
//   fixwide_gen contract SEED   n over the whole contract, 1..10^12, its
//                               number of digits drawn uniformly
// Built a second time without the contract shape (fixwide_gen_plain), for
// the measure as it is without inputs over the contract.
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fixwide_gen small|contract SEED\n");
        return 3;
    }
    unsigned long long state = std::strtoull(argv[2], nullptr, 10) * 2654435761ull + 7;
    auto next = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state >> 11;
    };
    long long n = 0;
    if (std::strcmp(argv[1], "small") == 0) {
        n = static_cast<long long>(next() % 1000) + 1;
#ifndef FIXWIDE_NO_CONTRACT
    } else if (std::strcmp(argv[1], "contract") == 0) {
        unsigned long long digits = next() % 12 + 1, low = 1;
        for (unsigned long long d = 1; d < digits; ++d) low *= 10;
        n = static_cast<long long>(low + next() % (low * 9));
        if (n > 1000000000000LL) n = 1000000000000LL;
#endif
    } else {
        std::fprintf(stderr, "fixwide_gen: unknown shape %s\n", argv[1]);
        return 3;
    }
    std::printf("%lld\n", n);
}

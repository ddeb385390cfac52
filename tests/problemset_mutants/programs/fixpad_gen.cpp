// Fixture generator: N numbers from 0 to 99, drawn from SEED.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fixpad_gen N SEED\n");
        return 3;
    }
    int n = std::atoi(argv[1]);
    unsigned long long state = std::strtoull(argv[2], nullptr, 10) * 2654435761ull + 1;
    std::printf("%d\n", n);
    for (int i = 0; i < n; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The lowest bits of a generator modulo 2^64 repeat after a few steps (the last one merely
        // alternates), so each number is drawn from the top 31 bits.
        std::printf("%s%llu", i ? " " : "", (state >> 33) % 100);
    }
    std::printf("\n");
}

// Fixture generator: writes its two arguments as a test input.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fixsum_gen A B\n");
        return 3;
    }
    std::printf("%lld %lld\n", std::atoll(argv[1]), std::atoll(argv[2]));
}

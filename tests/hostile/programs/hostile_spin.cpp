// Hostile solver: spins the CPU for ever after the first line. With an
// argument S it spins for S seconds of CPU time only, then answers 3 (right
// for the tests' file) and waits for the verdict: slow, but not endless.
#include "hostile.h"

#include <ctime>

int main(int argc, char** argv) {
    hostile::read_first_line();
    if (argc < 2) {
        volatile unsigned long spins = 0;
        for (;;) spins = spins + 1;
    }
    double seconds = std::atof(argv[1]);
    while (static_cast<double>(std::clock()) / CLOCKS_PER_SEC < seconds) {
    }
    hostile::write_all(1, "! 3\n");
    char c;
    while (::read(0, &c, 1) > 0) {
    }
}

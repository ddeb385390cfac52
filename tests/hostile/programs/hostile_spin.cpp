// Hostile solver: spins the CPU for ever after the first line.
#include "hostile.h"

int main() {
    hostile::read_first_line();
    volatile unsigned long spins = 0;
    for (;;) spins = spins + 1;
}

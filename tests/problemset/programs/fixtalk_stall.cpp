// Fixture submission of the guessing game that stalls before its first
// query. "silent": waits for a reply to a query it never sent, as a solver
// that forgets to write or flush does; the pair is stuck. "think": computes
// for about 1.5 s of CPU time first, then guesses 1.
#include <cstdio>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
    int limit;
    if (std::scanf("%d", &limit) != 1) return 1;
    if (argc > 1 && std::strcmp(argv[1], "think") == 0) {
        volatile unsigned long spin = 0;
        while (std::clock() < CLOCKS_PER_SEC * 3 / 2) spin = spin + 1;
        std::printf("! 1\n");
        std::fflush(stdout);
        return 0;
    }
    char reply;
    return std::scanf(" %c", &reply) == 1 ? 0 : 1;
}

// Fixture: guesses 1 without asking.
#include <cstdio>

int main() {
    int limit;
    if (std::scanf("%d", &limit) != 1) return 1;
    std::printf("! 1\n");
    std::fflush(stdout);
}

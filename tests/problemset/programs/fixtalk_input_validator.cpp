// Fixture input validator of the guessing game: "X L\n", 1 <= X, L <= 100.
#include <cstdio>

int main() {
    int x, limit;
    char end;
    if (std::scanf("%d %d%c", &x, &limit, &end) != 3 || end != '\n' || std::getchar() != EOF || x < 1 || x > 100 ||
        limit < 1 || limit > 100) {
        std::fprintf(stderr, "line 1: expected X L, both in 1..100\n");
        return 43;
    }
    return 42;
}

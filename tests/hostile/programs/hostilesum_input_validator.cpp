// The batch fixture's input validator: "A B\n" with 1 <= A, B <= 1000.
#include <cstdio>

int main() {
    int a, b;
    char end;
    if (std::scanf("%d %d%c", &a, &b, &end) != 3 || end != '\n' || std::getchar() != EOF || a < 1 || a > 1000 ||
        b < 1 || b > 1000) {
        std::fprintf(stderr, "line 1: expected A B, both in 1..1000\n");
        return 43;
    }
    return 42;
}

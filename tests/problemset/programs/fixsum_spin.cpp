// Fixture: right, but spins the CPU without end on a sum of a million or more.
#include <cstdio>

int main() {
    long long a, b;
    if (std::scanf("%lld %lld", &a, &b) != 2) return 1;
    if (a + b >= 1000000) {
        volatile unsigned long long spin = 0;
        for (;;) spin = spin + 1;
    }
    std::printf("%lld\n", a + b);
}

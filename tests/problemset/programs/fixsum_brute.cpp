// Fixture: a brute force of the two-number sum. It counts up one unit at a
// time, so it refuses (exit 3) any number above 1000 before it starts.
#include <cstdio>

int main() {
    long long a, b;
    if (std::scanf("%lld %lld", &a, &b) != 2) return 1;
    if (a > 1000 || b > 1000) return 3;
    long long sum = 0;
    for (long long i = 0; i < a; ++i) ++sum;
    for (long long i = 0; i < b; ++i) ++sum;
    std::printf("%lld\n", sum);
}

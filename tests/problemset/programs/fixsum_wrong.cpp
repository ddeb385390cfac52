// Fixture: off by one once the sum passes 100.
#include <cstdio>

int main() {
    long long a, b;
    if (std::scanf("%lld %lld", &a, &b) != 2) return 1;
    std::printf("%lld\n", a + b > 100 ? a + b + 1 : a + b);
}

// Fixture: crashes with a segmentation fault when the first number is 0.
#include <csignal>
#include <cstdio>

int main() {
    long long a, b;
    if (std::scanf("%lld %lld", &a, &b) != 2) return 1;
    if (a == 0) std::raise(SIGSEGV);
    std::printf("%lld\n", a + b);
}

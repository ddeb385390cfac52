// Fixture: 1 when n (1 <= n <= 10^12) is odd, else 0, from its last digit.
// The digit is held in 64 bits though it needs four: narrowing it changes
// nothing, while narrowing n itself fails on every n past 2^31.
#include <iostream>

int main() {
    long long n = 0;
    if (!(std::cin >> n)) return 1;
    const long long last = n % 10;
    std::cout << last % 2 << '\n';
}

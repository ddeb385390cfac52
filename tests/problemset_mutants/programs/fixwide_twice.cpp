// Fixture: twice a number n (1 <= n <= 10^12). The number and its double
// need 64 bits once n passes 2^30, but the fixture's data stays far below:
// only inputs drawn over the whole contract tell a narrowed type apart.
#include <iostream>

int main() {
    long long n = 0;
    if (!(std::cin >> n)) return 1;
    const long long twice = n * 2;
    std::cout << twice << '\n';
}

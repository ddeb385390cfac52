// Floor of the numeric solvers: reads three signed 64-bit numbers and
// prints one, with the same stream set-up.
#include <cstdint>
#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int64_t n = 0, a = 0, b = 0;
    std::cin >> n >> a >> b;
    std::cout << n + a + b << '\n';
    return 0;
}

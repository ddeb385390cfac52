// Floor of the rotation inversion solver: reads n and n words into one
// reused buffer, as the solver does, and does nothing else.
#include <cstdint>
#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    uint32_t n = 0;
    std::cin >> n;
    std::string word;
    uint64_t first_bytes = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (!(std::cin >> word)) word.clear();
        if (!word.empty()) first_bytes += static_cast<unsigned char>(word[0]);
    }
    std::cout << first_bytes << '\n';
    return 0;
}

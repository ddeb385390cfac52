// Floor of the rotation inversion solver: reads n and n words into one
// reused buffer, as the solver does, and does nothing else.
#include "read_word_list.h"

#include <cstdint>
#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    uint32_t n = 0;
    const uint64_t first_bytes = read_word_list(n);
    std::cout << first_bytes << '\n';
    return 0;
}

// Floor of the string query solvers: reads n, m, the n patterns, the m step
// numbers, q and the q queries token by token, one reused string buffer,
// and writes one short answer line per query as they do.
#include "read_tile_input.h"

#include <cstdint>
#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::string s;
    const int32_t m = read_tile_patterns(s);
    read_tile_steps_and_queries(m, s);
    return 0;
}

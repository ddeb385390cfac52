// Floor of the hashing solver's prescribed start-up: reads the input as
// floor_tile_input does and, before it, builds the table of 1,000,006 powers
// of 239 modulo 10^18 + 9 with the solver's own multiplication (so the floor
// is not slower than the solver's way of doing the same work). What the
// solver does beyond this floor is its piece set and its per-query hashing.
#include "modhash.h"
#include "read_tile_input.h"

#include <cstdint>
#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    tilecheck::extend_powers(tilecheck::power_table_size);
    std::string s;
    const int32_t m = read_tile_patterns(s);
    read_tile_steps_and_queries(m, s);
    std::cout << tilecheck::pp.back() << '\n';
    return 0;
}

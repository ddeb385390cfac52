// Floor of the hashing solver's prescribed start-up: reads the input as
// floor_tile_input does and, before it, builds the table of 1,000,006 powers
// of 239 modulo 10^18 + 9 with the solver's own multiplication (so the floor
// is not slower than the solver's way of doing the same work). What the
// solver does beyond this floor is its piece set and its per-query hashing.
#include "modhash.h"

#include <cstdint>
#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    tilecheck::extend_powers(tilecheck::power_table_size);
    int32_t n = 0, m = 0, q = 0;
    std::cin >> n >> m;
    std::string s;
    for (int32_t i = 0; i < n; ++i) std::cin >> s;
    for (int32_t i = 0; i < m; ++i) {
        int32_t x = 0;
        std::cin >> x;
    }
    std::cin >> q;
    for (int32_t i = 0; i < q; ++i) {
        std::cin >> s;
        std::cout << (s.size() % 2 ? "No\n" : "Yes\n");
    }
    std::cout << tilecheck::pp.back() << '\n';
    return 0;
}

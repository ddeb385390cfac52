// How the floors of the string query solvers read their input: token by
// token into one reused string buffer, as the solvers do, in two halves so
// that a floor can do its prescribed work between the patterns and the rest.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>

// n, m and the n patterns; returns m. The last pattern stays in `s`.
inline int32_t read_tile_patterns(std::string& s) {
    int32_t n = 0, m = 0;
    std::cin >> n >> m;
    for (int32_t i = 0; i < n; ++i) std::cin >> s;
    return m;
}

// The m step numbers, q and the q queries, writing one short answer line per
// query as the solvers do. The last query stays in `s`.
inline void read_tile_steps_and_queries(int32_t m, std::string& s) {
    for (int32_t i = 0; i < m; ++i) {
        int32_t x = 0;
        std::cin >> x;
    }
    int32_t q = 0;
    std::cin >> q;
    for (int32_t i = 0; i < q; ++i) {
        std::cin >> s;
        std::cout << (s.size() % 2 ? "No\n" : "Yes\n");
    }
}

// What the wrong solutions of the three-sides problem share: reading x, y
// and z, and the two plans' costs from the shorter and longer inner sides a
// and b. Each wrong solution keeps in its own file only the step it gets
// wrong.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iostream>

namespace triplan_wrong {

struct sides {
    int64_t x = 0, y = 0, z = 0;
};

inline sides read_sides() {
    sides s;
    std::cin >> s.x >> s.y >> s.z;
    return s;
}

// Thirds: the excess D = b - a split in three, two of each three paid.
inline int64_t thirds_plan(int64_t a, int64_t b) {
    const int64_t D = b - a;
    return a + 2 * (D / 3) + D % 3;
}

// Halves: b when it is at most 2a, else 2a and half the rest rounded up.
inline int64_t halves_plan(int64_t a, int64_t b) { return b <= 2 * a ? b : 2 * a + (b - 2 * a + 1) / 2; }

} // namespace triplan_wrong

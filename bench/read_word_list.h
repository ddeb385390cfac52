// What both floors of the rotation inversion solver read, the way the solver
// reads it: n, then n words into one reused buffer. Returns a sum of the
// words' first bytes so that the reading cannot be optimised away.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>

inline uint64_t read_word_list(uint32_t& n) {
    std::cin >> n;
    std::string word;
    uint64_t first_bytes = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (!(std::cin >> word)) word.clear();
        if (!word.empty()) first_bytes += static_cast<unsigned char>(word[0]);
    }
    return first_bytes;
}

// Second floor of the rotation inversion solver: reads like floor_word_list
// and also writes a counter table of the solver's size (66 32-bit counters a
// word, plus one row), allocated the same way (2 MiB aligned, huge pages
// asked for), then reads every counter back once in row order, as the
// solver's pass over the rotations must. The gap between the solver and this
// floor is the arithmetic on the table; the gap between the two floors is
// the table's memory.
#include "read_word_list.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sys/mman.h>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    uint32_t n = 0;
    const uint64_t first_bytes = read_word_list(n);
    const size_t huge_page = size_t(1) << 21;
    const size_t counters = (static_cast<size_t>(n) + 1) * 66;
    const size_t bytes = (counters * sizeof(uint32_t) + huge_page - 1) / huge_page * huge_page;
    uint32_t* table = static_cast<uint32_t*>(std::aligned_alloc(huge_page, bytes));
    if (table == nullptr) return 1;
#ifdef MADV_HUGEPAGE
    madvise(table, bytes, MADV_HUGEPAGE);
#endif
    for (size_t k = 0; k < counters; ++k) table[k] = static_cast<uint32_t>(k);
    uint64_t sum = 0;
    for (size_t k = 0; k < counters; ++k) sum += table[k];
    std::cout << first_bytes + sum << '\n';
    std::free(table);
    return 0;
}

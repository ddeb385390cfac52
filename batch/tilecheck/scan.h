// The right-to-left scan both solvers run over a query, with the piece test
// plugged in by the solver (trie walk or hash lookup).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tilecheck {

// Decides whether a query of length len (a multiple of step) is a
// concatenation of pieces. piece(d, c) reports whether t[d..c) is a piece.
// Every d = len - step, len - 2*step, ..., 0 is visited, shortest candidate
// piece first: pieces are closed under prefixes of a length that is a
// multiple of the step, so taking the largest d never misses a split.
template <typename piece_test>
bool scan_covers(std::size_t len, std::uint64_t step, piece_test&& piece) {
    std::size_t cover = len; // t[cover..len) is already a concatenation of pieces
    std::size_t d = len;
    while (d > 0) {
        d -= step;
        if (piece(d, cover)) cover = d;
    }
    return cover == 0;
}

} // namespace tilecheck

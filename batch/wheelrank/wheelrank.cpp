// Least digit-position inversion total over all cyclic rotations of a list
// of six-digit words. A prefix-count table answers "how many of the first i
// words have a digit below k at position j" in one lookup, which gives the
// disorder of the list as read and, per number t of leading words moved
// behind the rest, the change of disorder in constant time.
//
// Words that break the contract are read safely: a position past the end of
// a short word, or holding a byte that is not a decimal digit, counts as the
// digit 0. A word missing at the end of the input is an empty word. When the
// table for n words cannot be allocated the program exits with status 1.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

// Huge pages for the table (see table_alloc) are a Linux matter; elsewhere,
// a judge on another platform included, the table is plain malloc memory and
// the answers are the same.
#if defined(__linux__) && __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {

constexpr size_t positions = 6;
constexpr size_t slots = 11;                   // k = 0 .. 10
constexpr size_t row_size = positions * slots; // counters per row

// The six digits of one word, with the fallback above for broken words.
void read_digits(const std::string& word, uint8_t* digits) {
    for (size_t j = 0; j < positions; ++j) {
        const char c = j < word.size() ? word[j] : '0';
        digits[j] = (c >= '0' && c <= '9') ? static_cast<uint8_t>(c - '0') : 0;
    }
}

// Room for BYTES of table, to be released with std::free; null when there
// is none. The table is written once, front to back, and is large (264
// bytes a word): first touches of its pages cost more than filling it.
// Aligned to 2 MiB and marked for huge pages, it faults in 512 times fewer
// steps where the kernel grants them, and works the same where it does not.
// BYTES must leave room for rounding up to 2 MiB.
void* table_alloc(size_t bytes) {
#ifdef MADV_HUGEPAGE
    const size_t huge_page = size_t(1) << 21;
    const size_t rounded_bytes = (bytes + huge_page - 1) / huge_page * huge_page;
    void* table = std::aligned_alloc(huge_page, rounded_bytes);
    if (table != nullptr) madvise(table, rounded_bytes, MADV_HUGEPAGE);
    return table;
#else
    return std::malloc(bytes);
#endif
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    uint32_t n = 0;
    std::cin >> n;

    // below_counts[i][j][k], flattened, and the digits d(i, j), one byte each.
    // Sizes are counted in size_t so that n + 1 cannot wrap for n = 2^32 - 1,
    // and the byte size is checked before it is formed.
    const size_t rows = static_cast<size_t>(n) + 1;
    const size_t row_bytes = row_size * sizeof(uint32_t) + positions;
    if (rows > (SIZE_MAX >> 22) / row_bytes) return 1; // leaves room for rounding up to 2 MiB
    uint32_t* below_counts = static_cast<uint32_t*>(table_alloc(rows * row_size * sizeof(uint32_t)));
    uint8_t* digits = static_cast<uint8_t*>(std::malloc(rows * positions));
    if (below_counts == nullptr || digits == nullptr) {
        std::free(digits);
        std::free(below_counts);
        return 1;
    }
    auto at = [below_counts](size_t i, size_t j) { return below_counts + i * row_size + j * slots; };
    auto digit_of = [digits](size_t i, size_t j) -> size_t { return digits[i * positions + j]; };

    // One buffer for every word: reading reuses its storage.
    std::string word;
    for (size_t i = 0; i < n; ++i) {
        if (!(std::cin >> word)) word.clear();
        read_digits(word, digits + i * positions);
    }

    // Row i + 1 is row i with 1 added to the entries above word i's digit,
    // copied and incremented in one pass: step[d][k] is 1 exactly when k > d.
    uint32_t step[10][slots];
    for (size_t d = 0; d < 10; ++d)
        for (size_t k = 0; k < slots; ++k) step[d][k] = k > d ? 1 : 0;
    for (size_t k = 0; k < row_size; ++k) below_counts[k] = 0;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < positions; ++j) {
            const uint32_t* src = at(i, j);
            const uint32_t* inc = step[digit_of(i, j)];
            uint32_t* dst = at(i + 1, j);
            for (size_t k = 0; k < slots; ++k) dst[k] = src[k] + inc[k];
        }
    }

    // The disorder as read, total, is summed inside the pass over the
    // rotations below: its term for word i, the later words with a smaller
    // digit, is the difference the cross inversions take for t = i + 1, and
    // the last word's term is always 0. One pass over the 264-byte rows
    // instead of two; the table is far larger than any cache.
    uint64_t total = 0;

    // Words of the whole list with digit v at position j: the same for every
    // t, so taken from the last row once.
    uint32_t with_digit[positions][10];
    for (size_t j = 0; j < positions; ++j)
        for (size_t v = 0; v < 10; ++v) with_digit[j][v] = at(n, j)[v + 1] - at(n, j)[v];

    int64_t best = 0;
    int64_t cross_inversions = 0; // the value for t; only the previous one is ever read
    if (n >= 2) {
        for (size_t k = 0; k + 2 <= n; ++k) {
            const size_t t = k + 1;
            for (size_t j = 0; j < positions; ++j) {
                const size_t d = digit_of(k, j);
                const uint32_t later_smaller = at(n, j)[d] - at(t, j)[d];
                total += later_smaller;
                cross_inversions += static_cast<int64_t>(later_smaller);
                cross_inversions -= static_cast<int64_t>(at(k, j)[10] - at(k, j)[d + 1]);
            }
            int64_t equal_cross = 0;
            for (size_t j = 0; j < positions; ++j) {
                const uint32_t* lead = at(t, j);
                for (size_t v = 0; v < 10; ++v) {
                    const uint32_t left = lead[v + 1] - lead[v];
                    const uint32_t right = with_digit[j][v] - left;
                    equal_cross += static_cast<int64_t>(static_cast<uint64_t>(left) * right);
                }
            }
            const int64_t rotation_change = 6 * static_cast<int64_t>(t) * static_cast<int64_t>(n - t) -
                                            2 * cross_inversions - equal_cross;
            if (rotation_change < best) best = rotation_change;
        }
    }

    std::cout << static_cast<int64_t>(total) + best << '\n';
    std::free(digits);
    std::free(below_counts);
    return 0;
}

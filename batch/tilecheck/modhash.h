// Polynomial string hashes modulo the prime 10^18 + 9, base 239.
// Values are signed 64-bit. Character codes are the bytes read as signed
// 8-bit values, so a byte >= 0x80 contributes a negative code and hashes can
// leave [0, M); the arithmetic below keeps the exact results of the plain
// signed 128-bit product and signed remainder for every 64-bit operand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tilecheck {

inline constexpr std::int64_t hash_mod = 1000000000000000009LL;
inline constexpr std::int64_t hash_base = 239;
// pp[0..1000005]: enough for any query of up to 1000005 characters.
inline constexpr std::size_t power_table_size = 1000006;

// a + b, less M when the sum exceeds M - 1.
std::int64_t sum(std::int64_t a, std::int64_t b);

// a * b mod M, with the sign of the product (truncated remainder).
std::int64_t mult(std::int64_t a, std::int64_t b);

// The same value through the slow 128-bit remainder; kept for checking
// mult against it.
std::int64_t mult_plain(std::int64_t a, std::int64_t b);

// pp[i] = 239^i mod M. Holds the single entry 1 until extend_powers runs.
extern std::vector<std::int64_t> pp;

// Appends powers until pp has at least count entries.
void extend_powers(std::size_t count);

// Prefix-hash array of s written into h (resized to |s| + 1, its storage
// reused): h[0] = 0, h[i + 1] = sum(mult(h[i], 239), code(s_i)).
void calc_arrh(std::string_view s, std::vector<std::int64_t>& h);

// Hash of the stretch [l, r) of the string whose prefix-hash array is h.
// Needs l <= r < |h| and r - l < pp.size().
inline std::int64_t get_hash(const std::vector<std::int64_t>& h, std::size_t l, std::size_t r) {
    std::int64_t v = h[r] + (hash_mod - mult(h[l], pp[r - l]));
    if (v > hash_mod - 1) v -= hash_mod;
    return v;
}

} // namespace tilecheck

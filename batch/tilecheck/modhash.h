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
inline std::int64_t sum(std::int64_t a, std::int64_t b) {
    std::int64_t s = a + b;
    if (s > hash_mod - 1) s -= hash_mod;
    return s;
}

namespace detail {

__extension__ typedef unsigned __int128 u128;

inline constexpr std::uint64_t mod_u = static_cast<std::uint64_t>(hash_mod);

// floor(2^120 / M), the reciprocal of the reduction below.
inline constexpr std::uint64_t reciprocal = static_cast<std::uint64_t>((u128(1) << 120) / mod_u);
static_assert(reciprocal < (std::uint64_t(1) << 61));

// p mod M without the 128-bit division, for p < 2^120 (every product of two
// operands below 2^60 in magnitude, so every in-range hash product).
// With top = floor(p / 2^56) and q = floor(top * reciprocal / 2^64):
//   q <= p / M, because top <= p / 2^56 and reciprocal <= 2^120 / M;
//   q >  p / M - 1 - p / 2^120 - 2^56 / M, because top > p / 2^56 - 1 and
//   reciprocal > 2^120 / M - 1; both cross terms are below 1, so q is at
//   most two short of floor(p / M).
// So p - q * M lies in [0, 3M) < 2^62: it is exact in the low 64 bits and
// at most two subtractions of M finish the reduction. For p < M^2 (operands
// in [0, M)) the cross terms add up to less than 1 and one subtraction is
// always enough; the second serves products up to 2^120. Larger products
// (only from operands far outside the hash range) take the plain remainder.
inline std::uint64_t reduce(u128 p) {
    if ((p >> 120) != 0) return static_cast<std::uint64_t>(p % mod_u);
    std::uint64_t top = static_cast<std::uint64_t>(p >> 56);
    std::uint64_t q = static_cast<std::uint64_t>((u128(top) * reciprocal) >> 64);
    std::uint64_t r = static_cast<std::uint64_t>(p) - q * mod_u;
    if (r >= mod_u) r -= mod_u;
    if (r >= mod_u) r -= mod_u;
    return r;
}

inline std::uint64_t magnitude(std::int64_t v) {
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

} // namespace detail

// a * b mod M, with the sign of the product (truncated remainder): the
// remainder of the magnitude, carrying the product's sign.
inline std::int64_t mult(std::int64_t a, std::int64_t b) {
    std::int64_t r = static_cast<std::int64_t>(
        detail::reduce(detail::u128(detail::magnitude(a)) * detail::magnitude(b)));
    return ((a < 0) != (b < 0)) ? -r : r;
}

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

#include "modhash.h"

namespace tilecheck {

namespace {

__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

constexpr std::uint64_t mod_u = static_cast<std::uint64_t>(hash_mod);

// floor(2^120 / M), the reciprocal of the reduction below.
constexpr std::uint64_t reciprocal = static_cast<std::uint64_t>((u128(1) << 120) / mod_u);
static_assert(reciprocal < (std::uint64_t(1) << 61));

// p mod M without the 128-bit division, for p < 2^120 (every product of two
// operands below 2^60 in magnitude, so every in-range hash product).
// With top = floor(p / 2^56) and q = floor(top * reciprocal / 2^64):
//   q <= p / M, because top <= p / 2^56 and reciprocal <= 2^120 / M;
//   q >  p / M - 3, because top > p / 2^56 - 1, reciprocal > 2^120 / M - 1,
//   and the two cross terms p / 2^120 and 2^56 / M are both below 1.
// So p - q * M lies in [0, 3M) < 2^62: it is exact in the low 64 bits and
// at most two subtractions of M finish the reduction.
std::uint64_t reduce(u128 p) {
    if ((p >> 120) != 0) return static_cast<std::uint64_t>(p % mod_u);
    std::uint64_t top = static_cast<std::uint64_t>(p >> 56);
    std::uint64_t q = static_cast<std::uint64_t>((u128(top) * reciprocal) >> 64);
    std::uint64_t r = static_cast<std::uint64_t>(p) - q * mod_u;
    if (r >= mod_u) r -= mod_u;
    if (r >= mod_u) r -= mod_u;
    return r;
}

std::uint64_t magnitude(std::int64_t v) {
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

} // namespace

std::vector<std::int64_t> pp{1};

std::int64_t sum(std::int64_t a, std::int64_t b) {
    std::int64_t s = a + b;
    if (s > hash_mod - 1) s -= hash_mod;
    return s;
}

std::int64_t mult(std::int64_t a, std::int64_t b) {
    // The truncated remainder of a signed product is the remainder of its
    // magnitude, carrying the product's sign.
    std::int64_t r = static_cast<std::int64_t>(reduce(u128(magnitude(a)) * magnitude(b)));
    return ((a < 0) != (b < 0)) ? -r : r;
}

std::int64_t mult_plain(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>((i128(a) * b) % hash_mod);
}

void extend_powers(std::size_t count) {
    if (pp.size() >= count) return;
    pp.reserve(count);
    while (pp.size() < count) pp.push_back(mult(pp.back(), hash_base));
}

void calc_arrh(std::string_view s, std::vector<std::int64_t>& h) {
    h.resize(s.size() + 1);
    std::int64_t* out = h.data();
    out[0] = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::int64_t code = static_cast<signed char>(s[i]);
        out[i + 1] = sum(mult(out[i], hash_base), code);
    }
}

} // namespace tilecheck

/*
 * Builds the powers and prefix hashes that get_hash combines, so pp must already cover the stretch
 * length when a hash is taken.
 */
#include "modhash.h"

namespace tilecheck {

namespace {

__extension__ typedef __int128 i128;

} // namespace

std::vector<std::int64_t> pp{1};

std::int64_t mult_plain(std::int64_t a, std::int64_t b) {
    // Widened before multiplying, as the product can exceed 64 bits; % truncates, so -1 times 5
    // gives -5.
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

// The step g: the greatest common divisor of every pattern length and every
// step number, folded in one value at a time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tilecheck {

// Folds v into g by Euclid's remainder algorithm; v = 0 leaves g unchanged.
// g is kept in 64 bits so that a negative step number cannot overflow the
// remainder (the 32-bit INT_MIN % -1 would trap).
void fold_step(std::int64_t& g, std::int64_t v);

// The step as a length. A negative step number can leave g negative after
// folding; its multiples are those of |g|.
std::uint64_t step_length(std::int64_t g);

// Whether len is a multiple of step. With step 0 (no patterns and no
// positive step numbers) only the empty length is.
bool is_multiple(std::size_t len, std::uint64_t step);

} // namespace tilecheck

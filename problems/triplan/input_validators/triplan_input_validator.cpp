// Input of the formula problem: one line "x y z", each an integer of at most
// 10^18 in absolute value. Within that bound every value the formula derives
// (|y - z|, x - |y - z|, twice their difference) stays far inside 64 bits.
#include "strict_reader.h"

namespace {

constexpr int64_t bound = 1'000'000'000'000'000'000;

} // namespace

int main() {
    validate::reader r = validate::read_stdin();
    validate::read_int(r, -bound, bound, "x");
    validate::read_space(r, "x");
    validate::read_int(r, -bound, bound, "y");
    validate::read_space(r, "y");
    validate::read_int(r, -bound, bound, "z");
    validate::read_line_end(r, "z");
    validate::read_end(r);
}

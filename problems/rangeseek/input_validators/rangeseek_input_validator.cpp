// Input validator of the ring problem: one line "n a b", single spaces,
// 1 <= n <= 10^18, both positions on the ring.
#include "strict_reader.h"

#include <cstdint>

int main() {
    validate::reader r = validate::read_stdin();
    const std::int64_t n = validate::read_int(r, 1, 1'000'000'000'000'000'000, "n");
    validate::read_space(r, "n");
    validate::read_int(r, 1, n, "a");
    validate::read_space(r, "a");
    validate::read_int(r, 1, n, "b");
    validate::read_line_end(r, "b");
    validate::read_end(r);
}

// Input of the rotation problem: a line with n (0..10^6), then n lines of
// one word each, exactly six decimal digits.
#include "strict_reader.h"

namespace {

constexpr int64_t most_words = 1'000'000;

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

} // namespace

int main() {
    validate::reader r = validate::read_stdin();
    const int64_t n = validate::read_int(r, 0, most_words, "n");
    validate::read_line_end(r, "n");
    for (int64_t i = 0; i < n; ++i) {
        validate::read_token(r, 6, 6, is_digit, "word");
        validate::read_line_end(r, "word");
    }
    validate::read_end(r);
}

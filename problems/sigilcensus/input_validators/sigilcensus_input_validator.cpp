// Input of the tag problem: one line holding one word of 1..10^6 printable
// ASCII characters other than the space (0x21..0x7E).
#include "strict_reader.h"

namespace {

constexpr size_t longest_word = 1'000'000;

bool is_word_byte(unsigned char c) { return c >= 0x21 && c <= 0x7e; }

} // namespace

int main() {
    validate::reader r = validate::read_stdin();
    validate::read_token(r, 1, longest_word, is_word_byte, "word");
    validate::read_line_end(r, "word");
    validate::read_end(r);
}

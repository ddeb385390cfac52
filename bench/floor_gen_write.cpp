// Floor 1 of the generators: writes the bytes of a generator's test file from
// its numbers, prepared beforehand as a binary file (standard input): reading
// them, formatting and writing, nothing else. No draws, no list of the line's
// heights, no shape arithmetic: what a generator costs beyond this is its own
// work.
//
//   floor_gen_write < NUMBERS_FILE > TEST_FILE
#include "floor_gen_write.h"

int main() {
    static floor_gen::reader in;
    static floor_gen::writer out;
    for (std::int32_t count; (count = in.next_line_count()) >= 0;) {
        for (std::int32_t i = 0; i < count; ++i) out.number(in.next(), i == 0);
        out.end_line();
    }
    out.drain();
    return 0;
}

// Hostile solver: takes memory without bound, touching every page, after the
// first line. Under a memory limit an allocation fails (an abort). Should the
// limit be missing it stops at 256 MiB, answers 0 and exits with status 3, so
// that a test sees the limit was not applied.
#include "hostile.h"

#include <cstring>
#include <vector>

int main() {
    hostile::read_first_line();
    std::vector<char*> blocks;
    for (int i = 0; i < 256; ++i) {
        char* block = new char[1 << 20];
        std::memset(block, i & 0xff, 1 << 20);
        blocks.push_back(block);
    }
    hostile::write_all(1, "! 0\n");
    for (char* block : blocks) delete[] block;
    return 3;
}

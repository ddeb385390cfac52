// Hostile solver: after the first line it writes count queries as fast as it
// can and never reads a reply.
#include "hostile.h"

int main() {
    hostile::read_first_line();
    std::string block;
    for (int i = 0; i < 4096; ++i) block += "? 1\n";
    while (hostile::write_all(1, block)) {
    }
    return 1;
}

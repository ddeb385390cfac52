// Hostile solver: answers with a number of a million digits, then reads
// until its input ends.
#include "hostile.h"

int main() {
    hostile::read_first_line();
    std::string answer = "! " + std::string(1000000, '9') + "\n";
    hostile::write_all(1, answer);
    char c;
    while (::read(0, &c, 1) > 0) {
    }
}

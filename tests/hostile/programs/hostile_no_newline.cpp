// Hostile solver: writes a query without its line feed, then waits for the
// reply that cannot come (the judge waits for the end of the line).
#include "hostile.h"

int main() {
    hostile::read_first_line();
    hostile::write_all(1, "? 1");
    char c;
    while (::read(0, &c, 1) > 0) {
    }
}

// Hostile solver: closes its standard input at once, then asks a question
// whose reply it can no longer read.
#include "hostile.h"

int main() {
    ::close(0);
    hostile::write_all(1, "? 1\n");
}

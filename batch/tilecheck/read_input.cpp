#include "read_input.h"

namespace tilecheck {

std::int32_t read_count(std::istream& in) {
    std::int32_t v = 0;
    if (!(in >> v)) v = 0;
    return v;
}

void read_token(std::istream& in, std::string& buf) {
    // A failed extraction leaves the string untouched, so clear it first:
    // a missing token must read as empty, not as the previous one.
    buf.clear();
    in >> buf;
}

} // namespace tilecheck

// The three messages a solver may send, read strictly: "? i", "- i x" and
// "! s", single spaces, plain decimal numbers (no sign, no leading zero).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace judge {

enum class message_kind { count, cut, answer, malformed };

struct message {
    message_kind kind = message_kind::malformed;
    uint64_t item = 0;   // count and cut
    uint64_t amount = 0; // cut
    uint64_t sum = 0;    // answer
};

// Anything that is not exactly one of the three forms, or holds a number that
// does not fit in 64 bits, is malformed.
message parse_message(std::string_view line);

} // namespace judge

// The judge's message parser on arbitrary lines: whatever it takes as a
// message is exactly that message written back in the one form the protocol
// allows ("? i", "- i x", "! s"); and every message written in that form from
// the fuzz bytes' numbers is taken, with its numbers.
#include "message.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

std::string written(const judge::message& m) {
    switch (m.kind) {
    case judge::message_kind::count:
        return "? " + std::to_string(m.item);
    case judge::message_kind::cut:
        return "- " + std::to_string(m.item) + " " + std::to_string(m.amount);
    case judge::message_kind::answer:
        return "! " + std::to_string(m.sum);
    case judge::message_kind::malformed:
        break;
    }
    return "";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const judge::message m = judge::parse_message(line);
    if (m.kind != judge::message_kind::malformed && written(m) != line) std::abort();

    if (size >= 17) {
        judge::message made;
        made.kind = static_cast<judge::message_kind>(data[0] % 3);
        uint64_t a = 0, b = 0;
        std::memcpy(&a, data + 1, 8);
        std::memcpy(&b, data + 9, 8);
        if (made.kind == judge::message_kind::answer) made.sum = a;
        else made.item = a;
        if (made.kind == judge::message_kind::cut) made.amount = b;
        const judge::message back = judge::parse_message(written(made));
        if (back.kind != made.kind || back.item != made.item || back.amount != made.amount || back.sum != made.sum) {
            std::abort();
        }
    }
    return 0;
}

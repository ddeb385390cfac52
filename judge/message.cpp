/*
 * Turns one line from the solver into a message. The tag character picks the form, then small
 * helpers each consume a piece from the front of one shared view, so a form matches only if its
 * pieces come in order and nothing is left over.
 */
#include "message.h"

namespace judge {

namespace {

// Takes a plain decimal number from the front of text, up to a space or the end.
bool take_number(std::string_view& text, uint64_t& value) {
    size_t len = 0;
    while (len < text.size() && text[len] >= '0' && text[len] <= '9') ++len;
    if (len == 0 || (len > 1 && text[0] == '0')) return false;
    if (len < text.size() && text[len] != ' ') return false;
    value = 0;
    for (size_t k = 0; k < len; ++k) {
        uint64_t digit = static_cast<uint64_t>(text[k] - '0');
        // Tests before multiplying, so value never wraps: after 1844674407370955161 a digit 5
        // still fits, a 6 is refused.
        if (value > (UINT64_MAX - digit) / 10) return false;
        value = value * 10 + digit;
    }
    text.remove_prefix(len);
    return true;
}

bool take_space(std::string_view& text) {
    if (text.empty() || text[0] != ' ') return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

message parse_message(std::string_view line) {
    message m;
    if (line.size() < 2) return m;
    char tag = line[0];
    std::string_view rest = line.substr(1);
    if (!take_space(rest)) return m;
    bool ok = false;
    if (tag == '?') {
        ok = take_number(rest, m.item) && rest.empty();
        if (ok) m.kind = message_kind::count;
    } else if (tag == '-') {
        ok = take_number(rest, m.item) && take_space(rest) && take_number(rest, m.amount) && rest.empty();
        if (ok) m.kind = message_kind::cut;
    } else if (tag == '!') {
        ok = take_number(rest, m.sum) && rest.empty();
        if (ok) m.kind = message_kind::answer;
    }
    // Fields read before the failure keep their values: "- 3 x" leaves item at 3, so check kind
    // first.
    if (!ok) m.kind = message_kind::malformed;
    return m;
}

} // namespace judge

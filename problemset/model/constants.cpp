#include "model/constants.h"

namespace problemset {

std::string with_constants(const std::string& text, const package_constants& constants) {
    if (constants.empty()) return text;
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    for (;;) {
        const size_t open = text.find("{{", at);
        if (open == std::string::npos) break;
        const size_t close = text.find("}}", open + 2);
        if (close == std::string::npos) break;
        auto found = constants.find(text.substr(open + 2, close - open - 2));
        if (found == constants.end()) {
            // Not a constant: keep the braces, and look again from the next
            // character, since "{{{n}}" still holds {{n}}.
            out.append(text, at, open + 1 - at);
            at = open + 1;
            continue;
        }
        out.append(text, at, open - at);
        out += found->second;
        at = close + 2;
    }
    out.append(text, at, std::string::npos);
    return out;
}

} // namespace problemset

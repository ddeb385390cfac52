// Text put into HTML pages: the report's and the statements'.
#pragma once

#include <string>

namespace problemset::html {

// Every text that comes from the records or from files goes through here, in
// element content and in attribute values alike.
inline std::string escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace problemset::html

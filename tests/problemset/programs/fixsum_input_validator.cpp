// Fixture input validator: exactly "A B\n", 0 <= A, B <= 10^9, no leading zeros.
#include <cstdio>
#include <string>

namespace {

// On success at ends just past the end character, so the next call can go on from there.
bool number(const std::string& text, size_t& at, char end) {
    size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    size_t length = at - start;
    // The length test comes before stoll so that it gets one to ten digits, which long long holds;
    // "0" passes, "007" does not.
    if (length == 0 || length > 10 || (length > 1 && text[start] == '0')) return false;
    if (std::stoll(text.substr(start, length)) > 1000000000) return false;
    return at < text.size() && text[at++] == end;
}

} // namespace

int main() {
    std::string text;
    for (int c; (c = std::getchar()) != EOF;) text.push_back(static_cast<char>(c));
    size_t at = 0;
    if (!number(text, at, ' ')) {
        std::fprintf(stderr, "line 1, A: expected a number 0..10^9 and a space\n");
        return 43;
    }
    // Bytes after the line feed leave at short of the size.
    if (!number(text, at, '\n') || at != text.size()) {
        std::fprintf(stderr, "line 1, B: expected a number 0..10^9, a line feed and the end\n");
        return 43;
    }
    return 42;
}

// Fixture input validator: "n\n" with 1 <= n <= 15, then n numbers 0..99 on
// one line, single spaces, a line feed and the end.
#include <cstdio>
#include <string>

namespace {

// Leaves at just past the digits read, even on failure. Three digits are enough: a run that long
// is over 99 or starts with 0, so it fails whatever follows, and value cannot overflow.
bool number(const std::string& text, size_t& at, int top, int& value) {
    size_t start = at;
    value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 3) value = value * 10 + (text[at++] - '0');
    // A lone 0 passes, 07 does not.
    return at > start && !(at - start > 1 && text[start] == '0') && value <= top;
}

} // namespace

int main() {
    std::string text;
    for (int c; (c = std::getchar()) != EOF;) text.push_back(static_cast<char>(c));
    size_t at = 0;
    int n = 0, value = 0;
    if (!number(text, at, 15, n) || n < 1 || at >= text.size() || text[at++] != '\n') {
        std::fprintf(stderr, "line 1, n: expected a number 1..15 and a line feed\n");
        return 43;
    }
    for (int i = 0; i < n; ++i) {
        // The bounds test must precede text[at++]. With n = 3, i = 2 ends the line and needs the
        // line feed.
        if (!number(text, at, 99, value) || at >= text.size() || text[at++] != (i + 1 < n ? ' ' : '\n')) {
            std::fprintf(stderr, "line 2, number %d: expected 0..99 and a separator\n", i + 1);
            return 43;
        }
    }
    if (at != text.size()) {
        std::fprintf(stderr, "after line 2: expected the end\n");
        return 43;
    }
    return 42;
}

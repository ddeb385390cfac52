// Fixture input validator: "n\n" with 1 <= n <= 10^12, no leading zero, and
// the end.
#include <cstdio>
#include <string>

int main() {
    std::string text;
    for (int c; (c = std::getchar()) != EOF;) text.push_back(static_cast<char>(c));
    size_t at = 0;
    long long n = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at < 13) n = n * 10 + (text[at++] - '0');
    if (at == 0 || text[0] == '0' || n > 1000000000000LL || at + 1 != text.size() || text[at] != '\n') {
        std::fprintf(stderr, "expected n, 1..10^12, a line feed and the end\n");
        return 43;
    }
    return 42;
}

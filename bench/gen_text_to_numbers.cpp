// Turns a generator's test file (standard input) into the binary number file
// the generator floors read (standard output): for every line, its count of
// numbers as a 32-bit integer, then the numbers as 32-bit integers, all in
// the machine's byte order. Exits 1 on text that is not lines of integers
// separated by single spaces, since the floors could not write it back.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void put(std::int32_t value) { std::fwrite(&value, sizeof value, 1, stdout); }

} // namespace

int main() {
    std::vector<std::int32_t> line;
    long long value = 0;
    bool negative = false;
    bool in_number = false;
    bool line_open = false;
    for (int c; (c = std::getchar()) != EOF;) {
        line_open = true;
        if (c == '-' && !in_number) {
            negative = true;
            in_number = true;
        } else if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            in_number = true;
            if (value > 2147483648LL) return 1;
        } else if (c == ' ' || c == '\n') {
            if (in_number) {
                if (!negative && value > 2147483647LL) return 1;
                line.push_back(static_cast<std::int32_t>(negative ? -value : value));
            } else if (c == ' ' || !line.empty()) {
                return 1; // a doubled, leading or trailing space
            }
            value = 0;
            negative = false;
            in_number = false;
            if (c == '\n') {
                put(static_cast<std::int32_t>(line.size()));
                std::fwrite(line.data(), sizeof(std::int32_t), line.size(), stdout);
                line.clear();
                line_open = false;
            }
        } else {
            return 1;
        }
    }
    // The floors end every line with a line feed, so the file must too.
    if (line_open) return 1;
    return std::fflush(stdout) == 0 ? 0 : 1;
}

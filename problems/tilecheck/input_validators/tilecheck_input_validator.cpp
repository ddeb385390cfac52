// Input validator of the prefix tiles problem:
//   n m                      0 <= n, m <= 10^5, n + m >= 1
//   n lines, one pattern     1..50 lowercase letters, 10^5 letters in all
//   the m step numbers       one line, single spaces, each 1..10^9 (no line when m = 0)
//   q                        1 <= q <= 10^5
//   q lines, one query       at least one lowercase letter, 10^5 letters in all
#include "strict_reader.h"

#include <cstdint>
#include <string>

namespace {

constexpr std::int64_t most_patterns = 100'000;
constexpr std::int64_t most_steps = 100'000;
constexpr std::int64_t largest_step = 1'000'000'000;
constexpr std::int64_t most_queries = 100'000;
constexpr std::size_t longest_pattern = 50;
constexpr std::size_t pattern_letters = 100'000;
constexpr std::size_t query_letters = 100'000;

bool lowercase(unsigned char c) { return c >= 'a' && c <= 'z'; }

// Reads one line holding a word of lowercase letters and adds its length to
// total, which may not pass limit.
void read_word_line(validate::reader& r, std::size_t longest, std::size_t& total, std::size_t limit,
                    const std::string& field) {
    const std::string word = validate::read_token(r, 1, longest, lowercase, field);
    total += word.size();
    if (total > limit) validate::reject(r, field, "brings the letters of its kind to more than " + std::to_string(limit));
    validate::read_line_end(r, field);
}

} // namespace

int main() {
    validate::reader r = validate::read_stdin();
    const std::int64_t n = validate::read_int(r, 0, most_patterns, "n");
    validate::read_space(r, "n");
    const std::int64_t m = validate::read_int(r, 0, most_steps, "m");
    if (n + m == 0) validate::reject(r, "m", "n and m are both 0: the step would be undefined");
    validate::read_line_end(r, "m");

    std::size_t total = 0;
    for (std::int64_t i = 1; i <= n; ++i) {
        read_word_line(r, longest_pattern, total, pattern_letters, "pattern " + std::to_string(i));
    }
    for (std::int64_t i = 1; i <= m; ++i) {
        const std::string field = "step number " + std::to_string(i);
        validate::read_int(r, 1, largest_step, field);
        if (i < m)
            validate::read_space(r, field);
        else
            validate::read_line_end(r, field);
    }

    const std::int64_t q = validate::read_int(r, 1, most_queries, "q");
    validate::read_line_end(r, "q");
    total = 0;
    for (std::int64_t i = 1; i <= q; ++i) {
        read_word_line(r, query_letters, total, query_letters, "query " + std::to_string(i));
    }
    validate::read_end(r);
}

// Independent check of the tag counting problem, written from the statement
// alone: cut out the tag that starts at every '#', in order, then count each
// one against a plain list of the distinct tags met so far (no hashing).
// Tags are printed in the order of their first occurrence.
//
// Exit status 3, with nothing printed, for a word longer than the bound below;
// the check then simply does not vouch for that case.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The counting compares every tag with every distinct tag before it. The
// worst word under this bound (short distinct tags back to back, 7500 tags
// that all differ) takes under 0.1 s.
constexpr long long max_word_length = 30000;

constexpr int refused = 3;

// The digits, and every character from 'A' to 'z' in ASCII order (letters and
// the six characters between 'Z' and 'a'). '#' is not one.
bool is_tag_character(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'z'); }

bool is_blank(int c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f'; }

} // namespace

int main() {
    // The word, one byte at a time, so that an overlong one is refused as soon
    // as its length passes the bound, without reading the rest.
    std::string word;
    int c = std::getchar();
    while (c != EOF && is_blank(c)) c = std::getchar();
    while (c != EOF && !is_blank(c)) {
        if (static_cast<long long>(word.size()) >= max_word_length) std::exit(refused);
        word.push_back(static_cast<char>(c));
        c = std::getchar();
    }

    // Every '#' starts a tag: the '#' and the longest run of tag characters
    // right after it. The scan for the next '#' goes on from the byte after
    // that '#', so a '#' ending a tag starts the next one.
    std::vector<std::string> tags;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '#') continue;
        size_t end = i + 1;
        while (end < word.size() && is_tag_character(word[end])) ++end;
        tags.push_back(word.substr(i, end - i));
    }

    // Distinct tags in the order they first appear: each tag is compared
    // with every distinct tag so far and either counted there or added.
    std::vector<std::string> distinct;
    std::vector<long long> counts;
    for (const std::string& tag : tags) {
        size_t k = 0;
        while (k < distinct.size() && distinct[k] != tag) ++k;
        if (k == distinct.size()) {
            distinct.push_back(tag);
            counts.push_back(0);
        }
        ++counts[k];
    }

    std::string out = std::to_string(distinct.size()) + "\n";
    for (size_t k = 0; k < distinct.size(); ++k) out += distinct[k] + " " + std::to_string(counts[k]) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

// Floor of the tag counter's prescribed output: reads its one word as it
// does, then writes LINES + 1 lines of the solver's shape: the number LINES,
// then "<tag> 1" for the first LINES tags met in the word ('#' and the run
// of tag characters after it, found from '#' to '#'). LINES is the number
// of distinct tags, taken by the benchmark from the solver's own first line
// after checking its whole answer: the floor counts nothing itself. On a
// word whose tags are all different these are the solver's lines exactly
// (in word order); where tags repeat, they are as many lines of tags drawn
// from the same word.
//
//   floor_tag_lines LINES < INPUT
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

namespace {

bool tag_char(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'z'); }

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const size_t lines = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 0;
    std::string word;
    std::cin >> word;
    std::cout << lines << '\n';
    size_t written = 0;
    size_t i = word.find('#');
    while (written < lines && i != std::string::npos) {
        size_t end = i + 1;
        while (end < word.size() && tag_char(word[end])) ++end;
        std::cout << std::string_view(word).substr(i, end - i) << " 1\n";
        ++written;
        i = word.find('#', end);
    }
    return 0;
}

// Wrong: a greedy shortcut that starts the list at its smallest word and
// counts only that rotation's inversions.
#include "wheelrank_wrong_common.h"

using namespace wheelrank_wrong;

int main() {
    const std::vector<std::string> words = read_words();
    const size_t n = words.size();
    size_t start = 0;
    for (size_t i = 1; i < n; ++i)
        if (words[i] < words[start]) start = i;
    inversions inv;
    for (size_t k = 0; k < n; ++k) inv.append(words[(start + k) % n]);
    std::cout << inv.total << '\n';
}

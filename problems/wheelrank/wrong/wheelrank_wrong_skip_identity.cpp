// Wrong: takes the best over the rotations that move at least one word, so
// a list that is best as it stands is never reported.
#include "wheelrank_wrong_common.h"

using namespace wheelrank_wrong;

int main() {
    const std::vector<std::string> words = read_words();
    if (words.size() <= 1) {
        std::cout << 0 << '\n';
        return 0;
    }
    inversions inv;
    for (const auto& w : words) inv.append(w);
    int64_t best = INT64_MAX;
    for (size_t t = 1; t < words.size(); ++t) {
        inv.move_to_back(words[t - 1]);
        if (inv.total < best) best = inv.total;
    }
    std::cout << best << '\n';
}

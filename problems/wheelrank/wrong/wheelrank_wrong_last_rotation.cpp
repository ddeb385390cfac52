// Wrong: an off-by-one in the rotation loop never tries moving all but the
// last word to the back.
#include "wheelrank_wrong_common.h"

using namespace wheelrank_wrong;

int main() {
    const std::vector<std::string> words = read_words();
    inversions inv;
    for (const auto& w : words) inv.append(w);
    int64_t best = inv.total;
    for (size_t t = 1; t + 1 < words.size(); ++t) {
        inv.move_to_back(words[t - 1]);
        if (inv.total < best) best = inv.total;
    }
    std::cout << best << '\n';
}

// Wrong reading of the tiles: only whole patterns are used, not their
// prefixes. Cut by a full search over positions, so the misreading is the
// only fault.
#include "tilecheck_wrong_common.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace tilecheck_wrong;

bool decide(const std::string& t, long long g) {
    if (g == 0) return false;
    std::vector<char> reached(t.size() + 1, 0);
    reached[0] = 1;
    for (std::size_t pos = 0; pos < t.size(); ++pos) {
        if (!reached[pos]) continue;
        int cur = 0;
        for (std::size_t i = pos; i < t.size(); ++i) {
            cur = trie[static_cast<std::size_t>(cur)].next[static_cast<std::size_t>(t[i] - 'a')];
            if (cur == -1) break;
            if (trie[static_cast<std::size_t>(cur)].word_end) reached[i + 1] = 1;
        }
    }
    return reached[t.size()] != 0;
}

} // namespace

int main() { return answer_queries(decide); }

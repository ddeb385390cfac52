// Wrong greedy: cuts from the left, always taking the longest tile that
// starts there. abcd with the patterns abc and cd takes abc and is stuck on d,
// although ab + cd works.
#include "tilecheck_wrong_common.h"

#include <cstddef>
#include <string>

namespace {

using namespace tilecheck_wrong;

bool decide(const std::string& t, long long g) {
    std::size_t step = static_cast<std::size_t>(g);
    if (step == 0 || t.size() % step != 0) return false;
    std::size_t pos = 0;
    while (pos < t.size()) {
        std::size_t longest = 0;
        int cur = 0;
        for (std::size_t i = pos; i < t.size(); ++i) {
            cur = trie[static_cast<std::size_t>(cur)].next[static_cast<std::size_t>(t[i] - 'a')];
            if (cur == -1) break;
            if ((i + 1 - pos) % step == 0) longest = i + 1 - pos;
        }
        if (longest == 0) return false;
        pos += longest;
    }
    return true;
}

} // namespace

int main() { return answer_queries(decide); }

// Wrong: every tile is taken to be exactly g letters long, so a longer tile
// whose later blocks start no pattern (abcd with g = 2) is never used.
#include "tilecheck_wrong_common.h"

#include <cstddef>
#include <string>

namespace {

using namespace tilecheck_wrong;

bool decide(const std::string& t, long long g) {
    std::size_t step = static_cast<std::size_t>(g);
    if (step == 0 || t.size() % step != 0) return false;
    for (std::size_t d = 0; d < t.size(); d += step) {
        if (!prefix_of_pattern(t, d, d + step)) return false;
    }
    return true;
}

} // namespace

int main() { return answer_queries(decide); }

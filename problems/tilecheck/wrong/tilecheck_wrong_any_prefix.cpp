// Wrong: only the query's length is checked against g; inside it any prefix
// of a pattern is used as a tile, whatever its length.
#include "tilecheck_wrong_common.h"

#include <cstddef>
#include <string>

namespace {

using namespace tilecheck_wrong;

// Right to left, shortest next tile first: t[cover..) is already cut into
// tiles; t[d..cover) is tried for every d.
bool decide(const std::string& t, long long g) {
    std::size_t step = static_cast<std::size_t>(g);
    if (step == 0 || t.size() % step != 0) return false;
    // From here on every prefix counts, whatever its length.
    std::size_t cover = t.size();
    for (std::size_t d = t.size(); d > 0;) {
        d -= 1;
        if (prefix_of_pattern(t, d, cover)) cover = d;
    }
    return cover == 0;
}

} // namespace

int main() { return answer_queries(decide); }

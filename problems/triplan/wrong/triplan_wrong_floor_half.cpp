// Wrong: halves the excess of the long side rounding down instead of up, one
// too small whenever that excess is odd and the halves plan wins.
#include "triplan_wrong_common.h"

using namespace triplan_wrong;

int main() {
    const sides s = read_sides();
    const int64_t d = std::max(s.y, s.z) - std::min(s.y, s.z);
    const int64_t e = s.x - d;
    const int64_t a = std::max<int64_t>(std::min(d, e) - 1, 0);
    const int64_t b = std::max<int64_t>(std::max(d, e) - 1, 0);
    const int64_t halves = b <= 2 * a ? b : 2 * a + (b - 2 * a) / 2;
    std::cout << std::min(thirds_plan(a, b), halves);
}

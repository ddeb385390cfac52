// Wrong: takes y - z as the gap without its absolute value, so every input
// with y < z starts from a negative distance.
#include "triplan_wrong_common.h"

using namespace triplan_wrong;

int main() {
    const sides s = read_sides();
    const int64_t d = s.y - s.z;
    const int64_t e = s.x - d;
    const int64_t a = std::max<int64_t>(std::min(d, e) - 1, 0);
    const int64_t b = std::max<int64_t>(std::max(d, e) - 1, 0);
    std::cout << std::min(thirds_plan(a, b), halves_plan(a, b));
}

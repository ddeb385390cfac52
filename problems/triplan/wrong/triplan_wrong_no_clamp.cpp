// Wrong: takes each distance less one without raising it to 0, so a distance
// of 0 (y = z) or a negative one (x < |y - z|) gives a negative inner value.
#include "triplan_wrong_common.h"

using namespace triplan_wrong;

int main() {
    const sides s = read_sides();
    const int64_t d = std::max(s.y, s.z) - std::min(s.y, s.z);
    const int64_t e = s.x - d;
    const int64_t a = std::min(d, e) - 1;
    const int64_t b = std::max(d, e) - 1;
    std::cout << std::min(thirds_plan(a, b), halves_plan(a, b));
}

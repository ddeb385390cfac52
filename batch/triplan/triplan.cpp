// The formula problem's solver: the better of splitting the gap in thirds
// and the halving plan.
#include "triplan_values.h"

int main() {
    const triplan_values v = read_triplan_values();
    const int64_t thirds_plan = v.inner_short + 2 * (v.D / 3) + v.D % 3;
    const int64_t halves = halves_plan(v.inner_long, wrap_twice(v.inner_short));
    print_result(thirds_plan < halves ? thirds_plan : halves);
    return 0;
}

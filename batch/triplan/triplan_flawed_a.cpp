// Rejected variant: the halving plan alone, without the thirds plan; it is
// too large whenever splitting in thirds is strictly better. Twice the short
// side is formed from the shorter distance directly (the same value).
#include "triplan_values.h"

int main() {
    const triplan_values v = read_triplan_values();
    const int64_t twice_short = wrap_twice(wrap_sub(v.shorter, 1)) > 0 ? wrap_twice(wrap_sub(v.shorter, 1)) : 0;
    print_result(halves_plan(v.inner_long, twice_short));
    return 0;
}

// Rejected variant: the thirds plan takes the quotient of twice D by 3
// instead of twice the quotient of D by 3, which is one too many when
// D mod 3 = 2. The test set is built to catch exactly that.
#include "triplan_values.h"

int main() {
    const triplan_values v = read_triplan_values();
    const int64_t thirds_plan = wrap_add(v.inner_short, wrap_twice(v.D) / 3 + v.D % 3);
    const int64_t halves = halves_plan(v.inner_long, wrap_twice(v.inner_short));
    print_result(thirds_plan < halves ? thirds_plan : halves);
    return 0;
}

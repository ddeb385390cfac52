#include "numeric_case.h"

namespace rangeseek {

namespace {

std::int64_t read_int(std::istream& in) {
    std::int64_t v = 0;
    if (!(in >> v)) v = 0;
    return v;
}

} // namespace

numeric_case read_case(std::istream& in) {
    numeric_case c;
    c.n = read_int(in);
    std::int64_t a = read_int(in);
    std::int64_t b = read_int(in);
    c.same = a == b;
    // The difference is formed in unsigned arithmetic: a - b itself may not
    // fit in 64 signed bits for positions outside [1, n].
    std::uint64_t ua = static_cast<std::uint64_t>(a), ub = static_cast<std::uint64_t>(b);
    c.distance = a > b ? ua - ub : ub - ua;
    c.wide = c.distance > static_cast<std::uint64_t>(INT64_MAX);
    if (!c.wide) c.k = static_cast<std::int64_t>(c.distance);
    c.o = (c.n >= 1 && !c.wide) ? c.n - c.k - 1 : -1;
    return c;
}

void answer_case(std::istream& in, std::ostream& out, split_answer_fn split_answer) {
    const numeric_case c = read_case(in);
    if (c.same) {
        out << c.n / 2 << '\n';
        return;
    }
    out << split_answer(c) << '\n';
}

} // namespace rangeseek

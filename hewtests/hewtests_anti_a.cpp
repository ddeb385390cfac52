// Test file of five descending-run tests: distinct heights starting near h,
// 5 to 10 apart, shuffled. A solver that lowers one item 5 units at a time
// passes at most one other item per step on such a test.
#include "contract.h"
#include "gen_frame.h"
#include "testlib.h"

#include <algorithm>
#include <vector>

namespace {

// Descending-run test t (0-based position in the file): each gap is the
// smallest of t + 1 draws, so later test cases pack the heights closer.
void descending_run_test(int t, int n, int h) {
    // The run is kept in 64 bits: a height below the 32-bit range fails when
    // it is stored instead of wrapping around.
    long long cur = rnd.next(to_int_or_fail(static_cast<long long>(h) - 10, "h - 10"), h);
    std::vector<int>& row = line_list(n);
    for (int i = 0; i < n; ++i) {
        row.push_back(to_int_or_fail(cur, "descending run height"));
        int g = rnd.next(5, 10);
        for (int extra = 0; extra < t; ++extra) g = std::min(g, rnd.next(5, 10));
        cur -= g;
    }
    shuffle(row.begin(), row.end());
    println(row.begin(), row.end());
}

// A run falls from near h by up to 10 per item: h >= 10 n keeps it at 0 or
// above. That leaves out the unit sweep (h below about n) and the probe
// (h at most 2^8 with 300 items).
long long least_valid_bound(long long n) { return 10 * n; }

const contract_reach file_kinds{{{hew::strategy::halving_cuts},
                                {hew::strategy::root_bands},
                                {hew::strategy::step_bands},
                                {hew::strategy::halving_cuts, true},
                                {hew::strategy::step_bands, true}},
                               least_valid_bound};

} // namespace

int main(int argc, char* argv[]) {
    const gen_params p = start_generator(argc, argv, file_kinds);
    write_header(p);
    for (int t = 0; t < 5; ++t) descending_run_test(t, p.n, p.h);
    return 0;
}

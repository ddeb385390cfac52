// Test file of five pool tests: every test case repeats a few distinct
// heights (at most 50) over its items, which is what makes a solver that
// works per distinct height and per unit of height slow.
#include "contract.h"
#include "gen_frame.h"
#include "testlib.h"

#include <vector>

namespace {

// Pool test t (0-based position in the file).
void pool_test(int t, int n, int h) {
    std::vector<int> pool;
    // The stop draw at step k hits with probability 1 / k, so the pool size is
    // close to uniform over 0..48.
    for (int k = 50; k >= 3; --k) {
        if (rnd.next(k) == 0) break;
        pool.push_back(rnd.next(0, h));
    }
    if (t % 2 == 0) pool.push_back(0);
    if (t % 3 == 0) pool.push_back(h);
    std::vector<int>& row = line_list(n);
    // The pick is the unsigned one-argument draw; an empty pool fails there.
    for (int i = 0; i < n; ++i)
        row.push_back(pool[rnd.next(static_cast<unsigned int>(pool.size()))]);
    println(row.begin(), row.end());
}

// Pools fit any n and h. Seeds 1 to 8 give the unit sweep and the probe,
// where repeated heights matter most, twice each.
long long least_valid_bound(long long) { return 0; }

const contract_reach file_kinds{{{hew::strategy::halving_cuts},
                                {hew::strategy::unit_sweep},
                                {hew::strategy::doubling_probe},
                                {hew::strategy::root_bands},
                                {hew::strategy::step_bands},
                                {hew::strategy::step_bands, true}},
                               least_valid_bound};

} // namespace

int main(int argc, char* argv[]) {
    const gen_params p = start_generator(argc, argv, file_kinds);
    write_header(p);
    for (int t = 0; t < 5; ++t) pool_test(t, p.n, p.h);
    return 0;
}

// Independent check of the two walkers problem, written from the statement
// alone.
//
// What one walker can visit: its path is connected, so the cells it has
// stood on form an arc around its start, L cells one way and R the other
// (L + R <= n - 1; L + R = n - 1 is the whole ring). Inside a proper arc the
// ring is a plain line, so the quickest walk over it goes to one end and then
// to the other: min(2L + R, L + 2R) steps. The walkers never hinder each
// other, so the ring is covered within T steps iff some arc of each walker
// within T steps has the whole ring as union. Staying put is allowed, so
// whatever is possible in T steps is possible in T + 1: the least T is found
// by bisection, each T decided by trying every left extent L of both walkers
// (for a given L the largest R within T steps is best).
//
// Exit status 3, with nothing printed, for n above the bound below; the check
// then simply does not vouch for that case.
#include <cstdlib>
#include <iostream>

namespace {

// Deciding one T tries up to min(T + 1, n)^2 pairs of arcs, and the bisection
// decides about log2(n) values of T: at this bound the worst ring (walkers
// next to each other) takes about 0.05 s.
constexpr long long max_n = 3000;

constexpr int refused = 3;

// The farthest one walker can get on its right within t steps after going
// left extent steps (extent <= t): left first and back (2 extent + R <= t),
// or right first and back (extent + 2R <= t).
long long farthest_right(long long t, long long extent) {
    const long long left_first = t - 2 * extent;
    const long long right_first = (t - extent) / 2;
    return left_first > right_first ? left_first : right_first;
}

// Cells are numbered 0..n-1 from the first walker's cell in the direction of
// rising cell numbers; the second walker stands on cell k.
bool covered_within(long long n, long long k, long long t) {
    const long long widest = t < n - 1 ? t : n - 1;
    for (long long l1 = 0; l1 <= widest; ++l1) {
        const long long r1 = farthest_right(t, l1);
        if (l1 + r1 >= n - 1) return true; // the first walker alone
        // Left unvisited by the first walker: cells r1 + 1 .. n - 1 - l1.
        const long long gap_from = r1 + 1;
        const long long gap_to = n - 1 - l1;
        for (long long l2 = 0; l2 <= widest; ++l2) {
            const long long r2 = farthest_right(t, l2);
            if (l2 + r2 >= n - 1) return true; // the second walker alone
            // The second walker's cells are k - l2 .. k + r2 read around the
            // ring; the gap lies inside them iff it lies inside one copy of
            // that stretch shifted by a whole number of turns. Both stretches
            // lie within one turn of 0..n-1, so -1, 0 and 1 turn are all the
            // copies that can hold the gap.
            for (long long turns = -1; turns <= 1; ++turns) {
                const long long from = k - l2 + turns * n;
                const long long to = k + r2 + turns * n;
                if (from <= gap_from && gap_to <= to) return true;
            }
        }
    }
    return false;
}

} // namespace

int main() {
    long long n = 0;
    std::cin >> n;
    if (n > max_n) std::exit(refused);
    long long a = 0;
    long long b = 0;
    std::cin >> a >> b;

    const long long k = b >= a ? b - a : b - a + n;

    // One walker can always go once around the ring in n - 1 steps.
    long long low = 0;
    long long high = n - 1;
    while (low < high) {
        const long long mid = low + (high - low) / 2;
        if (covered_within(n, k, mid))
            high = mid;
        else
            low = mid + 1;
    }
    std::cout << low << '\n';
    return 0;
}

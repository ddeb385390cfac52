// Independent check of the three-number formula, written from the statement
// alone. Every derived value is formed exactly as listed there, and the
// quotient, remainder and rounded-up half are found by counting (the largest
// q with 3q <= D, the smallest c with 2c >= the excess) instead of by the
// machine's division, whose rounding is where such formulas usually slip.
// The counting takes time in proportion to the numbers, hence the bound.
//
// Exit status 3, with nothing printed, as soon as one number read is larger
// in magnitude than the bound below; the check then simply does not vouch
// for that case.
#include <cstdlib>
#include <iostream>

namespace {

// The counting loops run about D / 3 + (b - 2a) / 2 times, and neither D nor
// b exceeds 2 * max_magnitude: at this bound the worst input (x = y = 10^8,
// z = -10^8) counts about 1.7 * 10^8 steps. g++ -O2 folds both loops into
// closed form, but even counted one by one (no optimisation, or under the
// sanitizers) they stay near 0.1 s. Every intermediate value stays below
// 4 * 10^8 in magnitude, far inside 64 bits.
constexpr long long max_magnitude = 100'000'000;

constexpr int refused = 3;

long long read_bounded() {
    long long v = 0;
    std::cin >> v;
    if (v > max_magnitude || v < -max_magnitude) std::exit(refused);
    return v;
}

long long smaller(long long u, long long v) { return u < v ? u : v; }
long long larger(long long u, long long v) { return u < v ? v : u; }

} // namespace

int main() {
    const long long x = read_bounded();
    const long long y = read_bounded();
    const long long z = read_bounded();

    const long long d = y >= z ? y - z : z - y;
    const long long e = x - d;
    const long long s = smaller(d, e);
    const long long l = larger(d, e);
    const long long a = larger(s - 1, 0);
    const long long b = larger(l - 1, 0);
    const long long D = b - a;

    // Thirds plan: floor(D / 3) is the largest q with 3q <= D (D >= 0, as
    // b >= a), and D mod 3 what is left over.
    long long q = 0;
    while (3 * (q + 1) <= D) ++q;
    const long long thirds = a + 2 * q + (D - 3 * q);

    // Halves plan: b, or 2a plus the smallest c with 2c >= b - 2a.
    long long halves = b;
    if (b > 2 * a) {
        const long long excess = b - 2 * a;
        long long c = 0;
        while (2 * c < excess) ++c;
        halves = 2 * a + c;
    }

    std::cout << smaller(thirds, halves) << '\n';
    return 0;
}

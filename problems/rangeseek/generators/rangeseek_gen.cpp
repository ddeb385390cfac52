// Generator of the ring problem's tests: rangeseek_gen SHAPE LOW_N HIGH_N SEED
// writes one line "n a b" with n drawn from [LOW_N, HIGH_N] and the two
// positions placed as SHAPE says:
//   random      both positions anywhere on the ring
//   same        one cell for both walkers
//   adjacent    neighbours (distance 1), in either order
//   ends        the first and the last cell (neighbours across the wrap)
//   third       distance near n / 3, where the best split of the cells
//               between the walkers changes form
//   near_other  at most three cells on the far side of the ring
// and rangeseek_gen contract SEED draws over the whole input contract, n
// log-uniform in 1..10^18 and each position log-uniform in 1..n, so that
// rings of a thousand cells and of 10^18 are about as likely: faults that
// only large values show (a 32-bit product) turn up among a few seeds.
// The output depends on the arguments alone: the random engine is seeded from
// their text and its raw 64-bit draws are mapped to ranges here, not by a
// library distribution whose results may differ between library versions.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "seeded_random.h"

namespace {

using seeded::draw;

constexpr std::int64_t largest_n = 1'000'000'000'000'000'000;

[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr,
                 "rangeseek_gen: %s\nusage: rangeseek_gen random|same|adjacent|ends|third|near_other LOW_N HIGH_N SEED\n"
                 "       rangeseek_gen contract SEED\n",
                 why);
    std::exit(2);
}

std::int64_t parse_n(const char* text) {
    auto v = seeded::parse_argument(text, 1, largest_n);
    if (!v) usage("LOW_N and HIGH_N must be integers in 1..10^18");
    return *v;
}

// Places two positions at distance k (1 <= k <= n - 1) at a random spot of
// the ring, in a random order.
void place_apart(seeded::engine& rng, std::int64_t n, std::int64_t k, std::int64_t& a, std::int64_t& b) {
    a = draw(rng, 1, n - k);
    b = a + k;
    if (draw(rng, 0, 1) == 1) std::swap(a, b);
}

// The contract shape: "n a b" drawn log-uniformly over everything the input
// validator accepts.
void contract(seeded::engine& rng) {
    const std::int64_t n = seeded::draw_log_uniform(rng, 1, largest_n);
    const std::int64_t a = seeded::draw_log_uniform(rng, 1, n);
    const std::int64_t b = seeded::draw_log_uniform(rng, 1, n);
    std::printf("%lld %lld %lld\n", static_cast<long long>(n), static_cast<long long>(a), static_cast<long long>(b));
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "contract") {
        if (argc != 3) usage("contract takes the seed alone");
        if (!seeded::parse_argument(argv[2], 0, INT64_MAX)) usage("SEED must be a non-negative integer");
        seeded::engine rng = seeded::from_arguments(argc, argv);
        contract(rng);
        return 0;
    }
    if (argc != 5) usage("expected four arguments");
    const std::string shape = argv[1];
    const std::int64_t low = parse_n(argv[2]), high = parse_n(argv[3]);
    if (low > high) usage("LOW_N above HIGH_N");
    seeded::engine rng = seeded::from_arguments(argc, argv);

    std::int64_t n = draw(rng, low, high);
    std::int64_t a = 1, b = 1;
    if (shape == "random") {
        a = draw(rng, 1, n);
        b = draw(rng, 1, n);
    } else if (shape == "same") {
        a = b = draw(rng, 1, n);
    } else if (shape == "adjacent" || shape == "ends" || shape == "third" || shape == "near_other") {
        if (n < 2) usage("this shape needs n >= 2");
        std::int64_t k = 1;
        if (shape == "ends") k = n - 1;
        if (shape == "third") k = std::max<std::int64_t>(1, std::min(n - 1, n / 3 + draw(rng, -2, 2)));
        if (shape == "near_other") k = std::max<std::int64_t>(1, n - 1 - draw(rng, 0, 3));
        if (shape == "ends") {
            a = 1;
            b = n;
            if (draw(rng, 0, 1) == 1) std::swap(a, b);
        } else {
            place_apart(rng, n, k, a, b);
        }
    } else {
        usage("unknown shape");
    }
    std::printf("%lld %lld %lld\n", static_cast<long long>(n), static_cast<long long>(a), static_cast<long long>(b));
    return 0;
}

// Generator of the formula problem's inputs: one line "x y z".
//
//   triplan_gen random MAG SEED      x, y, z uniform in -MAG..MAG
//   triplan_gen natural MAG SEED     0 <= y, z <= MAG and |y - z| <= x <= MAG
//   triplan_gen thirds R MAG SEED    the thirds plan strictly wins, D mod 3 = R
//   triplan_gen halves MAG SEED      the halves plan strictly wins, with an odd excess
//   triplan_gen tie MAG SEED         |y - z| = x - |y - z|
//   triplan_gen negative MAG SEED    x < |y - z|
//   triplan_gen contract SEED        x, y, z each log-uniform in -10^18..10^18: any sign,
//                                    small and huge magnitudes about as likely, so that
//                                    a value narrowed to 32 bits shows among a few seeds
//
// MAG is 1..10^18 (thirds and halves need at least 64). The output is a pure
// function of the arguments: the random engine is seeded from their text and
// every draw is mapped to its range here, not by a library distribution.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "seeded_random.h"

namespace {

using seeded::draw;

constexpr int64_t bound = 1'000'000'000'000'000'000;

[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr, "triplan_gen: %s\n", why);
    std::fprintf(stderr, "usage: triplan_gen random|natural|tie|negative|halves MAG SEED\n"
                         "       triplan_gen thirds R MAG SEED\n"
                         "       triplan_gen contract SEED\n");
    std::exit(2);
}

int64_t parse_number(const char* text, int64_t lo, int64_t hi, const char* what) {
    auto value = seeded::parse_argument(text, lo, hi);
    if (!value) usage(what);
    return *value;
}

struct plans {
    int64_t thirds;
    int64_t halves;
};

// The two plans for inner distances a <= b, as the problem defines them.
plans plans_of(int64_t a, int64_t b) {
    const int64_t D = b - a;
    plans p{a + 2 * (D / 3) + D % 3, b};
    if (b > 2 * a) p.halves = 2 * a + (b - 2 * a + 1) / 2;
    return p;
}

// Prints x y z with |y - z| = d and x = d + e, y and z placed at random in
// -mag..mag (needs 0 <= d <= mag and d + e within the bounds).
void place(seeded::engine& rng, int64_t mag, int64_t d, int64_t e) {
    int64_t z = draw(rng, -mag, mag - d);
    int64_t y = z + d;
    if (rng() & 1) std::swap(y, z);
    std::printf("%lld %lld %lld\n", static_cast<long long>(d + e), static_cast<long long>(y),
                static_cast<long long>(z));
}

// Shorter and longer distances s and l, given to d and e in a random order.
void place_distances(seeded::engine& rng, int64_t mag, int64_t s, int64_t l) {
    if (rng() & 1) place(rng, mag, s, l);
    else place(rng, mag, l, s);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) usage("no shape");
    const std::string shape = argv[1];
    if (shape == "contract") {
        if (argc != 3) usage("wrong number of arguments");
        parse_number(argv[2], 0, INT64_MAX, "SEED must be a non-negative integer");
        seeded::engine rng = seeded::from_arguments(argc, argv);
        const int64_t x = seeded::draw_log_uniform(rng, -bound, bound);
        const int64_t y = seeded::draw_log_uniform(rng, -bound, bound);
        const int64_t z = seeded::draw_log_uniform(rng, -bound, bound);
        std::printf("%lld %lld %lld\n", static_cast<long long>(x), static_cast<long long>(y),
                    static_cast<long long>(z));
        return 0;
    }
    const bool thirds = shape == "thirds";
    if (argc != (thirds ? 5 : 4)) usage("wrong number of arguments");
    const int64_t residue = thirds ? parse_number(argv[2], 0, 2, "R must be 0, 1 or 2") : 0;
    const int64_t mag = parse_number(argv[thirds ? 3 : 2], 1, bound, "MAG must be 1..10^18");
    parse_number(argv[argc - 1], 0, INT64_MAX, "SEED must be a non-negative integer");
    seeded::engine rng = seeded::from_arguments(argc, argv);

    if (shape == "random") {
        const int64_t x = draw(rng, -mag, mag), y = draw(rng, -mag, mag), z = draw(rng, -mag, mag);
        std::printf("%lld %lld %lld\n", static_cast<long long>(x), static_cast<long long>(y),
                    static_cast<long long>(z));
    } else if (shape == "natural") {
        const int64_t y = draw(rng, 0, mag), z = draw(rng, 0, mag);
        const int64_t d = y > z ? y - z : z - y;
        const int64_t x = draw(rng, d, mag);
        std::printf("%lld %lld %lld\n", static_cast<long long>(x), static_cast<long long>(y),
                    static_cast<long long>(z));
    } else if (shape == "tie") {
        const int64_t d = draw(rng, 0, mag / 2);
        place(rng, mag, d, d);
    } else if (shape == "negative") {
        const int64_t d = draw(rng, 1, mag / 2);
        const int64_t x = draw(rng, -(mag / 2), d - 1);
        place(rng, mag, d, x - d);
    } else if (thirds || shape == "halves") {
        if (mag < 64) usage("thirds and halves need MAG >= 64");
        // Inner distances a <= b, drawn until the wanted plan wins strictly;
        // the distances are a + 1 and b + 1, so d + e stays within mag.
        const int64_t most = mag / 8;
        for (;;) {
            const int64_t a = draw(rng, thirds ? 2 : 0, thirds ? most : most - 2);
            int64_t D;
            if (thirds) {
                D = draw(rng, 3, 2 * a);
                D -= ((D - residue) % 3 + 3) % 3;
                if (D < 3) continue;
            } else {
                D = draw(rng, 3 * a + 6, 3 * most);
                if ((D - a) % 2 == 0) ++D; // excess b - 2a = D - a is odd
            }
            const plans p = plans_of(a, a + D);
            if (thirds ? p.thirds < p.halves : p.halves < p.thirds) {
                place_distances(rng, mag, a + 1, a + D + 1);
                break;
            }
        }
    } else {
        usage("unknown shape");
    }
    return 0;
}

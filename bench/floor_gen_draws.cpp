// Floor 2 of the generators: floor 1 (floor_gen_write) plus, before each
// test-case line, as many draws from the project's random layer as the
// generator makes for that line, of the same kinds (two-bound draws, one-
// argument int draws, unsigned draws, the falling bounds of a shuffle) and
// over ranges of similar sizes (a band draw of the plateau is always drawn
// over its high third, every logsteps bound over the first level's). The values go into a checksum, so the draws
// cannot be optimised away; they do not decide the output, which comes from
// the number file as in floor 1. n and h are read from line 2 of that file.
//
//   floor_gen_draws GENERATOR < NUMBERS_FILE > TEST_FILE
//   (GENERATOR: hewtests_bulk, hewtests_mix, hewtests_anti_a or hewtests_anti_b)
//
// The counts follow from the generators' algorithms for n >= 1 and h large
// enough that no draw fails (the benchmark's command lines): every draw call
// counts once, whatever its rejection loop does inside.
#include "floor_gen_write.h"
#include "testlib.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

volatile long long sink;
long long checksum = 0;

void draw_two_bound(int count, int from, int to) {
    for (int i = 0; i < count; ++i) checksum += rnd.next(from, to);
}

// The draws of testlib's shuffle over count elements.
void draw_shuffle(int count) {
    for (int i = 1; i < count; ++i) checksum += rnd.next(i + 1);
}

void bulk_line(int t, int n, int h) {
    const int low[] = {0, h, h - 1, h - h / 10};
    if (t < 4) draw_two_bound(n, low[t], h);
}

void mix_line(int t, int n, int h) {
    if (t == 0) draw_two_bound(n, 0, h);
    if (t == 1) {
        // Class draw, then a value in one band.
        for (int i = 0; i < n; ++i) {
            checksum += rnd.next(n);
            checksum += rnd.next(h / 2, h);
        }
    }
    if (t == 2) {
        draw_two_bound(n, std::max(h - 10, 0), h);
        draw_shuffle(n);
    }
    if (t == 3) {
        // Every value but the last: a bound near the level's start, then a
        // value below that bound.
        const int step = h / 5;
        for (int i = 0; i + 1 < n; ++i) {
            const int x = rnd.next(1, std::max(step, 1));
            checksum += rnd.next(x);
        }
    }
}

void anti_b_line(int t, int n, int h) {
    int pool = 0;
    for (int k = 50; k >= 3; --k) {
        if (rnd.next(k) == 0) break;
        checksum += rnd.next(0, h);
        ++pool;
    }
    pool += (t % 2 == 0) + (t % 3 == 0);
    const auto size = static_cast<unsigned>(std::max(pool, 1));
    for (int i = 0; i < n; ++i) checksum += rnd.next(size);
}

void anti_a_line(int t, int n, int h) {
    checksum += rnd.next(h - 10, h);
    for (int i = 0; i < n; ++i)
        for (int d = 0; d <= t; ++d) checksum += rnd.next(5, 10);
    draw_shuffle(n);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: floor_gen_draws GENERATOR < NUMBERS_FILE\n");
        return 2;
    }
    const std::string generator = argv[1];
    void (*draws)(int, int, int) = generator == "hewtests_bulk"     ? bulk_line
                                   : generator == "hewtests_mix"    ? mix_line
                                   : generator == "hewtests_anti_a" ? anti_a_line
                                   : generator == "hewtests_anti_b" ? anti_b_line
                                                                    : nullptr;
    if (!draws) {
        std::fprintf(stderr, "floor_gen_draws: unknown generator %s\n", argv[1]);
        return 2;
    }
    registerGen(argc, argv, 1);
    static floor_gen::reader in;
    static floor_gen::writer out;
    int n = 0, h = 0;
    for (int index = 0;; ++index) {
        const std::int32_t count = in.next_line_count();
        if (count < 0) break;
        if (index >= 3) draws(index - 3, n, h);
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t value = in.next();
            if (index == 1 && i == 0) n = value;
            if (index == 1 && i == 1) h = value;
            out.number(value, i == 0);
        }
        out.end_line();
    }
    out.drain();
    sink = checksum;
    return 0;
}

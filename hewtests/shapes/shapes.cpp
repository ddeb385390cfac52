#include "shapes.h"

#include "gen_frame.h"
#include "testlib.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <vector>

namespace {

// Plateau half-width: min(n + 29, h + 29) / 30, summed in 64 bits so that
// parameters near the 32-bit limit do not overflow (the result always fits).
int plateau_width(int n, int h) {
    return static_cast<int>(std::min(static_cast<long long>(n) + 29, static_cast<long long>(h) + 29) / 30);
}

long long exact_isqrt(long long x) {
    long long r = static_cast<long long>(std::sqrt(static_cast<double>(x)));
    while (r > 0 && r * r > x) --r;
    while ((r + 1) * (r + 1) <= x) ++r;
    return r;
}

void write_heights(const std::vector<int>& heights) { println(heights.begin(), heights.end()); }

// The text of a gen_logsteps line, which is written value by value rather
// than from a list: gathered in a fixed buffer and handed to std::cout when
// the buffer fills and when the line ends, instead of one stream insertion per
// value. A draw that fails ends the program at once; the values before it
// must then be on the output already, as a writer of single values leaves
// them, so the text is also handed on before any draw that may fail.
struct logsteps_text {
    static constexpr size_t capacity = 1 << 16;
    char buffer[capacity];
    size_t used = 0;

    void pass_on() {
        std::cout.write(buffer, static_cast<std::streamsize>(used));
        used = 0;
    }

    // value, then the character that follows it (a space, or the line feed)
    void add(int value, char after) {
        if (capacity - used < 16) pass_on();
        used = static_cast<size_t>(std::to_chars(buffer + used, buffer + capacity, value).ptr - buffer);
        buffer[used++] = after;
    }
};

// gen_logsteps after its entry check; count >= 1 here, so count / 2 stays >= 1
// on every recursive call and the recursion ends.
void logsteps_level(int count, int lo, int hi, logsteps_text& text) {
    if (count == 1) {
        text.add(hi, '\n');
        return;
    }
    const int m = count - count / 2; // (count + 1) / 2 without overflow
    // Differences in 64 bits: every derived bound lies between lo and hi, so
    // it fits in 32 bits even when hi - lo itself would not.
    const long long span = static_cast<long long>(hi) - lo;
    const int step = static_cast<int>(span / 5);
    const int top = static_cast<int>(lo + static_cast<long long>(step));
    if (top < lo) text.pass_on(); // rnd.next(lo, top) fails on the empty range
    for (int k = 0; k < m; ++k) {
        const int x = rnd.next(lo, top);
        if (x <= 0) text.pass_on(); // rnd.next(x) fails
        const int y = rnd.next(x);
        text.add(y, ' ');
    }
    logsteps_level(count / 2, static_cast<int>(hi - span / 3), hi, text);
}

} // namespace

void gen_rnd(int n, int h) {
    std::vector<int>& heights = line_list(n);
    for (int i = 0; i < n; ++i) heights.push_back(rnd.next(0, h));
    write_heights(heights);
}

void gen_plateau(int n, int h) {
    std::vector<int>& heights = line_list(n);
    const int w = plateau_width(n, h);
    const int half = h / 2;
    for (int i = 0; i < n; ++i) {
        const int r = rnd.next(n);
        if (r < n / 3)
            heights.push_back(rnd.next(1, half));
        else if (r < static_cast<int>(2LL * n / 3))
            heights.push_back(rnd.next(half, h));
        else
            heights.push_back(rnd.next(half - w, half + w));
    }
    write_heights(heights);
}

void gen_2_plateaus(int n, int h) {
    std::vector<int>& heights = line_list(n);
    const int w = plateau_width(n, h);
    for (int i = 0; i < n; ++i) {
        const int r = rnd.next(n);
        if (r < n / 4)
            heights.push_back(rnd.next(0, w));
        else if (r < n / 2)
            heights.push_back(rnd.next(h - w, h));
        else
            heights.push_back(rnd.next(w, h - w));
    }
    write_heights(heights);
}

void gen_curve(int n, int h) {
    std::vector<int>& heights = line_list(n);
    // The last item has i = n - 1; beyond h the radicand h^2 - i^2 is negative.
    if (n >= 1 && n - 1 > h)
        quitf(_fail, "gen_curve: needs n - 1 <= h, got n = %d, h = %d (negative square-root argument)", n, h);
    for (int i = 0; i < n; ++i) {
        const long long e = exact_isqrt(static_cast<long long>(h) * h - static_cast<long long>(i) * i);
        const int top = static_cast<int>(e); // e <= h here
        heights.push_back(rnd.next(std::max(top - 10, 0), top));
    }
    shuffle(heights.begin(), heights.end());
    write_heights(heights);
}

void gen_logsteps(int count, int lo, int hi) {
    if (count < 1) quitf(_fail, "gen_logsteps: count must be at least 1, got %d", count);
    static logsteps_text text;
    logsteps_level(count, lo, hi, text);
    text.pass_on();
}

void gen_power(int n, int h) {
    std::vector<int>& heights = line_list(n);
    // h = -1 divides by zero; below that and from 2^30 on, the doubling is no
    // longer a 32-bit power-of-two sequence modulo h + 1.
    if (n >= 1 && (h < 0 || h >= (1 << 30)))
        quitf(_fail, "gen_power: h must lie in 0..2^30 - 1, got %d", h);
    int v = 1;
    for (int i = 0; i < n; ++i) {
        heights.push_back(v);
        v = (2 * v) % (h + 1);
    }
    write_heights(heights);
}

void gen_square(int n, int h) {
    if (n < 1) quitf(_fail, "gen_square: n must be at least 1, got %d (h / n divides by it)", n);
    const int q = h / n;
    const int halfn = n / 2;
    // Sums are taken in 64 bits: their true values decide the branch, and the
    // heights stored from them are below h in magnitude.
    std::vector<int>& heights = line_list(n);
    if (halfn < q) {
        const long long s = static_cast<long long>(q) - halfn;
        long long v = 1;
        for (int k = 0; k < n; ++k) {
            heights.push_back(static_cast<int>(v));
            const long long t = v + s + k;
            v = t > h ? h - 1 : t;
        }
    } else {
        if (h == 0) quitf(_fail, "gen_square: h must not be 0 (the running sum is taken modulo h)");
        long long v = 1;
        for (int i = 1; i <= n; ++i) {
            heights.push_back(static_cast<int>(v));
            v = (v + i) % h;
        }
    }
    write_heights(heights);
}

void gen_large(int n, int h, int d) {
    std::vector<int>& heights = line_list(n);
    if (n >= 1) {
        const int low = to_int_or_fail(static_cast<long long>(h) - d, "gen_large: h - d");
        for (int i = 0; i < n; ++i) heights.push_back(rnd.next(low, h));
    }
    write_heights(heights);
}

void gen_full(int n, int h) { gen_large(n, h, 0); }

void gen_levels(int n, int h) {
    if (n < 1) quitf(_fail, "gen_levels: n must be at least 1, got %d (h / n divides by it)", n);
    int k = std::min(h / n, n / 10);
    if (k <= 10) k = 10;
    // The products j * h are exact in 64 bits; a bound that then leaves the
    // 32-bit range cannot be drawn and fails instead.
    std::vector<int> level(static_cast<size_t>(k));
    for (int j = 1; j <= k; ++j) {
        const int low = to_int_or_fail((static_cast<long long>(j) - 1) * h / (k - 1), "gen_levels: level bound");
        const int high = to_int_or_fail(static_cast<long long>(j) * h / (k - 1), "gen_levels: level bound");
        level[static_cast<size_t>(j - 1)] = rnd.next(low, high);
    }
    std::vector<int>& heights = line_list(n);
    for (int i = 0; i + 2 < n; ++i) {
        const int idx = rnd.next(k);
        const int spread = (h / k) / 20;
        const long long centre = level[static_cast<size_t>(idx)];
        const int low = to_int_or_fail(centre - spread, "gen_levels: level - spread");
        const int high = to_int_or_fail(centre + spread, "gen_levels: level + spread");
        int v = std::min(rnd.next(low, high), h);
        if (v <= 0) v = 0;
        heights.push_back(v);
    }
    heights.push_back(0);
    heights.push_back(h);
    shuffle(heights.begin(), heights.end());
    write_heights(heights);
}

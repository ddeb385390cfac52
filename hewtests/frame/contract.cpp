#include "contract.h"

#include "testlib.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The input validator's bounds on n, h and L.
constexpr long long most_items = 5000;
constexpr long long highest_bound = 1000000000;
constexpr long long largest_limit = 1000000000;

// The doubling probe runs at these two item counts when L is at most their
// threshold. Each item then costs about 2 log2 h messages, so below
// h = 2^8 the probe fits under the threshold with the problem's 1% to spare.
struct probe_region {
    int n;
    int threshold;
};
constexpr probe_region probe_regions[] = {{300, 5000}, {350, 6000}};
constexpr int highest_probe_bound = 256;

// Sums past 2^32 under the probe: an item x high costs it about
// 2 log2(x) + 1 messages, so only a few may stand high, up to 60 messages
// each near 10^9. Such a file's test cases hold 20 to 40 items at h / 2..h
// and the rest at 0..3 (about 4,000 messages), with h from 2^29 on.
constexpr int lowest_sparse_bound = 1 << 29;

// Messages per test case a file may cost, by the selected strategy's price:
// every surviving mutant replays every file, so they stay a few times the
// smallest inputs' size. Square-root bands with sums past 2^32 cannot be had
// for that: n h >= 2^32 there costs 3n + 4 sqrt(h) >= 11,200.
constexpr int32_t case_budget = 2000;
constexpr int32_t large_root_bands_budget = 12000;

constexpr long long two_to_32 = 1LL << 32;

// Draws until a fit is found; a kind no draw ever fits is a mistake in a
// generator's reach, and fails rather than loops.
constexpr int most_tries = 1 << 24;

int bit_length(long long v) {
    int bits = 0;
    for (; v > 0; v >>= 1) ++bits;
    return bits;
}

// Log-uniform in lo..hi (0 <= lo <= hi < 2^31): a bit length uniform between
// those of the ends, then a value of that length within the range; when the
// range holds 0, that one time in sixteen first.
int draw_log_uniform(long long lo, long long hi) {
    if (lo == 0) {
        if (hi == 0 || rnd.next(16) == 0) return 0;
        lo = 1;
    }
    const int bits = rnd.next(bit_length(lo), bit_length(hi));
    const long long low = std::max(lo, 1LL << (bits - 1));
    const long long high = std::min(hi, (1LL << bits) - 1);
    return rnd.next(static_cast<int>(low), static_cast<int>(high));
}

// A whole decimal number in 0..INT_MAX and nothing else: unlike the four
// numbers, the contract shape's arguments are written by a program, and a
// stray character is a mistake to report, not text to read past.
int parse_or_fail(const char* text, const char* what) {
    int value = 0;
    const bool digits = *text != '\0' && std::strspn(text, "0123456789") == std::strlen(text);
    if (!digits || !parse_param(text, value))
        quitf(_fail, "contract: %s (\"%s\") is not a whole number in 0..2147483647", what, text);
    return value;
}

// ROUND counts the generator's probe files before this one: they alternate
// between the two regions.
gen_params probe_params(const contract_target& target, const contract_reach& reach, int round) {
    const probe_region& region = probe_regions[round % 2];
    const long long lowest = std::max<long long>(reach.least_bound(region.n), target.large_sums ? lowest_sparse_bound : 0);
    const long long highest = target.large_sums ? highest_bound : highest_probe_bound;
    if (lowest > highest) quitf(_fail, "contract: no bound fits the doubling probe at n = %d", region.n);
    gen_params p;
    p.n = region.n;
    p.h = draw_log_uniform(lowest, highest);
    p.param_a = region.threshold;
    // The thresholds above are the solver's: if they moved, say so here
    // rather than write files for another strategy.
    if (hew::select_strategy(static_cast<uint32_t>(p.n), static_cast<uint32_t>(p.h), static_cast<uint32_t>(p.param_a)) !=
        hew::strategy::doubling_probe)
        quitf(_fail, "contract: n = %d, L = %d no longer selects the doubling probe", p.n, p.param_a);
    return p;
}

gen_params priced_params(const contract_target& target, const contract_reach& reach) {
    const bool dear = target.large_sums && target.strategy == hew::strategy::root_bands;
    const int32_t budget = dear ? large_root_bands_budget : case_budget;
    for (int attempt = 0; attempt < most_tries; ++attempt) {
        const int n = draw_log_uniform(1, most_items);
        // The largest bound itself, one file in eight, where the kind allows it.
        const bool top = rnd.next(8) == 0;
        const long long lowest = reach.least_bound(n);
        if (lowest > highest_bound) continue;
        const int h = top ? static_cast<int>(highest_bound) : draw_log_uniform(lowest, highest_bound);
        // At these counts a limit at or under the threshold picks the probe:
        // the limit the caller measures could fall there.
        if (n == probe_regions[0].n || n == probe_regions[1].n) continue;
        if (target.large_sums && static_cast<long long>(n) * h < two_to_32) continue;
        const auto n32 = static_cast<uint32_t>(n), h32 = static_cast<uint32_t>(h);
        const hew::strategy chosen = hew::select_strategy(n32, h32, static_cast<uint32_t>(largest_limit));
        if (chosen != target.strategy) continue;
        if (hew::price_strategies(n32, h32)[static_cast<size_t>(chosen)] > budget) continue;
        gen_params p;
        p.n = n;
        p.h = h;
        p.param_a = static_cast<int>(largest_limit);
        return p;
    }
    quitf(_fail, "contract: no n and h fit strategy %d", static_cast<int>(target.strategy));
}

// The test cases no builder of the programs writes: a few items high among
// low ones (see lowest_sparse_bound), placed at random.
[[noreturn]] void write_sparse_file(const gen_params& p) {
    write_header(p);
    for (int t = 0; t < 5; ++t) {
        std::vector<int>& row = line_list(p.n);
        const int high = rnd.next(20, 40);
        for (int i = 0; i < p.n; ++i) row.push_back(i < high ? rnd.next(p.h / 2, p.h) : rnd.next(0, 3));
        shuffle(row.begin(), row.end());
        println(row.begin(), row.end());
    }
    std::exit(0);
}

bool contract_call(int argc, char* argv[]) {
    // Four parameters or more are the four numbers, whatever their text.
    return argc >= 2 && argc <= 4 && std::strcmp(argv[1], "contract") == 0;
}

gen_params contract_params(int argc, char* argv[], const contract_reach& reach) {
    if (argc < 3) quitf(_fail, "contract: expected a seed: contract SEED [L]");
    registerGen(3, argv, 1);
    const int seed = parse_or_fail(argv[2], "the seed");
    if (reach.targets.empty()) quitf(_fail, "contract: this generator has no contract shape");
    const size_t kinds = reach.targets.size();
    const contract_target& target = reach.targets[static_cast<size_t>(seed) % kinds];
    const bool probe = target.strategy == hew::strategy::doubling_probe;
    gen_params p = probe ? probe_params(target, reach, static_cast<int>(static_cast<size_t>(seed) / kinds))
                         : priced_params(target, reach);
    if (argc == 4) p.param_a = parse_or_fail(argv[3], "L");
    p.param_b = seed;
    if (probe && target.large_sums) write_sparse_file(p);
    return p;
}

} // namespace

gen_params start_generator(int argc, char* argv[], const contract_reach& reach) {
    if (contract_call(argc, argv)) return contract_params(argc, argv, reach);
    registerGen(argc, argv, 1);
    return read_params(argc, argv);
}

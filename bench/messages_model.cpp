// The cost model of every cutting solver that has one: how many messages one
// test case should take, from n and h alone (and L for the adaptive solver's
// override). Written apart from the solvers on purpose, so that a fault in
// the solvers' own pricing cannot hide itself by being copied here.
//
// Every figure counts the answer as a message (the solvers' own accounting
// lists "one answer" among the messages of a test case); the judge's
// per-case count leaves the answer out, so the caller adds 1 to it.
//
// Reads lines "SOLVER N H L" on standard input and writes one line for each:
//   "<predicted> <kind> <basis>"   kind: bound (must hold), estimate
//   "- domain <why>"               (n, h) outside what the solver accepts
//   "- unknown"                    a solver without a cost model
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

namespace {

struct prediction {
    double messages = 0;
    std::string kind;  // "bound", "estimate", or empty when out of domain
    std::string basis; // which formula, or why there is none
};

// A floating-point cost converted to a signed 32-bit integer by truncation,
// the ends mapped explicitly (the pricing's own conversion rule).
int32_t truncate_cost(double value) {
    if (std::isnan(value) || value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    if (value >= 2147483648.0) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

struct price_table {
    int32_t cost[4];
};

// The adaptive solver's four prices, with the integer widths the pricing
// rules fix (3n, n + 1 and 2h in 32-bit unsigned arithmetic).
price_table price(uint32_t n, uint32_t h) {
    price_table t{};
    t.cost[0] = static_cast<int32_t>(static_cast<uint32_t>(n + 2 * h));
    const double lh = std::log2(static_cast<double>(h));
    t.cost[1] = truncate_cost(static_cast<double>(n) * lh);
    const uint32_t three_n = 3 * n;
    t.cost[2] = truncate_cost((4 * std::sqrt(static_cast<double>(h)) + static_cast<double>(three_n)) + lh);
    uint32_t q = static_cast<uint32_t>(2 * h) / n;
    if (q == 0) q = 1;
    const uint32_t n_plus_1 = n + 1;
    t.cost[3] = truncate_cost(std::log2(static_cast<double>(q)) * static_cast<double>(n_plus_1) +
                              static_cast<double>(three_n));
    return t;
}

const char* const strategy_names[4] = {"unit_sweep", "halving_cuts", "root_bands", "step_bands"};

// The doubling probe has no closed cost; its procedure's own account gives
// at most about 2 log2(h) + 1 cuts per item, which bulk heights near h reach.
double probe_estimate(double n, double h) { return n * (2 * std::log2(h) + 1) + 1; }

double per_item_powers(double n, uint32_t h) {
    const int bits = h <= 1 ? 1 : static_cast<int>(std::floor(std::log2(static_cast<double>(h)))) + 1;
    return n * bits + 1;
}

prediction out_of_domain(const std::string& why) { return {0, "", why}; }

prediction predict(const std::string& solver, uint32_t n, uint32_t h, uint32_t L) {
    const double dn = n, dh = h;
    if (solver == "hew_adaptive") {
        if (n == 0) return out_of_domain("n=0");
        const price_table t = price(n, h);
        int best = 0;
        for (int k = 1; k < 4; ++k)
            if (t.cost[k] < t.cost[best]) best = k;
        if ((n == 350 && L <= 6000) || (n == 300 && L <= 5000))
            return {probe_estimate(dn, dh), "estimate",
                    std::string("doubling_probe (override; priced ") + strategy_names[best] + ")"};
        return {static_cast<double>(t.cost[best]), "estimate", strategy_names[best]};
    }
    if (solver == "hew_fixed_a") {
        if (n == 0 || 2.0 * dh < dn) return out_of_domain("needs 2h >= n");
        return {static_cast<double>(price(n, h).cost[3]), "estimate", "3n + (n+1)log2(2h/n)"};
    }
    if (solver == "hew_fixed_b") {
        if (n == 0) return out_of_domain("n=0");
        return {dn + 2 * dh, "bound", "n + 2h"};
    }
    if (solver == "hew_fixed_c") return {dn * (dh + 1) + 1, "bound", "n(h+1) + 1"};
    if (solver == "hew_fixed_d" || solver == "hew_bitwise") {
        if (h >= (1u << 30)) return out_of_domain("needs h < 2^30");
        return {per_item_powers(dn, h), "bound", "n(floor(log2 h)+1) + 1"};
    }
    if (solver == "hew_alt_1") {
        if (n == 0 || h < 2) return out_of_domain("needs h >= 2");
        return {3 * dn + 4 * std::sqrt(2 * dh), "estimate", "3n + 4sqrt(2h)"};
    }
    if (solver == "hew_alt_2") {
        if (n == 0 || h < 1) return out_of_domain("needs h >= 1");
        return {3 * dn + 4 * std::sqrt(dh) + std::log2(dh), "estimate", "3n + 4sqrt(h) + log2 h"};
    }
    if (solver == "hew_alt_3" || solver == "hew_alt_4") {
        if (n == 0 || h < n) return out_of_domain("needs h >= n");
        return {dn + 4 * std::sqrt(dn * dh), "estimate", "n + 4sqrt(nh)"};
    }
    if (solver == "hew_flawed_c") {
        if (h < 2) return out_of_domain("needs h >= 2");
        return {probe_estimate(dn, dh), "estimate", "n(2log2 h + 1) + 1"};
    }
    return out_of_domain("unknown");
}

} // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string solver;
        uint64_t n = 0, h = 0, L = 0;
        if (!(in >> solver >> n >> h >> L) || n > UINT32_MAX || h > UINT32_MAX || L > UINT32_MAX) {
            std::fprintf(stderr, "messages_model: bad line: %s\n", line.c_str());
            return 2;
        }
        const prediction p = predict(solver, static_cast<uint32_t>(n), static_cast<uint32_t>(h),
                                     static_cast<uint32_t>(L));
        if (p.kind.empty())
            std::printf("- domain %s\n", p.basis.c_str());
        else
            std::printf("%.1f %s %s\n", p.messages, p.kind.c_str(), p.basis.c_str());
    }
}

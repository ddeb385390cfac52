// tilecheck_hash: decides the queries of the string query problem by
// polynomial hashes: a stretch of a query counts as a piece when its hash is
// the hash of some piece. Equal hashes are taken as equal strings.
#include "key_set.h"
#include "modhash.h"
#include "read_input.h"
#include "scan.h"
#include "step.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void solve() {
    std::int32_t n = tilecheck::read_count(std::cin);
    std::int32_t m = tilecheck::read_count(std::cin);
    // Which prefixes are pieces depends on the final step, known only after
    // the step numbers, so the patterns are held until then: their letters
    // back to back in one buffer, with the end of each. An empty token (input
    // ended early) has no prefixes and is not kept.
    std::string pattern_chars;
    std::vector<std::size_t> pattern_ends;
    std::int64_t g = 0;
    std::string buf;
    for (std::int32_t i = 0; i < n && std::cin; ++i) {
        tilecheck::read_token(std::cin, buf);
        tilecheck::fold_step(g, static_cast<std::int64_t>(buf.size()));
        if (buf.empty()) continue;
        pattern_chars += buf;
        pattern_ends.push_back(pattern_chars.size());
    }
    for (std::int32_t i = 0; i < m && std::cin; ++i) tilecheck::fold_step(g, tilecheck::read_count(std::cin));
    std::uint64_t step = tilecheck::step_length(g);

    // One prefix-hash array, reused for every pattern and then every query.
    std::vector<std::int64_t> h;
    tilecheck::key_set pieces = tilecheck::make_key_set();
    if (step != 0) {
        std::size_t begin = 0;
        for (std::size_t end : pattern_ends) {
            std::string_view s(pattern_chars.data() + begin, end - begin);
            tilecheck::calc_arrh(s, h);
            for (std::size_t k = step; k <= s.size(); k += step) tilecheck::insert_key(pieces, h[k]);
            begin = end;
        }
    }
    std::string().swap(pattern_chars);
    std::vector<std::size_t>().swap(pattern_ends);

    std::int32_t q = tilecheck::read_count(std::cin);
    for (std::int32_t i = 0; i < q; ++i) {
        tilecheck::read_token(std::cin, buf);
        std::size_t len = buf.size();
        bool yes = false;
        if (tilecheck::is_multiple(len, step)) {
            // A query longer than the power table gets the powers it needs,
            // so no stretch reads beyond the table and the answer stays exact.
            if (len >= tilecheck::pp.size()) tilecheck::extend_powers(len + 1);
            tilecheck::calc_arrh(buf, h);
            yes = tilecheck::scan_covers(len, step, [&](std::size_t d, std::size_t c) {
                return tilecheck::contains_key(pieces, tilecheck::get_hash(h, d, c));
            });
        }
        std::cout << (yes ? "Yes\n" : "No\n");
    }
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    tilecheck::extend_powers(tilecheck::power_table_size);
    solve();
    return 0;
}

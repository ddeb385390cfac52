// Generator of the prefix tiles problem's tests; writes one test to standard
// output, chosen by the arguments:
//
//   tilecheck_gen chains N MAXLEN UNIT M Q QTOTAL ALPHA SEED
//     N patterns of random letters among the first ALPHA of the alphabet, each
//     of UNIT * r letters (r random, at most MAXLEN letters); M step numbers,
//     each a random multiple of UNIT up to 10^9; Q queries of about QTOTAL
//     letters in all, each built from tiles, half of them then damaged (a
//     letter changed, dropped or added, or a stretch of random letters added).
//
//   tilecheck_gen deep_fail PERIOD DEPTH QTOTAL Q SEED
//     The trie walk's worst case: every window of DEPTH letters of a random
//     cyclic word of PERIOD letters is a pattern, the step is 1, and each
//     query is a stretch of that cyclic word ending in a letter no pattern
//     holds, so every candidate tile is followed DEPTH letters deep before it
//     fails (the last query lacks that letter and is Yes).
//
//   tilecheck_gen contract SEED
//     Anything the input validator accepts, the whole file under 64 KiB: n, m
//     and q log-uniform (0 included for n and m, not both), drawn in a random
//     order so that any of them may take most of the room; patterns of
//     log-uniform lengths over a log-uniform alphabet; step numbers
//     log-uniform in 1..10^9; queries of log-uniform lengths, each random
//     letters or built from tiles as chains does, damaged or not.
//
// The output depends on the arguments alone: the engine is seeded from their
// text and its raw 64-bit draws are mapped to ranges here, not by a library
// distribution whose results may differ between library versions.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "seeded_random.h"

namespace {

using seeded::draw;

constexpr std::int64_t most_patterns = 100'000;
constexpr std::int64_t most_steps = 100'000;
constexpr std::int64_t largest_step = 1'000'000'000;
constexpr std::int64_t most_queries = 100'000;
constexpr std::int64_t longest_pattern = 50;
constexpr std::int64_t pattern_letters = 100'000;
constexpr std::int64_t query_letters = 100'000;

struct test_case {
    std::vector<std::string> patterns;
    std::vector<std::int64_t> steps;
    std::vector<std::string> queries;
};

char letter(seeded::engine& rng, std::int64_t alphabet) { return static_cast<char>('a' + draw(rng, 0, alphabet - 1)); }

[[noreturn]] void usage(const std::string& why) {
    std::fprintf(stderr,
                 "tilecheck_gen: %s\nusage: tilecheck_gen chains N MAXLEN UNIT M Q QTOTAL ALPHA SEED\n"
                 "       tilecheck_gen deep_fail PERIOD DEPTH QTOTAL Q SEED\n"
                 "       tilecheck_gen contract SEED\n",
                 why.c_str());
    std::exit(2);
}

std::int64_t number(const char* text, std::int64_t lo, std::int64_t hi, const char* what) {
    auto v = seeded::parse_argument(text, lo, hi);
    if (!v) usage(std::string(what) + " must be an integer in " + std::to_string(lo) + ".." + std::to_string(hi));
    return *v;
}

// Splits total letters into count query lengths of at least one letter each,
// each about total / count, differing by up to half of that either way.
std::vector<std::int64_t> query_lengths(seeded::engine& rng, std::int64_t count, std::int64_t total) {
    std::vector<std::int64_t> lengths(static_cast<std::size_t>(count), 1);
    std::int64_t spare = total - count;
    for (std::int64_t i = 0; i < count && spare > 0; ++i) {
        std::int64_t share = spare / (count - i);
        std::int64_t extra = i + 1 == count ? spare : draw(rng, share / 2, share + share / 2);
        extra = std::min(extra, spare);
        lengths[static_cast<std::size_t>(i)] += extra;
        spare -= extra;
    }
    return lengths;
}

// One query of about `length` letters (rounded up to a multiple of g): random
// tiles back to back, the last one cut short to a shorter tile when it would
// overshoot; then, for a damaged query, one fault.
std::string build_query(seeded::engine& rng, const test_case& t, std::int64_t g, std::int64_t length,
                        std::int64_t alphabet, bool damaged) {
    std::string q;
    if (t.patterns.empty()) {
        while (static_cast<std::int64_t>(q.size()) < length) q += letter(rng, alphabet);
        return q;
    }
    // A whole number of steps, so that an undamaged query is Yes.
    length = (length + g - 1) / g * g;
    while (static_cast<std::int64_t>(q.size()) < length) {
        const std::string& p = t.patterns[static_cast<std::size_t>(draw(rng, 0, static_cast<std::int64_t>(t.patterns.size()) - 1))];
        std::int64_t tiles = static_cast<std::int64_t>(p.size()) / g;
        std::int64_t take = g * draw(rng, 1, tiles);
        take = std::min<std::int64_t>(take, length - static_cast<std::int64_t>(q.size()));
        q.append(p, 0, static_cast<std::size_t>(take));
    }
    if (damaged) {
        const std::int64_t at = draw(rng, 0, static_cast<std::int64_t>(q.size()) - 1);
        switch (draw(rng, 0, 3)) {
        case 0: q[static_cast<std::size_t>(at)] = letter(rng, alphabet); break;
        case 1:
            if (q.size() > 1) q.erase(static_cast<std::size_t>(at), 1);
            break;
        case 2: q.insert(static_cast<std::size_t>(at), 1, letter(rng, alphabet)); break;
        default:
            for (std::int64_t i = 0; i < g && i < 8; ++i) q += letter(rng, alphabet);
            break;
        }
    }
    return q;
}

// Keeps the queries within the letter budget, leaving one letter for each
// query still to come: a query that would overrun it is cut short (so a
// damaged or cut query may be Yes or No; both are worth asking).
void fit_queries(std::vector<std::string>& queries) {
    std::int64_t total = 0;
    const std::int64_t count = static_cast<std::int64_t>(queries.size());
    for (std::int64_t i = 0; i < count; ++i) {
        std::string& q = queries[static_cast<std::size_t>(i)];
        const std::int64_t room = query_letters - total - (count - 1 - i);
        if (static_cast<std::int64_t>(q.size()) > room) q.resize(static_cast<std::size_t>(room));
        total += static_cast<std::int64_t>(q.size());
    }
}

test_case chains(seeded::engine& rng, char** argv) {
    const std::int64_t n = number(argv[2], 0, most_patterns, "N");
    const std::int64_t max_length = number(argv[3], 1, longest_pattern, "MAXLEN");
    const std::int64_t unit = number(argv[4], 1, max_length, "UNIT");
    const std::int64_t m = number(argv[5], 0, most_steps, "M");
    const std::int64_t q = number(argv[6], 1, most_queries, "Q");
    const std::int64_t q_total = number(argv[7], q, query_letters, "QTOTAL");
    const std::int64_t alphabet = number(argv[8], 1, 26, "ALPHA");
    if (n * max_length > pattern_letters) usage("N * MAXLEN may not exceed 100000 letters");
    if (n + m == 0) usage("N and M may not both be 0");

    test_case t;
    std::int64_t g = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        std::int64_t length = unit * draw(rng, 1, max_length / unit);
        std::string p;
        for (std::int64_t j = 0; j < length; ++j) p += letter(rng, alphabet);
        g = std::gcd(g, length);
        t.patterns.push_back(p);
    }
    for (std::int64_t i = 0; i < m; ++i) {
        std::int64_t step = unit * draw(rng, 1, largest_step / unit);
        g = std::gcd(g, step);
        t.steps.push_back(step);
    }
    for (std::int64_t length : query_lengths(rng, q, q_total)) {
        t.queries.push_back(build_query(rng, t, g, length, alphabet, draw(rng, 0, 1) == 1));
    }
    fit_queries(t.queries);
    return t;
}

test_case deep_fail(seeded::engine& rng, char** argv) {
    const std::int64_t period = number(argv[2], 1, most_patterns, "PERIOD");
    const std::int64_t depth = number(argv[3], 1, longest_pattern, "DEPTH");
    const std::int64_t q = number(argv[5], 1, most_queries, "Q");
    const std::int64_t q_total = number(argv[4], q, query_letters, "QTOTAL");
    if (period * depth > pattern_letters) usage("PERIOD * DEPTH may not exceed 100000 letters");

    // 'z' is kept out of the cyclic word: it ends the walks.
    std::string word;
    for (std::int64_t i = 0; i < period; ++i) word += letter(rng, 25);
    auto cyclic = [&](std::int64_t from, std::int64_t length) {
        std::string s;
        for (std::int64_t i = 0; i < length; ++i) s += word[static_cast<std::size_t>((from + i) % period)];
        return s;
    };
    test_case t;
    for (std::int64_t i = 0; i < period; ++i) t.patterns.push_back(cyclic(i, depth));
    t.steps.push_back(1);
    std::vector<std::int64_t> lengths = query_lengths(rng, q, q_total);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        std::string s = cyclic(draw(rng, 0, period - 1), lengths[i]);
        if (i + 1 < lengths.size()) s.back() = 'z';
        t.queries.push_back(s);
    }
    return t;
}

// The contract shape's file stays under 64 KiB: the committed data already
// holds the largest sizes, and these inputs must run quickly.
constexpr std::int64_t contract_bytes = 64 * 1024 - 1;

test_case contract(seeded::engine& rng) {
    using seeded::draw_log_uniform;
    // The room left for the lines after "n m" and "q" (at most 14 and 7 bytes).
    std::int64_t room = contract_bytes - 14 - 7;

    // The three counts, in a random order, each log-uniform up to what the
    // room holds of its shortest lines once the parts still to come have
    // their least. A pattern or a query takes at least two bytes; a step
    // number is given eleven, the longest, so that its value is free.
    enum part_kind { pattern_part, step_part, query_part };
    const std::int64_t shortest[3] = {2, 11, 2};
    const std::int64_t most[3] = {most_patterns, most_steps, most_queries};
    std::int64_t count[3] = {0, 0, 0};
    bool drawn[3] = {false, false, false};
    std::vector<int> order{pattern_part, step_part, query_part};
    for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[seeded::pick(rng, i)]);
    for (int part : order) {
        std::int64_t least = 1; // q >= 1
        if (part != query_part) {
            const int other = part == pattern_part ? step_part : pattern_part;
            least = drawn[other] && count[other] == 0 ? 1 : 0; // n + m >= 1
        }
        std::int64_t reserved = 0;
        for (int later = 0; later < 3; ++later) {
            if (later != part && !drawn[later]) reserved += shortest[later];
        }
        const std::int64_t cap = std::min(most[part], (room - reserved) / shortest[part]);
        count[part] = draw_log_uniform(rng, least, cap);
        room -= count[part] * shortest[part];
        drawn[part] = true;
    }

    // What is left is shared between longer patterns and longer queries
    // (uniformly: it is a share of the room, not a value of the input): each
    // may have up to its count's share of it beyond its first letter.
    const std::int64_t pattern_room = draw(rng, 0, room), query_room = room - pattern_room;
    const std::int64_t n = count[pattern_part], m = count[step_part], q = count[query_part];
    const std::int64_t alphabet = draw_log_uniform(rng, 1, 26);

    test_case t;
    std::int64_t g = 0;
    if (n > 0) {
        const std::int64_t longest = std::min(longest_pattern, 1 + pattern_room / n);
        for (std::int64_t i = 0; i < n; ++i) {
            std::string p;
            const std::int64_t length = draw_log_uniform(rng, 1, longest);
            for (std::int64_t j = 0; j < length; ++j) p += letter(rng, alphabet);
            g = std::gcd(g, length);
            t.patterns.push_back(p);
        }
    }
    for (std::int64_t i = 0; i < m; ++i) {
        t.steps.push_back(draw_log_uniform(rng, 1, largest_step));
        g = std::gcd(g, t.steps.back());
    }
    const std::int64_t longest_query = 1 + query_room / q;
    for (std::int64_t i = 0; i < q; ++i) {
        const std::int64_t length = draw_log_uniform(rng, 1, longest_query);
        std::string query;
        // Random letters (almost always No), whole tiles (Yes), or tiles with
        // one fault; cutting to the room may end a query inside a tile.
        const std::size_t kind = seeded::pick(rng, 3);
        if (kind == 0) {
            while (static_cast<std::int64_t>(query.size()) < length) query += letter(rng, alphabet);
        } else {
            query = build_query(rng, t, g, length, alphabet, kind == 2);
            if (static_cast<std::int64_t>(query.size()) > longest_query) query.resize(static_cast<std::size_t>(longest_query));
        }
        t.queries.push_back(query);
    }
    return t;
}

void write(const test_case& t) {
    std::string out = std::to_string(t.patterns.size()) + " " + std::to_string(t.steps.size()) + "\n";
    for (const std::string& p : t.patterns) out += p + "\n";
    for (std::size_t i = 0; i < t.steps.size(); ++i) out += std::to_string(t.steps[i]) + (i + 1 < t.steps.size() ? " " : "\n");
    out += std::to_string(t.queries.size()) + "\n";
    for (const std::string& q : t.queries) out += q + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) usage("no shape");
    const std::string shape = argv[1];
    seeded::engine rng = seeded::from_arguments(argc, argv);
    if (shape == "chains") {
        if (argc != 10) usage("chains takes eight numbers");
        write(chains(rng, argv));
    } else if (shape == "deep_fail") {
        if (argc != 7) usage("deep_fail takes five numbers");
        write(deep_fail(rng, argv));
    } else if (shape == "contract") {
        if (argc != 3) usage("contract takes the seed alone");
        number(argv[2], 0, INT64_MAX, "SEED");
        write(contract(rng));
    } else {
        usage("unknown shape");
    }
    return 0;
}

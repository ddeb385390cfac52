// The hash arithmetic and the key set, checked directly against the library.
#include "key_set.h"
#include "modhash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace tilecheck;

constexpr std::int64_t M = hash_mod;

TEST(tilecheck_hash_arithmetic, worked_values) {
    extend_powers(power_table_size);
    std::vector<std::int64_t> h;
    calc_arrh("abc", h);
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[0], 0);
    EXPECT_EQ(h[1], 97);      // H(a)
    EXPECT_EQ(h[2], 23281);   // H(ab)
    EXPECT_EQ(h[3], 5564258); // H(abc)
    calc_arrh("abcd", h);
    EXPECT_EQ(get_hash(h, 2, 4), 23761); // H(cd)
    EXPECT_EQ(get_hash(h, 0, 3), 5564258);
    EXPECT_EQ(get_hash(h, 1, 1), 0);
    // The buffer is reused: a shorter string leaves no stale entries behind.
    calc_arrh("ab", h);
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[2], 23281);
}

TEST(tilecheck_hash_arithmetic, power_table) {
    extend_powers(power_table_size);
    ASSERT_EQ(pp.size(), power_table_size);
    EXPECT_EQ(pp[0], 1);
    EXPECT_EQ(pp[1], 239);
    EXPECT_EQ(pp[2], 57121);
    for (size_t i : {size_t(3), size_t(1000), size_t(500000), power_table_size - 1})
        EXPECT_EQ(pp[i], mult_plain(pp[i - 1], 239)) << i;
}

TEST(tilecheck_hash_arithmetic, sum_wraps_once_and_keeps_negative_codes) {
    EXPECT_EQ(sum(M - 1, 1), 0);
    EXPECT_EQ(sum(M - 1, 0), M - 1);
    EXPECT_EQ(sum(M - 2, 5), 3);
    EXPECT_EQ(sum(0, -61), -61); // a byte >= 0x80 has a negative code
}

// The fast reduction must give what the plain signed 128-bit remainder gives,
// for in-range operands and for the negative values that signed byte codes
// produce, and for any 64-bit operands at all.
TEST(tilecheck_hash_arithmetic, mult_matches_plain_remainder) {
    const std::int64_t edges[] = {0,      1,      2,          238,       239,        M - 2,
                                  M - 1,  M,      M + 1,      M + 127,   -1,         -128,
                                  -M + 1, -M,     -M - 127,   (std::int64_t(1) << 60) - 1,
                                  std::int64_t(1) << 60,      INT64_MAX, INT64_MIN,  INT64_MIN + 1};
    for (std::int64_t a : edges)
        for (std::int64_t b : edges) ASSERT_EQ(mult(a, b), mult_plain(a, b)) << a << " * " << b;
    EXPECT_EQ(mult(M - 1, M - 1), 1); // (-1)^2

    std::mt19937_64 rng(12345);
    std::uniform_int_distribution<std::int64_t> in_range(0, M - 1);
    std::uniform_int_distribution<std::int64_t> signed_range(-M - 128, M + 127);
    std::uniform_int_distribution<std::int64_t> any(INT64_MIN, INT64_MAX);
    for (int i = 0; i < 1000000; ++i) {
        std::int64_t a = in_range(rng), b = in_range(rng);
        ASSERT_EQ(mult(a, b), mult_plain(a, b)) << a << " * " << b;
    }
    for (int i = 0; i < 200000; ++i) {
        std::int64_t a = signed_range(rng), b = signed_range(rng);
        ASSERT_EQ(mult(a, b), mult_plain(a, b)) << a << " * " << b;
        a = any(rng), b = any(rng);
        ASSERT_EQ(mult(a, b), mult_plain(a, b)) << a << " * " << b;
    }
    // Products between M^2 and 2^120, where the reduction needs its second
    // subtraction (found by search; operands outside the hash range).
    const std::int64_t wide[][2] = {{1175639471849729417, 1127350399856030897},
                                    {1143464393556119671, 1160537374204004078},
                                    {1160983355337818314, 1141229511748471085},
                                    {1160744198656166704, 1143695660969996427}};
    for (const auto& w : wide) {
        ASSERT_EQ(mult(w[0], w[1]), mult_plain(w[0], w[1])) << w[0] << " * " << w[1];
        ASSERT_EQ(mult(-w[0], w[1]), mult_plain(-w[0], w[1])) << w[0] << " * " << w[1];
    }
    // Products near M^2, the largest in-range ones.
    for (int i = 0; i < 100000; ++i) {
        std::int64_t a = M - 1 - (in_range(rng) & 0xffff), b = M - 1 - (in_range(rng) & 0xffff);
        ASSERT_EQ(mult(a, b), mult_plain(a, b)) << a << " * " << b;
    }
}

TEST(tilecheck_hash_arithmetic, key_set_grows_before_half_full) {
    key_set set = make_key_set();
    ASSERT_EQ(set.slots.size(), 8u);
    // Keys sharing their low bits all start probing at the same slot.
    const std::int64_t keys[] = {5, 5 + 8, 5 + 16, 5 + 32 * 7, -3, 0};
    insert_key(set, keys[0]);
    insert_key(set, keys[1]);
    insert_key(set, keys[2]);
    insert_key(set, keys[2]); // a repeated key is held once and grows nothing
    EXPECT_EQ(set.count, 3u);
    EXPECT_EQ(set.slots.size(), 8u);
    insert_key(set, keys[3]); // the fourth distinct key first doubles the table
    EXPECT_EQ(set.slots.size(), 16u);
    insert_key(set, keys[4]);
    insert_key(set, keys[5]);
    EXPECT_EQ(set.count, 6u);
    for (std::int64_t k : keys) EXPECT_TRUE(contains_key(set, k)) << k;
    for (std::int64_t k : {std::int64_t(29), std::int64_t(-11), std::int64_t(1), empty_slot})
        EXPECT_FALSE(contains_key(set, k)) << k;
    insert_key(set, empty_slot); // even the free-slot marker can be held as a key
    EXPECT_TRUE(contains_key(set, empty_slot));
    EXPECT_TRUE(contains_key(set, keys[0]));
}

TEST(tilecheck_hash_arithmetic, key_set_holds_many_keys) {
    key_set set = make_key_set();
    std::mt19937_64 rng(5);
    std::vector<std::int64_t> keys;
    for (int i = 0; i < 5000; ++i) keys.push_back(static_cast<std::int64_t>(rng() % 1000000000000000009ULL));
    for (std::int64_t k : keys) insert_key(set, k);
    EXPECT_LT(set.count * 2, set.slots.size());
    for (std::int64_t k : keys) ASSERT_TRUE(contains_key(set, k));
    for (int i = 0; i < 5000; ++i) {
        std::int64_t k = -1 - static_cast<std::int64_t>(rng() % 1000000); // never inserted
        ASSERT_FALSE(contains_key(set, k));
    }
}

} // namespace

/*
 * Turns the command line into four range-checked ints, prints them as the header and lends out the
 * row storage. Each parameter passes through parse_param, and read_params exits through quitf at
 * the first one that fails. The row storage is shared: every line_list call empties the same
 * vector, so a row must be printed before the next one is requested.
 */
#include "gen_frame.h"

#include "testlib.h"

#include <climits>
#include <iostream>

bool parse_param(const char* text, int& value) {
    const char* at = text;
    while (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\v' || *at == '\f' || *at == '\r') ++at;
    bool negative = false;
    if (*at == '+' || *at == '-') {
        negative = *at == '-';
        ++at;
    }
    // Accumulated as a magnitude in 64 bits, so the check below sees every
    // overflow before it happens (atoi itself leaves overflow undefined).
    long long magnitude = 0;
    for (; *at >= '0' && *at <= '9'; ++at) {
        magnitude = magnitude * 10 + (*at - '0');
        // One past INT_MAX is let through because -2147483648 is valid; a positive 2147483648 is
        // caught by the signed check below.
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    const long long signed_value = negative ? -magnitude : magnitude;
    if (signed_value > INT_MAX) return false;
    value = static_cast<int>(signed_value);
    return true;
}

gen_params read_params(int argc, char* argv[]) {
    if (argc < 5)
        quitf(_fail, "expected four parameters: n h param_a param_b (got %d)", argc < 1 ? 0 : argc - 1);
    int values[4];
    for (int i = 0; i < 4; ++i) {
        if (!parse_param(argv[i + 1], values[i]))
            quitf(_fail, "parameter %d (\"%s\") does not fit in a 32-bit integer", i + 1, argv[i + 1]);
    }
    return gen_params{values[0], values[1], values[2], values[3]};
}

void write_header(const gen_params& params) {
    std::cout << 5 << std::endl;
    std::cout << params.n << ' ' << params.h << ' ' << params.param_a << std::endl;
    std::cout << params.param_b << std::endl;
}

std::vector<int>& line_list(int n) {
    static std::vector<int> list;
    list.clear();
    // A negative n would turn into a huge size_t and make reserve throw.
    if (n > 0) list.reserve(static_cast<size_t>(n));
    return list;
}

void fail_out_of_int_range(long long value, const char* what) {
    quitf(_fail, "%s leaves the 32-bit range (%lld)", what, value);
}

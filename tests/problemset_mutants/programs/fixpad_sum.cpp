// Fixture: sums n numbers kept in a table with room to spare. The table's
// tail past n stays zero, so summing one entry more changes nothing. The
// guard after the loop is code no valid input reaches (the numbers are
// 0..99): its mutants need no run at all, the narrowed type of its local
// among them. The second bound check repeats the
// first, and the compiler drops it: its mutants compile to this program's own
// machine code.
#include <cstdio>

int main() {
    int n = 0;
    if (std::scanf("%d", &n) != 1 || n < 1 || n > 15) return 1;
    if (n > 16) return 1;
    long long table[16] = {};
    for (int i = 0; i < n; ++i)
        if (std::scanf("%lld", &table[i]) != 1) return 1;
    long long sum = 0;
    for (int i = 0; i < n; ++i) sum += table[i];
    if (sum > 1485) {
        long long excess = sum - 1485;
        std::puts("out of range");
        return excess > 0 ? 1 : 2;
    }
    std::printf("%lld\n", sum);
}

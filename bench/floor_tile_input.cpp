// Floor of the string query solvers: reads n, m, the n patterns, the m step
// numbers, q and the q queries token by token, one reused string buffer,
// and writes one short answer line per query as they do.
#include <cstdint>
#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int32_t n = 0, m = 0, q = 0;
    std::cin >> n >> m;
    std::string s;
    for (int32_t i = 0; i < n; ++i) std::cin >> s;
    for (int32_t i = 0; i < m; ++i) {
        int32_t x = 0;
        std::cin >> x;
    }
    std::cin >> q;
    for (int32_t i = 0; i < q; ++i) {
        std::cin >> s;
        std::cout << (s.size() % 2 ? "No\n" : "Yes\n");
    }
    return 0;
}

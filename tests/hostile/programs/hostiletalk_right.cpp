// The interactive fixture's right solver, for test files of one item per
// case: it cuts the item by 1 until a cut is refused and answers the number
// of granted cuts, its height.
#include <iostream>
#include <string>

int main() {
    unsigned long long cases, n, h, limit;
    if (!(std::cin >> cases >> n >> h >> limit) || n != 1) return 1;
    for (unsigned long long t = 0; t < cases; ++t) {
        unsigned long long height = 0;
        for (std::string reply;;) {
            std::cout << "- 1 1" << std::endl;
            if (!(std::cin >> reply) || reply == "-1") return reply == "-1" ? 0 : 1;
            if (reply != "OK") break;
            ++height;
        }
        std::string verdict;
        std::cout << "! " << height << std::endl;
        if (!(std::cin >> verdict) || verdict != "OK") return 0;
    }
}

// Floor of the tag counter: reads its one word exactly as it does, with the
// same stream set-up, and does nothing else.
#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::string word;
    std::cin >> word;
    std::cout << word.size() << '\n'; // keeps the read from being optimised away
    return 0;
}

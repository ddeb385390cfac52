// Independent check of the rotation problem, written from the statement
// alone: build each of the n rotations as a list of its own and count its
// disorder from scratch, then take the least. Nothing is carried from one
// rotation to the next.
//
// Exit status 3, with nothing printed, for n above the bound below; the check
// then simply does not vouch for that case.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Each rotation is counted afresh in about 6 * 10 * n steps, so the whole run
// is quadratic: at this bound the worst list takes about 0.1 s.
constexpr long long max_n = 1500;

constexpr int refused = 3;

// Inversions of one list, summed over the six digit positions: for each word,
// the earlier words whose digit at that position is greater, taken from a
// count of the digits seen so far at that position.
unsigned long long disorder(const std::vector<std::string>& list) {
    unsigned long long total = 0;
    for (size_t pos = 0; pos < 6; ++pos) {
        unsigned long long seen[10] = {};
        for (const std::string& word : list) {
            const int digit = word[pos] - '0';
            for (int greater = digit + 1; greater <= 9; ++greater) total += seen[greater];
            ++seen[digit];
        }
    }
    return total;
}

} // namespace

int main() {
    long long n = 0;
    std::cin >> n;
    if (n > max_n) std::exit(refused);
    if (n <= 0) {
        std::cout << 0 << '\n';
        return 0;
    }

    std::vector<std::string> words(static_cast<size_t>(n));
    for (auto& w : words) std::cin >> w;

    const size_t count = words.size();
    unsigned long long best = 0;
    for (size_t moved = 0; moved < count; ++moved) {
        // The words after the first `moved` ones, then those `moved` words.
        std::vector<std::string> rotation;
        for (size_t i = moved; i < count; ++i) rotation.push_back(words[i]);
        for (size_t i = 0; i < moved; ++i) rotation.push_back(words[i]);
        const unsigned long long d = disorder(rotation);
        if (moved == 0 || d < best) best = d;
    }
    std::cout << best << '\n';
    return 0;
}

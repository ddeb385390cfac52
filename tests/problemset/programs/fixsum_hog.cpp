// Fixture: takes memory without bound. Under the problem's address-space
// limit an allocation fails (an abort, RTE). Should the limit be missing it
// stops at 1 GiB and answers right, so that the test sees AC. It touches one
// page per MiB only: address space is what the limit counts, and touching
// every page would make it slow for nothing.
#include <cstdio>
#include <cstring>
#include <vector>

int main() {
    long long a, b;
    if (std::scanf("%lld %lld", &a, &b) != 2) return 1;
    std::vector<char*> blocks;
    for (int i = 0; i < 1024; ++i) {
        char* block = new char[1 << 20];
        std::memset(block, i & 0xff, 64);
        blocks.push_back(block);
    }
    std::printf("%lld\n", a + b);
    for (char* block : blocks) delete[] block;
}

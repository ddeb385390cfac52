// tilecheck_trie against tilecheck_hash inside the contract: the input is
// built from the fuzz bytes (patterns and queries over a three-letter
// alphabet, so that pieces and splits are common; small step numbers). The
// trie is exact, so any difference is either a fault of the hash solver or a
// hash collision, which would then have to be shown on the two stretches.
#include "stdio_swap.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

int tilecheck_trie_main();
int tilecheck_hash_main();

namespace {

std::string word(FuzzedDataProvider& in, size_t longest) {
    const size_t length = in.ConsumeIntegralInRange<size_t>(1, longest);
    std::string w;
    for (size_t k = 0; k < length; ++k) w += static_cast<char>('a' + in.ConsumeIntegralInRange<int>(0, 2));
    return w;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepare_streams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int n = in.ConsumeIntegralInRange<int>(0, 6);
    const int m = in.ConsumeIntegralInRange<int>(n == 0 ? 1 : 0, 3);
    std::string text = std::to_string(n) + " " + std::to_string(m) + "\n";
    for (int i = 0; i < n; ++i) text += word(in, 50) + "\n";
    for (int i = 0; i < m; ++i) text += std::to_string(in.ConsumeIntegralInRange<int>(1, 12)) + (i + 1 < m ? " " : "\n");
    const int q = in.ConsumeIntegralInRange<int>(1, 8);
    text += std::to_string(q) + "\n";
    for (int i = 0; i < q; ++i) text += word(in, 120) + "\n";

    int status_trie = 0, status_hash = 0;
    const std::string trie = fuzz::run_program(tilecheck_trie_main, text, status_trie);
    const std::string hash = fuzz::run_program(tilecheck_hash_main, text, status_hash);
    if (status_trie != 0 || status_hash != 0 || trie != hash) {
        std::fprintf(stderr, "input:\n%s\ntrie (status %d):\n%s\nhash (status %d):\n%s\n", text.c_str(), status_trie,
                     trie.c_str(), status_hash, hash.c_str());
        std::abort();
    }
    return 0;
}

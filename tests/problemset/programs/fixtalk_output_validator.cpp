// Fixture interactive validator of the guessing game: the input holds the
// hidden X and the query limit L. It sends L; the submission asks "? k" (the
// reply is "<" when X < k, ">" when X > k, "=" otherwise) and ends with "! x".
// judgemessage.txt gets one line in the form of the local judge's report.
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    FILE* in = std::fopen(argv[1], "r");
    int x = 0, limit = 0;
    if (!in || std::fscanf(in, "%d %d", &x, &limit) != 2) return 2;
    std::fclose(in);
    FILE* message = std::fopen((std::string(argv[3]) + "judgemessage.txt").c_str(), "w");
    if (!message) return 2;
    std::printf("%d\n", limit);
    std::fflush(stdout);
    int used = 0;
    for (char kind; std::scanf(" %c", &kind) == 1;) {
        long long k;
        if ((kind != '?' && kind != '!') || std::scanf("%lld", &k) != 1) break;
        if (kind == '!') {
            if (k == x) {
                std::fprintf(message, "case 1: accepted, %d of %d messages\n", used, limit);
                return 42;
            }
            std::fprintf(message, "case 1: wrong answer, %d of %d messages (answered %lld, expected %d)\n", used, limit, k, x);
            return 43;
        }
        if (++used > limit) {
            std::fprintf(message, "case 1: limit exceeded, %d of %d messages\n", used, limit);
            return 43;
        }
        std::printf("%s\n", x < k ? "<" : x > k ? ">" : "=");
        std::fflush(stdout);
    }
    std::fprintf(message, "case 1: solver ended, %d of %d messages\n", used, limit);
    return 43;
}

// Fixture: finds X by halving the range 1..100.
#include <cstdio>

int main() {
    int limit;
    if (std::scanf("%d", &limit) != 1) return 1;
    int low = 1, high = 100;
    while (low < high) {
        int mid = (low + high) / 2;
        std::printf("? %d\n", mid);
        std::fflush(stdout);
        char reply;
        if (std::scanf(" %c", &reply) != 1) return 1;
        // Both '<' and '>' rule out mid itself, so the range always shrinks; '=' makes the bounds
        // meet, which ends the loop.
        if (reply == '=') low = high = mid;
        else if (reply == '<') high = mid - 1;
        else low = mid + 1;
    }
    std::printf("! %d\n", low);
    std::fflush(stdout);
}

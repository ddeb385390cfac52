// Runs one program several times on one input file (standard output goes to
// /dev/null) and prints "<median wall ms> <median cpu ms> <peak resident KB>":
// the medians of the wall times and of the user + system times, and the
// largest resident set of any run, as the kernel reports them for the child.
// The CPU time is the steadier figure on a machine shared with other work.
// Exits 1 when a run does not end with status 0.
//
//   bench_measure RUNS INPUT_FILE PROGRAM [ARGS...]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_measure RUNS INPUT_FILE PROGRAM [ARGS...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> wall_ms, cpu_ms;
    long peak_kb = 0;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child < 0) return 1;
        if (child == 0) {
            const int in = open(argv[2], O_RDONLY);
            const int out = open("/dev/null", O_WRONLY);
            if (in < 0 || out < 0) _exit(127);
            dup2(in, 0);
            dup2(out, 1);
            execv(argv[3], argv + 3);
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child) return 1;
        const auto end = std::chrono::steady_clock::now();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "%s did not exit with status 0\n", argv[3]);
            return 1;
        }
        wall_ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        cpu_ms.push_back(ms(usage.ru_utime) + ms(usage.ru_stime));
        peak_kb = std::max(peak_kb, static_cast<long>(usage.ru_maxrss));
    }
    if (wall_ms.empty()) return 2;
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const size_t mid = v.size() / 2;
        return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
    };
    std::printf("%.1f %.1f %ld\n", median(wall_ms), median(cpu_ms), peak_kb);
    return 0;
}

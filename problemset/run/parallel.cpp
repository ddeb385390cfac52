#include "run/parallel.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace problemset {

void parallel_for(size_t count, int workers, const std::function<void(size_t task, int worker)>& work) {
    if (count == 0) return;
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::exception_ptr failure;
    auto loop = [&](int worker) {
        for (size_t task; (task = next.fetch_add(1)) < count;) {
            try {
                work(task, worker);
            } catch (...) {
                // A fault of our own (a full disk, say): the other workers
                // stop taking tasks and the caller sees the first fault.
                std::lock_guard<std::mutex> hold(lock);
                if (!failure) failure = std::current_exception();
                next = count;
            }
        }
    };
    size_t threads = std::min(count, static_cast<size_t>(workers < 1 ? 1 : workers));
    std::vector<std::thread> pool;
    for (size_t w = 1; w < threads; ++w) pool.emplace_back(loop, static_cast<int>(w));
    loop(0);
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

} // namespace problemset

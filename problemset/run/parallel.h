// A fixed set of worker threads taking tasks by index: each task runs once,
// on the worker whose number it is given (the worker picks the core its
// children are pinned to).
#pragma once

#include <cstddef>
#include <functional>

namespace problemset {

void parallel_for(size_t count, int workers, const std::function<void(size_t task, int worker)>& work);

} // namespace problemset

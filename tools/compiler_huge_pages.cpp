// Preloaded into the compilers and linkers of our builds (never into a
// program under test): it asks the kernel for huge pages on every large
// anonymous mapping the compiler makes.
//
// Why: g++ allocates its garbage-collected memory in 2 MiB chunks made with
// mmap, and a compile of one of our single files touches ~150 MB of it. Where
// the kernel gives huge pages only to memory that asks for them (the
// "madvise" setting, the usual default), each 4 KiB page of it costs a page
// fault, and on a virtual machine a fault is slow: 38,600 faults and about a
// quarter of the compile's time. With the advice the same compile takes
// ~6,000 faults and about 27% less time. The compiler's output is the same
// byte for byte: the advice only changes how memory is backed.
//
// The memory malloc hands out (most of clang's, much of the linker's) gets the
// same advice from glibc itself when GLIBC_TUNABLES holds
// glibc.malloc.hugetlb=1; whoever preloads this sets that too.
#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>

namespace {

using mmap_function = void* (*)(void*, size_t, int, int, int, off_t);

// The next definition of mmap in the lookup order: the C library's.
mmap_function next_mmap() {
    static const mmap_function next = reinterpret_cast<mmap_function>(dlsym(RTLD_NEXT, "mmap"));
    return next;
}

// A huge page is 2 MiB; a smaller mapping cannot hold one.
constexpr size_t huge_page_bytes = size_t{2} << 20;

} // namespace

extern "C" {

void* mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset) noexcept {
    mmap_function next = next_mmap();
    if (!next) {
        errno = ENOSYS;
        return MAP_FAILED;
    }
    void* mapped = next(address, length, protection, flags, fd, offset);
    if (mapped != MAP_FAILED && (flags & MAP_ANONYMOUS) && length >= huge_page_bytes)
        madvise(mapped, length, MADV_HUGEPAGE); // advice only: a refusal changes nothing
    return mapped;
}

// The same function under its large-file name, which some callers use.
void* mmap64(void* address, size_t length, int protection, int flags, int fd, off_t offset) noexcept {
    return mmap(address, length, protection, flags, fd, offset);
}

} // extern "C"

// Preloaded into every process of the sanitizer test run (tools/test.sh).
// At exit LeakSanitizer scans the writable data of every loaded object for
// pointers, the zero-filled part included: for a sanitized program that is
// some 10 MB of the sanitizers' own tables, most of it never touched, and
// reading it takes one page fault per page. Here, as the process starts,
// those pages are mapped in one call per object (to the kernel's shared zero
// page: no memory is used; a page the program writes later is copied as it
// would be anyway). The scan reads what it read before, without the faults.
#include <cstdint>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22 // Linux 5.14; an older kernel refuses it and nothing happens
#endif

namespace {

int populate_object(dl_phdr_info* info, size_t, void* page_size) {
    const uintptr_t page = *static_cast<uintptr_t*>(page_size);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W) || segment.p_memsz <= segment.p_filesz) continue;
        uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        uintptr_t begin = (start + segment.p_filesz + page - 1) & ~(page - 1);
        uintptr_t end = (start + segment.p_memsz + page - 1) & ~(page - 1);
        if (begin < end) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_READ);
    }
    return 0;
}

void populate_zero_pages() {
    uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    ::dl_iterate_phdr(populate_object, &page);
}

// At start rather than at exit: the leak check's own exit handler may be
// registered after any of ours, and would then run first.
[[gnu::constructor]] void populate_at_start() { populate_zero_pages(); }

} // namespace

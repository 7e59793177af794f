// Loaded into the runtime by bench/allocations: counts the allocations that the program's own code asks for (operator
// new, and the interpreter's realloc), and prints the count at exit.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <link.h>
#include <new>

namespace {

uintptr_t codeStart, codeEnd;
std::atomic<long> allocations;

/// Whether the caller lies in the program itself, not in a library.
bool fromProgram(void* caller) {
    if (!codeEnd) {
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void*) {
                for (int i = 0; i < info->dlpi_phnum; ++i) {
                    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                    if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X)) {
                        codeStart = info->dlpi_addr + segment.p_vaddr;
                        codeEnd = codeStart + segment.p_memsz;
                    }
                }
                return 1; // the program is the first
            },
            nullptr);
    }
    const auto address = reinterpret_cast<uintptr_t>(caller);
    return address >= codeStart && address < codeEnd;
}

void* allocate(size_t size, void* caller) {
    if (fromProgram(caller)) ++allocations;
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

__attribute__((destructor)) void report() {
    std::fprintf(stderr, "allocations %ld\n", allocations.load());
}

} // namespace

void* operator new(size_t size) {
    return allocate(size, __builtin_return_address(0));
}
void* operator new[](size_t size) {
    return allocate(size, __builtin_return_address(0));
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, size_t) noexcept {
    std::free(block);
}

extern "C" void* realloc(void* block, size_t size) {
    static const auto next = reinterpret_cast<void* (*)(void*, size_t)>(dlsym(RTLD_NEXT, "realloc"));
    if (size && fromProgram(__builtin_return_address(0))) ++allocations;
    return next(block, size);
}

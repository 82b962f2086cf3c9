#pragma once

// The replacement of the global operator new and delete that feeds allocation_count.h. Include
// it in exactly one file of a benchmark program: it defines the program's global operators.

#include "bench/libquorvel/allocation_count.h"

#include <cstdlib>
#include <new>

#ifdef QUORVEL_BENCH_ASAN_ALLOCATOR
// Every allocation (aligned_alloc's too) goes through the sanitizer's allocator and its hook.
#include <sanitizer/allocator_interface.h>
namespace bench_allocations {
inline void count_allocation(const volatile void*, std::size_t) {
    if (counting_allocations) {
        allocation_count.fetch_add(1, std::memory_order_relaxed);
    }
}
inline const bool allocation_hook_installed =
    __sanitizer_install_malloc_and_free_hooks(count_allocation, nullptr) != 0;
} // namespace bench_allocations
#else
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (bench_allocations::counting_allocations) {
        bench_allocations::allocation_count.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
#endif

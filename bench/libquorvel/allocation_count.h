#pragma once

#include <atomic>
#include <cstddef>

// The benchmark program's count of heap allocations. One file of the program includes
// counting_operator_new.h, which replaces the global operator new; it counts on a thread only
// while that thread's flag is set: each measurement turns it on around the code it measures, so
// the other benchmarks and the threads of the stand-in servers stay out of its figure.
// Under AddressSanitizer an allocation function of the program's own would bypass its allocator,
// which checks that memory is freed as it was taken: the counts come from its allocation hook.
#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_BENCH_ASAN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_BENCH_ASAN_ALLOCATOR 1
#endif
#endif

namespace bench_allocations {
inline std::atomic<std::size_t> allocation_count{0};
inline thread_local bool counting_allocations = false;
} // namespace bench_allocations

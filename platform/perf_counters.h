#pragma once

#include <cstdint>

namespace platform {

// Performance-counter queries: a query holds counters, each named by a counter path. The
// system monitor's backend implements the calls; this is what releasing them needs.
using CounterQueryHandle = std::uintptr_t; // 0 is none
using CounterHandle = std::uintptr_t;      // 0 is none

class CounterApi {
public:
    virtual ~CounterApi() = default;
    virtual void remove_counter(CounterHandle counter) = 0;
    virtual void close_query(CounterQueryHandle query) = 0;
};

} // namespace platform

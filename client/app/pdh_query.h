#pragma once

#include "platform/perf_counters.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace quorvel {

// A performance-counter query of the system monitor with its counters by path. The monitor makes
// it and adds the counters it opened; this class releases them: a query whose last counter is
// removed is closed.
class PdhQuery {
public:
    PdhQuery(std::shared_ptr<platform::CounterApi> api, platform::CounterQueryHandle query);
    PdhQuery(const PdhQuery&) = delete;
    PdhQuery& operator=(const PdhQuery&) = delete;
    // Removes every counter still held and closes the query.
    ~PdhQuery();

    // Records a counter the monitor added to the query.
    void add_counter(const std::u16string& path, platform::CounterHandle counter);
    // False when the query is closed, the handle is null or not one of this query's counters.
    bool remove_counter(platform::CounterHandle counter);

    [[nodiscard]] platform::CounterQueryHandle query() const noexcept { return handle; }

private:
    std::shared_ptr<platform::CounterApi> api;
    platform::CounterQueryHandle handle;
    std::unordered_map<std::u16string, platform::CounterHandle> counters;
};

} // namespace quorvel

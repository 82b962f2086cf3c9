#pragma once

#include "platform/perf_counters.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorvel {

// One performance-counter query with its counters by path, for the system monitor. Opened with
// the first counter; a query whose last counter is removed is closed. One owner, one thread.
class PdhQuery {
public:
    explicit PdhQuery(std::shared_ptr<platform::CounterApi> api);
    PdhQuery(const PdhQuery&) = delete;
    PdhQuery& operator=(const PdhQuery&) = delete;
    // Removes every counter still held and closes the query.
    ~PdhQuery();

    // The counter of the path (the one already held for a path added before), or null after
    // logging why it cannot be opened. Never throws.
    [[nodiscard]] platform::CounterHandle add_counter(const std::u16string& path);
    // The counter's values, one per instance, in the format asked for (doubles); empty for a null
    // counter. Throws std::runtime_error when the values cannot be read.
    [[nodiscard]] std::vector<double> collect(platform::CounterHandle counter, std::uint32_t format);
    // False when the query is closed, the handle is null or not one of this query's counters.
    bool remove_counter(platform::CounterHandle counter);

    [[nodiscard]] platform::CounterQueryHandle query() const noexcept { return handle; }

private:
    std::shared_ptr<platform::CounterApi> api;
    platform::CounterQueryHandle handle = 0;
    std::unordered_map<std::u16string, platform::CounterHandle> counters;
};

} // namespace quorvel

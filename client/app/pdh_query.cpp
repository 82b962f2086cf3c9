#include "client/app/pdh_query.h"

#include <algorithm>

namespace quorvel {

PdhQuery::PdhQuery(std::shared_ptr<platform::CounterApi> counter_api, platform::CounterQueryHandle query)
    : api(std::move(counter_api))
    , handle(query) {
}

PdhQuery::~PdhQuery() {
    if (!counters.empty()) {
        for (const auto& [path, counter] : counters) {
            api->remove_counter(counter);
        }
        api->close_query(handle);
    }
}

void PdhQuery::add_counter(const std::u16string& path, platform::CounterHandle counter) {
    counters[path] = counter;
}

bool PdhQuery::remove_counter(platform::CounterHandle counter) {
    if (handle == 0 || counter == 0) {
        return false;
    }
    const auto found = std::find_if(counters.begin(), counters.end(),
                                    [counter](const auto& entry) { return entry.second == counter; });
    if (found == counters.end()) {
        return false;
    }
    api->remove_counter(counter);
    counters.erase(found);
    if (counters.empty()) {
        api->close_query(handle);
        handle = 0;
    }
    return true;
}

} // namespace quorvel

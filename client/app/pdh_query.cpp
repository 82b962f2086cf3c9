#include "client/app/pdh_query.h"

#include "client/app/log.h"

#include <QString>
#include <fmt/format.h>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace quorvel {

namespace {

std::string status_text(const char* what, platform::CounterStatus status) {
    return fmt::format("{} failed with {:#x}", what, status);
}

} // namespace

PdhQuery::PdhQuery(std::shared_ptr<platform::CounterApi> counter_api) : api(std::move(counter_api)) {
}

PdhQuery::~PdhQuery() {
    for (const auto& [path, counter] : counters) {
        api->remove_counter(counter);
    }
    if (handle != 0) {
        api->close_query(handle);
    }
}

platform::CounterHandle PdhQuery::add_counter(const std::u16string& path) {
    try {
        if (handle == 0) {
            platform::CounterQueryHandle opened = 0;
            if (const auto status = api->open_query(opened); status != 0) {
                throw std::runtime_error("PdhOpenQuery failed with " +
                                         std::to_string(static_cast<std::int32_t>(status)));
            }
            handle = opened;
        }
        if (const auto found = counters.find(path); found != counters.end()) {
            return found->second;
        }
        platform::CounterHandle counter = 0;
        if (const auto status = api->add_counter(handle, path, counter); status != 0) {
            throw std::runtime_error(status_text("PdhAddCounter", status));
        }
        // Rate counters need a first sample before their first value.
        if (const auto status = api->collect(handle); status != 0) {
            api->remove_counter(counter);
            throw std::runtime_error(status_text("PdhCollectQueryData", status));
        }
        counters.emplace(path, counter);
        return counter;
    } catch (const std::exception& error) {
        if (logging_enabled()) {
            log_error("Can't open Windows Performance counter " +
                      QString::fromStdU16String(path).toStdString() + " with error: " + error.what());
        }
        return 0;
    }
}

std::vector<double> PdhQuery::collect(platform::CounterHandle counter, std::uint32_t format) {
    if (counter == 0) {
        return {};
    }
    if (const auto status = api->collect(handle); status != 0) {
        throw std::runtime_error(status_text("PdhCollectQueryData", status));
    }
    std::uint32_t count = 0;
    if (const auto status = api->formatted_values(counter, format, count, nullptr);
        status != platform::counter_more_data) {
        throw std::runtime_error(status_text("PdhGetFormattedCounterArray", status));
    }
    std::vector<double> values;
    try {
        values.resize(count);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error("malloc for PdhGetFormattedCounterArray failed");
    }
    if (const auto status = api->formatted_values(counter, format, count, values.data()); status != 0) {
        throw std::runtime_error(status_text("Second PdhGetFormattedCounterArray call", status));
    }
    values.resize(count);
    return values;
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

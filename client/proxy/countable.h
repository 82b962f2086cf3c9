#pragma once

#include "client/app/log.h"
#include "client/app/log_format.h"

#include <boost/core/noncopyable.hpp>

#include <atomic>
#include <cstdint>
#include <string>

namespace quorvel {

// Where the lines of Countable go: the process-wide log.
struct CountableProcessLog {
    [[nodiscard]] static bool exists() noexcept { return logging_enabled(); }
    static void debug(const std::string& text) noexcept { log_debug(text); }
};

// Numbers the objects of the deriving class T and keeps their live count, so that the log shows
// each object's birth and death with how many of its class are alive:
//     Constructed WinpkFilterThread #3 (total: 1)
// A class takes part by deriving from Countable<itself> and naming itself in a
// `static constexpr std::string_view countable_name`. Objects are built and destroyed on any
// thread. Without a log an object costs two atomic operations to build and one to destroy; an
// object built without a log never logs, not even its destruction.
template <typename T, typename Counter = std::uint64_t, typename Sink = CountableProcessLog>
class Countable : private boost::noncopyable {
public:
    Countable() noexcept : id(next_id.fetch_add(1)) {
        live_count.fetch_add(1);
        if (!Sink::exists()) {
            return;
        }
        try {
            // Appended, not concatenated: g++ 12 warns falsely on `string + literal` here.
            name.append(T::countable_name).append(" #").append(std::to_string(id));
            // The total is a read of its own: two objects built at once may both show the same.
            Sink::debug((log_format("Constructed %1% (total: %2%)") % name % live_count.load()).str());
        } catch (...) {
            // A line not written is no reason to fail the object.
        }
    }

    virtual ~Countable() {
        live_count.fetch_sub(1);
        if (name.empty() || !Sink::exists()) {
            return;
        }
        try {
            Sink::debug((log_format("Destructed %1% (total: %2%)") % name % live_count.load()).str());
        } catch (...) {
        }
    }

private:
    // Per class, for the whole process; ids are never reused.
    inline static std::atomic<Counter> next_id{1};
    inline static std::atomic<Counter> live_count{0};

    Counter id;
    std::string name;
};

} // namespace quorvel

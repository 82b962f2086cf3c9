#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Performance-counter queries: a query holds counters, each named by a counter path; collecting
// the query takes one sample of every counter, and a counter's value per instance is what
// changed between its last two samples. Calls answer a status: 0 is success.
using CounterQueryHandle = std::uintptr_t; // 0 is none
using CounterHandle = std::uintptr_t;      // 0 is none
using CounterStatus = std::uint32_t;

inline constexpr CounterStatus counter_more_data = 0x800007D2;
inline constexpr CounterStatus counter_no_data = 0x800007D5;
inline constexpr CounterStatus counter_no_instance = 0x800007D1;
inline constexpr CounterStatus counter_bad_path = 0xC0000BC0;
inline constexpr CounterStatus counter_invalid_handle = 0xC0000BBC;

// Value formats a caller may ask for.
inline constexpr std::uint32_t counter_format_double = 0x00000200;
inline constexpr std::uint32_t counter_format_no_cap_100 = 0x00008000;

class CounterApi {
public:
    CounterApi() = default;
    virtual ~CounterApi() = default;
    CounterApi(const CounterApi&) = delete;
    CounterApi& operator=(const CounterApi&) = delete;

    virtual CounterStatus open_query(CounterQueryHandle& query) = 0;
    virtual CounterStatus add_counter(CounterQueryHandle query, const std::u16string& path,
                                      CounterHandle& counter) = 0;
    virtual CounterStatus collect(CounterQueryHandle query) = 0;
    // The counter's values of the last two samples, one per instance. With `values` null it
    // answers counter_more_data and the number of instances in `count`; with room for `count`
    // values it fills them and answers 0.
    virtual CounterStatus formatted_values(CounterHandle counter, std::uint32_t format, std::uint32_t& count,
                                           double* values) = 0;
    virtual void remove_counter(CounterHandle counter) = 0;
    virtual void close_query(CounterQueryHandle query) = 0;
};

// The counters this machine can answer: the utilisation of one process's GPU engines
// ("\GPU Engine(pid_N_*engtype_3D)\Utilization Percentage"), from the DRM engine busy times the
// kernel keeps per open DRM file ("drm-engine-<name>: <ns> ns" in /proc/PID/fdinfo), one
// instance per engine name, in name order. A process without DRM files has no such counter.
class DrmEngineCounters final : public CounterApi {
public:
    using Clock = std::function<std::chrono::nanoseconds()>;

    // The steady clock and /proc by default; tests give a tree and a clock of their own.
    explicit DrmEngineCounters(std::filesystem::path proc_root = "/proc", Clock clock = {});

    CounterStatus open_query(CounterQueryHandle& query) override;
    CounterStatus add_counter(CounterQueryHandle query, const std::u16string& path,
                              CounterHandle& counter) override;
    CounterStatus collect(CounterQueryHandle query) override;
    CounterStatus formatted_values(CounterHandle counter, std::uint32_t format, std::uint32_t& count,
                                   double* values) override;
    void remove_counter(CounterHandle counter) override;
    void close_query(CounterQueryHandle query) override;

private:
    // Busy nanoseconds per engine name.
    using EngineTimes = std::map<std::string, std::uint64_t>;
    struct Sample {
        std::chrono::nanoseconds at{0};
        EngineTimes busy;
    };
    struct Counter {
        CounterQueryHandle query = 0;
        std::uint32_t pid = 0;
        std::vector<Sample> samples; // the last two, oldest first
    };

    [[nodiscard]] bool read_engines(std::uint32_t pid, EngineTimes& busy) const;

    std::filesystem::path root;
    Clock now;
    std::uintptr_t next_handle = 1;
    std::vector<CounterQueryHandle> queries;
    std::map<CounterHandle, Counter> counters;
};

} // namespace platform

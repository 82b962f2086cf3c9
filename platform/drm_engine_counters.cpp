#include "platform/perf_counters.h"
#include "platform/translatable.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

constexpr std::string_view path_prefix = QUORVEL_UNSHOWN("\\GPU Engine(pid_");
constexpr std::string_view path_suffix = QUORVEL_UNSHOWN("_*engtype_3D)\\Utilization Percentage");

// The process id of a GPU-engine path of one process; 0 for every other path.
std::uint32_t engine_path_pid(const std::u16string& path) {
    std::string text;
    for (const char16_t unit : path) {
        if (unit > 0x7F) {
            return 0;
        }
        text.push_back(static_cast<char>(unit));
    }
    if (!text.starts_with(path_prefix) || !text.ends_with(path_suffix) ||
        text.size() <= path_prefix.size() + path_suffix.size()) {
        return 0;
    }
    const std::string_view digits(text.data() + path_prefix.size(),
                                  text.size() - path_prefix.size() - path_suffix.size());
    std::uint32_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    return error == std::errc{} && end == digits.data() + digits.size() ? pid : 0;
}

std::string_view without_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::chrono::nanoseconds steady_now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

DrmEngineCounters::DrmEngineCounters(std::filesystem::path proc_root, Clock clock)
    : root(std::move(proc_root))
    , now(clock ? std::move(clock) : Clock(steady_now)) {
}

// Several descriptors may share one DRM client (a duplicated descriptor); each client counts once.
bool DrmEngineCounters::read_engines(std::uint32_t pid, EngineTimes& busy) const {
    std::error_code error;
    std::filesystem::directory_iterator entries(root / std::to_string(pid) / "fdinfo", error);
    if (error) {
        return false;
    }
    bool found = false;
    std::set<std::string> clients;
    for (const auto& entry : entries) {
        std::ifstream file(entry.path());
        std::string line;
        std::string client;
        EngineTimes engines;
        while (std::getline(file, line)) {
            const auto colon = line.find(':');
            if (colon == std::string::npos) {
                continue;
            }
            const std::string_view text = line;
            const std::string_view key = text.substr(0, colon);
            const std::string_view value = without_blanks(text.substr(colon + 1));
            if (key == "drm-client-id") {
                client = std::string(value);
            } else if (key.starts_with("drm-engine-") && value.ends_with(" ns")) {
                std::uint64_t nanoseconds = 0;
                const auto [end, parsed] =
                    std::from_chars(value.data(), value.data() + value.size() - 3, nanoseconds);
                if (parsed == std::errc{} && end == value.data() + value.size() - 3) {
                    engines[std::string(key.substr(11))] += nanoseconds;
                }
            }
        }
        if (engines.empty() || (!client.empty() && !clients.insert(client).second)) {
            continue;
        }
        found = true;
        for (const auto& [engine, nanoseconds] : engines) {
            busy[engine] += nanoseconds;
        }
    }
    return found;
}

CounterStatus DrmEngineCounters::open_query(CounterQueryHandle& query) {
    query = next_handle++;
    queries.push_back(query);
    return 0;
}

CounterStatus DrmEngineCounters::add_counter(CounterQueryHandle query, const std::u16string& path,
                                             CounterHandle& counter) {
    counter = 0;
    if (std::find(queries.begin(), queries.end(), query) == queries.end()) {
        return counter_invalid_handle;
    }
    const std::uint32_t pid = engine_path_pid(path);
    if (pid == 0) {
        return counter_bad_path;
    }
    EngineTimes busy;
    if (!read_engines(pid, busy)) {
        return counter_no_instance;
    }
    counter = next_handle++;
    counters.emplace(counter, Counter{query, pid, {}});
    return 0;
}

CounterStatus DrmEngineCounters::collect(CounterQueryHandle query) {
    if (std::find(queries.begin(), queries.end(), query) == queries.end()) {
        return counter_invalid_handle;
    }
    const std::chrono::nanoseconds at = now();
    for (auto& [handle, counter] : counters) {
        if (counter.query != query) {
            continue;
        }
        Sample sample{at, {}};
        // A process that closed its DRM files (or ended) has no instances in this sample.
        (void)read_engines(counter.pid, sample.busy);
        counter.samples.push_back(std::move(sample));
        if (counter.samples.size() > 2) {
            counter.samples.erase(counter.samples.begin());
        }
    }
    return 0;
}

CounterStatus DrmEngineCounters::formatted_values(CounterHandle handle, std::uint32_t format,
                                                  std::uint32_t& count, double* values) {
    const auto found = counters.find(handle);
    if (found == counters.end()) {
        return counter_invalid_handle;
    }
    const std::vector<Sample>& samples = found->second.samples;
    if (samples.size() < 2 || samples.back().busy.empty()) {
        return counter_no_data;
    }
    const EngineTimes& before = samples.front().busy;
    const EngineTimes& after = samples.back().busy;
    if (values == nullptr || count < after.size()) {
        count = static_cast<std::uint32_t>(after.size());
        return counter_more_data;
    }
    const auto elapsed = static_cast<double>((samples.back().at - samples.front().at).count());
    std::uint32_t index = 0;
    for (const auto& [engine, busy] : after) {
        const auto earlier = before.find(engine);
        // An engine first seen now, or whose client was replaced, has no interval to measure yet.
        double percent = 0.0;
        if (earlier != before.end() && busy >= earlier->second && elapsed > 0.0) {
            percent = static_cast<double>(busy - earlier->second) * 100.0 / elapsed;
        }
        if ((format & counter_format_no_cap_100) == 0) {
            percent = std::min(percent, 100.0);
        }
        values[index++] = percent;
    }
    count = index;
    return 0;
}

void DrmEngineCounters::remove_counter(CounterHandle counter) {
    counters.erase(counter);
}

void DrmEngineCounters::close_query(CounterQueryHandle query) {
    std::erase(queries, query);
    std::erase_if(counters, [query](const auto& entry) { return entry.second.query == query; });
}

} // namespace platform

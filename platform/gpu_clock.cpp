#include "platform/gpu_clock.h"

#include "platform/file_io.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

std::string_view clock_text(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole number at the start of `text`, and what follows it.
std::optional<std::uint64_t> leading_number(std::string_view text, std::string_view& rest) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    rest = text.substr(static_cast<std::size_t>(end - text.data()));
    return value;
}

std::optional<std::uint64_t> file_number(const std::filesystem::path& path) {
    std::string text;
    if (read_whole_file(path, text) != 0) {
        return std::nullopt;
    }
    std::string_view rest;
    const auto value = leading_number(clock_text(text), rest);
    return value && rest.empty() ? value : std::nullopt;
}

std::optional<int> as_mhz(std::optional<std::uint64_t> value, std::uint64_t per_mhz = 1) {
    if (!value || *value / per_mhz > 1'000'000) {
        return std::nullopt;
    }
    return static_cast<int>(*value / per_mhz);
}

// amdgpu's levels, one a line: "1: 1800Mhz *" for the level it runs at ("S: 19Mhz *" for its deep
// sleep), the others without the mark.
std::optional<int> marked_level_mhz(const std::filesystem::path& path) {
    std::string text;
    if (read_whole_file(path, text) != 0) {
        return std::nullopt;
    }
    std::string_view lines = text;
    while (!lines.empty()) {
        const auto end = lines.find('\n');
        std::string_view line = clock_text(lines.substr(0, end));
        lines = end == std::string_view::npos ? std::string_view{} : lines.substr(end + 1);
        const auto colon = line.find(':');
        if (!line.ends_with('*') || colon == std::string_view::npos) {
            continue;
        }
        line = clock_text(line.substr(colon + 1, line.size() - colon - 2));
        std::string_view unit;
        const auto value = leading_number(line, unit);
        std::string lower(unit);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lower == "mhz" ? as_mhz(value) : std::nullopt;
    }
    return std::nullopt;
}

std::filesystem::path amdgpu_hwmon_clock(const std::filesystem::path& device) {
    std::error_code error;
    std::filesystem::directory_iterator monitors(device / "hwmon", error);
    if (error) {
        return {};
    }
    std::vector<std::filesystem::path> found;
    for (const auto& entry : monitors) {
        if (std::filesystem::exists(entry.path() / "freq1_input", error)) {
            found.push_back(entry.path() / "freq1_input");
        }
    }
    std::sort(found.begin(), found.end());
    return found.empty() ? std::filesystem::path{} : found.front();
}

enum class ClockFile { mhz, marked_levels, hertz };

struct ClockSource {
    std::filesystem::path path;
    ClockFile kind = ClockFile::mhz;
};

// Which file names the card's clock; only its presence is looked at, which wakes nothing.
std::optional<ClockSource> clock_source(const std::filesystem::path& card) {
    const std::filesystem::path device = card / "device";
    const ClockSource candidates[] = {
        {card / "gt_act_freq_mhz", ClockFile::mhz},
        {device / "tile0/gt0/freq0/act_freq", ClockFile::mhz},
        {device / "pp_dpm_sclk", ClockFile::marked_levels},
    };
    std::error_code error;
    for (const auto& candidate : candidates) {
        if (std::filesystem::exists(candidate.path, error)) {
            return candidate;
        }
    }
    if (auto hertz = amdgpu_hwmon_clock(device); !hertz.empty()) {
        return ClockSource{std::move(hertz), ClockFile::hertz};
    }
    return std::nullopt;
}

bool runtime_suspended(const std::filesystem::path& card) {
    std::string text;
    return read_whole_file(card / "device/power/runtime_status", text) == 0 &&
           clock_text(text) == "suspended";
}

} // namespace

std::optional<int> gpu_clock_mhz(std::uint32_t card, const std::filesystem::path& sys_root) {
    const std::filesystem::path folder = sys_root / "class/drm" / ("card" + std::to_string(card));
    const auto source = clock_source(folder);
    if (!source) {
        return std::nullopt;
    }
    if (runtime_suspended(folder)) {
        return 0;
    }
    switch (source->kind) {
    case ClockFile::mhz:
        return as_mhz(file_number(source->path));
    case ClockFile::marked_levels:
        if (const auto level = marked_level_mhz(source->path)) {
            return level;
        }
        // Levels the driver does not mark (some boards' overdrive tables): its hwmon may still say.
        if (const auto hertz = amdgpu_hwmon_clock(folder / "device"); !hertz.empty()) {
            return as_mhz(file_number(hertz), 1'000'000);
        }
        return std::nullopt;
    case ClockFile::hertz:
        return as_mhz(file_number(source->path), 1'000'000);
    }
    return std::nullopt;
}

std::optional<std::string> drawing_adapter_address(std::uint32_t pid,
                                                   const std::filesystem::path& proc_root) {
    std::error_code error;
    std::filesystem::directory_iterator entries(proc_root / std::to_string(pid) / "fdinfo", error);
    if (error) {
        return std::nullopt;
    }
    // Busy nanoseconds per client; several descriptors may share one client.
    struct Client {
        std::string address;
        std::uint64_t busy = 0;
    };
    std::map<std::string, Client> clients;
    for (const auto& entry : entries) {
        std::ifstream file(entry.path());
        std::string line;
        std::string id = entry.path().filename().native();
        Client client;
        while (std::getline(file, line)) {
            const auto colon = line.find(':');
            if (colon == std::string::npos) {
                continue;
            }
            const std::string_view key = std::string_view(line).substr(0, colon);
            const std::string_view value = clock_text(std::string_view(line).substr(colon + 1));
            std::string_view unit;
            if (key == "drm-pdev") {
                client.address = std::string(value);
            } else if (key == "drm-client-id") {
                id = "client " + std::string(value);
            } else if (key.starts_with("drm-engine-")) {
                if (const auto busy = leading_number(value, unit); busy && clock_text(unit) == "ns") {
                    client.busy += *busy;
                }
            }
        }
        if (!client.address.empty()) {
            clients.insert_or_assign(id, std::move(client));
        }
    }
    std::map<std::string, std::uint64_t> adapters;
    for (const auto& [id, client] : clients) {
        adapters[client.address] += client.busy;
    }
    const auto busiest = std::max_element(adapters.begin(), adapters.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    return busiest != adapters.end() ? std::optional<std::string>(busiest->first) : std::nullopt;
}

std::optional<std::string> adapter_address(std::uint32_t card, const std::filesystem::path& sys_root) {
    std::ifstream uevent(sys_root / "class/drm" / ("card" + std::to_string(card)) / "device/uevent");
    std::string line;
    constexpr std::string_view key = "PCI_SLOT_NAME=";
    while (std::getline(uevent, line)) {
        if (line.starts_with(key)) {
            return std::string(clock_text(std::string_view(line).substr(key.size())));
        }
    }
    return std::nullopt;
}

std::optional<int> shown_gpu_clock_mhz(const std::vector<std::uint32_t>& cards, std::uint32_t pid,
                                       const std::filesystem::path& proc_root,
                                       const std::filesystem::path& sys_root) {
    if (pid != 0) {
        if (const auto address = drawing_adapter_address(pid, proc_root)) {
            for (const auto card : cards) {
                if (adapter_address(card, sys_root) == address) {
                    return gpu_clock_mhz(card, sys_root);
                }
            }
        }
    }
    for (const auto card : cards) {
        if (const auto clock = gpu_clock_mhz(card, sys_root)) {
            return clock;
        }
    }
    return std::nullopt;
}

} // namespace platform

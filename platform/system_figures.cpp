#include "platform/system_figures.h"

#include "platform/file_io.h"
#include "platform/translatable.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

std::string_view figure_text(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

template <typename Number>
std::optional<Number> figure_number(std::string_view text, int base = 10) {
    text = figure_text(text);
    if (base == 16 && (text.starts_with("0x") || text.starts_with("0X"))) {
        text.remove_prefix(2);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> read_hex_figure(const std::filesystem::path& path) {
    std::string text;
    if (read_whole_file(path, text) != 0) {
        return std::nullopt;
    }
    return figure_number<std::uint32_t>(text, 16);
}

// The vendor's and the device's names in a PCI id list: vendors at the start of a line, their
// devices below them after one tab, each as "<4 hex digits>  <name>".
std::optional<std::string> pci_name(std::istream& list, std::uint32_t vendor, std::uint32_t device) {
    std::string line;
    std::string vendor_name;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line[0] != '\t') {
            if (!vendor_name.empty()) {
                return std::nullopt; // the vendor's devices are over
            }
            if (line.size() > 6 &&
                figure_number<std::uint32_t>(std::string_view(line).substr(0, 4), 16) == vendor) {
                vendor_name = std::string(figure_text(std::string_view(line).substr(4)));
            }
        } else if (!vendor_name.empty() && line.size() > 7 && line[1] != '\t' &&
                   figure_number<std::uint32_t>(std::string_view(line).substr(1, 4), 16) == device) {
            return vendor_name + " " + std::string(figure_text(std::string_view(line).substr(5)));
        }
    }
    return std::nullopt;
}

// The string set after a structure's formatted part: texts numbered from 1, ending at two NULs.
std::string smbios_string(std::string_view strings, std::uint8_t number) {
    if (number == 0) {
        return {};
    }
    std::size_t at = 0;
    for (std::uint8_t index = 1; at < strings.size() && strings[at] != '\0'; ++index) {
        const auto end = strings.find('\0', at);
        const std::string_view text = strings.substr(at, end == std::string_view::npos ? end : end - at);
        if (index == number) {
            return std::string(text);
        }
        if (end == std::string_view::npos) {
            break;
        }
        at = end + 1;
    }
    return {};
}

} // namespace

std::string cpu_model_name(const std::filesystem::path& proc_root) {
    std::ifstream file(proc_root / "cpuinfo");
    std::string line;
    while (std::getline(file, line)) {
        const auto colon = line.find(':');
        if (colon != std::string::npos &&
            figure_text(std::string_view(line).substr(0, colon)) == QUORVEL_UNSHOWN("model name")) {
            return std::string(figure_text(std::string_view(line).substr(colon + 1)));
        }
    }
    return {};
}

std::optional<CpuTimes> cpu_times(const std::filesystem::path& proc_root) {
    std::ifstream file(proc_root / "stat");
    std::string label;
    if (!(file >> label) || label != "cpu") {
        return std::nullopt;
    }
    // user nice system idle iowait irq softirq steal; guest time is already part of user time.
    std::uint64_t fields[8] = {};
    for (auto& field : fields) {
        if (!(file >> field)) {
            return std::nullopt;
        }
    }
    CpuTimes times;
    for (const auto field : fields) {
        times.total += field;
    }
    times.busy = times.total - fields[3] - fields[4];
    return times;
}

std::optional<int> cpu_usage_percent(const CpuTimes& before, const CpuTimes& after) {
    if (after.total <= before.total || after.busy < before.busy) {
        return std::nullopt;
    }
    const auto busy = static_cast<double>(after.busy - before.busy);
    const auto total = static_cast<double>(after.total - before.total);
    return static_cast<int>(std::clamp(busy * 100.0 / total + 0.5, 0.0, 100.0));
}

std::optional<int> cpu_frequency_mhz(const std::filesystem::path& sys_root) {
    std::error_code error;
    std::filesystem::directory_iterator cpus(sys_root / "devices/system/cpu", error);
    if (error) {
        return std::nullopt;
    }
    std::uint64_t kilohertz = 0;
    std::uint64_t count = 0;
    for (const auto& entry : cpus) {
        const std::string name = entry.path().filename().native();
        if (!name.starts_with("cpu") || !figure_number<unsigned>(std::string_view(name).substr(3))) {
            continue;
        }
        std::string text;
        if (read_whole_file(entry.path() / "cpufreq/scaling_cur_freq", text) == 0) {
            if (const auto value = figure_number<std::uint64_t>(text)) {
                kilohertz += *value;
                ++count;
            }
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return static_cast<int>(kilohertz / count / 1000);
}

std::vector<GraphicsAdapter> graphics_adapters(const std::filesystem::path& sys_root,
                                               const std::vector<std::filesystem::path>& pci_id_lists) {
    std::error_code error;
    std::filesystem::directory_iterator cards(sys_root / "class/drm", error);
    if (error) {
        return {};
    }
    std::vector<GraphicsAdapter> adapters;
    for (const auto& entry : cards) {
        // "card0" is an adapter, "card0-HDMI-A-1" one of its outputs.
        const std::string name = entry.path().filename().native();
        const auto number = name.starts_with("card")
                                ? figure_number<std::uint32_t>(std::string_view(name).substr(4))
                                : std::nullopt;
        if (!number) {
            continue;
        }
        GraphicsAdapter adapter{*number, read_hex_figure(entry.path() / "device/vendor").value_or(0), "GPU"};
        const auto device = read_hex_figure(entry.path() / "device/device");
        if (adapter.vendor != 0 && device) {
            for (const auto& list_path : pci_id_lists) {
                std::ifstream list(list_path);
                if (list) {
                    adapter.name = pci_name(list, adapter.vendor, *device).value_or("GPU");
                    break;
                }
            }
        }
        adapters.push_back(std::move(adapter));
    }
    std::sort(adapters.begin(), adapters.end(),
              [](const GraphicsAdapter& a, const GraphicsAdapter& b) { return a.id < b.id; });
    return adapters;
}

std::optional<std::string> memory_module_name(const std::filesystem::path& sys_root) {
    std::error_code error;
    std::filesystem::directory_iterator entries(sys_root / "firmware/dmi/entries", error);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::filesystem::path> modules;
    for (const auto& entry : entries) {
        if (entry.path().filename().native().starts_with("17-")) {
            modules.push_back(entry.path());
        }
    }
    std::sort(modules.begin(), modules.end());
    for (const auto& module : modules) {
        std::string raw;
        if (read_whole_file(module / "raw", raw) != 0) {
            continue;
        }
        // Type 17 since version 2.3: size (word) at 0x0C, manufacturer at 0x17, part number at 0x1A.
        const auto length = raw.size() > 1 ? static_cast<std::uint8_t>(raw[1]) : 0U;
        if (raw.empty() || static_cast<std::uint8_t>(raw[0]) != 17 || length < 0x1B || raw.size() < length) {
            continue;
        }
        const unsigned size =
            static_cast<std::uint8_t>(raw[0x0C]) | (static_cast<std::uint8_t>(raw[0x0D]) << 8U);
        if (size == 0) {
            continue; // an empty slot
        }
        const std::string_view strings = std::string_view(raw).substr(length);
        return smbios_string(strings, static_cast<std::uint8_t>(raw[0x17])) + " " +
               smbios_string(strings, static_cast<std::uint8_t>(raw[0x1A]));
    }
    return std::nullopt;
}

} // namespace platform

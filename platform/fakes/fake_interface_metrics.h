/*
 * Keeps IPv4 metrics in a map that the test fills and that successful changes update, so a later
 * read shows them. Failures are scripted separately for reading and for single interfaces.
 */
#pragma once

#include "platform/interface_metrics.h"

#include <set>
#include <utility>
#include <vector>

namespace platform {

// Metrics the test writes; records every change it is asked for.
class FakeInterfaceMetrics : public InterfaceMetrics {
public:
    struct Change {
        AddressFamily family;
        unsigned index;
        std::uint32_t metric;
        bool operator==(const Change&) const = default;
    };

    std::optional<std::unordered_map<unsigned, std::uint32_t>> read(std::string& error) override {
        if (!read_failure.empty()) {
            error = read_failure;
            return std::nullopt;
        }
        return ipv4;
    }
    bool set(AddressFamily family, unsigned index, std::uint32_t metric, std::string& error) override {
        // Refused changes are not recorded, so the list holds only those that succeeded.
        if (refused.contains({family, index})) {
            error = "refused";
            return false;
        }
        changes.push_back({family, index, metric});
        // Only existing entries are updated: with {3: 25}, setting 3 to 50 is read back, while
        // setting 4 succeeds and is recorded but adds no entry.
        if (family == AddressFamily::ipv4 && ipv4.contains(index)) {
            ipv4[index] = metric;
        }
        return true;
    }

    // Interfaces without an entry have no IPv4 default route.
    std::unordered_map<unsigned, std::uint32_t> ipv4;
    std::string read_failure;
    std::set<std::pair<AddressFamily, unsigned>> refused;
    std::vector<Change> changes;
};

} // namespace platform

#pragma once

#include "platform/route_table.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace platform {

// The metric by which the system prefers one interface's default routes over another's: the
// lower, the more preferred.
class InterfaceMetrics {
public:
    virtual ~InterfaceMetrics() = default;

    // The IPv4 metric of each interface that has a default route (the lowest of its routes); nothing,
    // with `error` set, when the routes cannot be read.
    [[nodiscard]] virtual std::optional<std::unordered_map<unsigned, std::uint32_t>>
    read(std::string& error) = 0;
    // Gives every default route of `family` through the interface this metric. An interface without
    // such a route has nothing to change and counts as done; false with `error` when the system
    // refused.
    virtual bool set(AddressFamily family, unsigned interface_index, std::uint32_t metric,
                     std::string& error) = 0;
};

// Why a default route (as a dump gave it) may not be given another metric; empty when it may.
[[nodiscard]] std::string metric_change_refusal(const DefaultRoute& route);

// Gives one default route (as a dump gave it) another metric, the same way, keeping all else it
// carries: 0, or the error number of the change the system refused (EOPNOTSUPP where
// metric_change_refusal says why), with `error` saying which.
int set_default_route_metric(const DefaultRoute& route, std::uint32_t metric, std::string& error);

// Over rtnetlink: a changed route is added with its new priority (NLM_F_REPLACE) before the old one
// is deleted, so the interface is never without its default route.
[[nodiscard]] std::shared_ptr<InterfaceMetrics> make_system_interface_metrics();

} // namespace platform

#pragma once

#include <string>
#include <vector>

namespace platform {

// The network devices that carry this network namespace's default routes (IPv4 and IPv6, through
// a gateway or straight onto a link): where a machine's traffic to the Internet leaves. Loopback
// is never among them.
struct DefaultRouteDevices {
    // Sorted, each once.
    std::vector<std::string> names;
    // 0, or the error number of a dump that failed (the names then come from the other family).
    int error = 0;
};

[[nodiscard]] DefaultRouteDevices default_route_devices();

} // namespace platform

/*
 * Dumps the default routes of both address families, turns their interface indexes into device
 * names and returns these sorted, without repeats. One family's failure leaves its error number
 * and does not stop the other.
 */
#include "platform/default_route_devices.h"

#include "platform/route_table.h"

#include <algorithm>
#include <net/if.h>

namespace platform {

DefaultRouteDevices default_route_devices() {
    DefaultRouteDevices devices;
    for (const auto family : {AddressFamily::ipv4, AddressFamily::ipv6}) {
        std::vector<DefaultRoute> routes;
        if (const int error = dump_default_routes(family, routes, DefaultRouteKind::any); error != 0) {
            devices.error = error;
            continue;
        }
        for (const auto& route : routes) {
            char name[IF_NAMESIZE] = {};
            // A device that went since the dump carries nothing any more.
            if (::if_indextoname(route.interface_index, name) != nullptr && std::string_view(name) != "lo") {
                devices.names.emplace_back(name);
            }
        }
    }
    std::sort(devices.names.begin(), devices.names.end());
    // `unique` drops neighbouring repeats alone, hence the sort before it: a device with an IPv4
    // and an IPv6 route is listed twice until here.
    devices.names.erase(std::unique(devices.names.begin(), devices.names.end()), devices.names.end());
    return devices;
}

} // namespace platform

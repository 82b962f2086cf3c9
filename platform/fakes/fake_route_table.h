#pragma once

#include "platform/route_table.h"

namespace platform {

// Interfaces a test sets; answers with `error` when that is set.
class FakeRouteTable final : public RouteTable {
public:
    std::vector<RouteAdapter> ipv4;
    std::vector<RouteAdapter> ipv6;
    int error = 0;
    int calls = 0;

    RouteAdapters adapters(AddressFamily family) override {
        ++calls;
        if (error != 0) {
            return {{}, error};
        }
        return {family == AddressFamily::ipv6 ? ipv6 : ipv4, 0};
    }
};

} // namespace platform

#pragma once

#include "client/app/divert_driver.h"
#include "client/login/network_map_controller.h"

#include <memory>
#include <optional>
#include <vector>

namespace libquorvel {
struct NetworkInterface;
}

namespace quorvel {

class ClientBase;
class DiskStorage;

// What the interface list needs of the application: the capture driver, the multi-internet
// switch, the settings and the routing session. GUI thread.
class MultiInternetHost {
public:
    virtual ~MultiInternetHost() = default;

    // The capture driver the application will use; nothing when none can be chosen.
    [[nodiscard]] virtual std::optional<DivertDriver> selectDivertDriver() = 0;
    [[nodiscard]] virtual bool multiInternetEnabled() const = 0;
    // Null before the settings are opened.
    [[nodiscard]] virtual DiskStorage* storage() const = 0;
    // Gives the routing library's network map these interfaces on its I/O thread and returns once
    // it has taken them; logs and returns when there is no session or map. The map's refusal
    // propagates as its exception.
    virtual void
    setMultiInternetInterfaces(const std::vector<std::shared_ptr<libquorvel::NetworkInterface>>& list) = 0;
    // Whether the network-map controller, which pings routes, exists.
    [[nodiscard]] virtual bool canPingRoutes() const = 0;
    // Asks the network-map controller for a route ping of all continents; false when there is none.
    virtual bool scheduleRoutePing(RoutesOptimizationReason reason) = 0;
};

// Gives the session's network map these interfaces on its I/O thread, as the application's side
// does; logs and returns when there is no session or map. The map's refusal propagates.
void hand_over_multi_internet_interfaces(
    const std::shared_ptr<ClientBase>& session,
    const std::vector<std::shared_ptr<libquorvel::NetworkInterface>>& list);

// The application object's side.
[[nodiscard]] std::shared_ptr<MultiInternetHost> make_application_multi_internet_host();

} // namespace quorvel

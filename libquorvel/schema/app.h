#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/continents.h"
#include "libquorvel/schema/datacenter.h"
#include "libquorvel/schema/final_server.h"
#include "libquorvel/schema/server_lists.h"

#include <boost/container/flat_set.hpp>
#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvel_WebService_Protocol_L2 {
class App;
}

namespace libquorvel {

// A bridge tier an app keeps its traffic off.
struct ExcludedBridgeTier {
    enum Type : std::uint32_t {
        exclude_completely = 0,
        exclude_if_not_better = 1,
    };
    std::uint32_t tier_id = 0;
    std::uint32_t type = exclude_completely;
    bool operator==(const ExcludedBridgeTier&) const = default;
};

// An inclusive range of ports.
struct PortRange {
    std::uint16_t first = 0;
    std::uint16_t last = 0;
    bool operator==(const PortRange&) const = default;
};

// A port range of an app as the service sent it; either end may be missing.
struct AppInfoPortRange {
    std::optional<std::uint32_t> first;
    std::optional<std::uint32_t> last;
    bool operator==(const AppInfoPortRange&) const = default;
};

// Ports an app is known to use.
struct AppInfoPort {
    static constexpr std::int32_t tcp = 0;
    static constexpr std::int32_t udp = 1;
    // Absent when the service gave no protocol.
    std::optional<std::int32_t> protocol;
    std::vector<AppInfoPortRange> port_ranges;
    bool operator==(const AppInfoPort&) const = default;
};

// One region of an app: the servers to use for players in it.
struct AppRegion {
    ServerLists servers;
    RegionID id;
    std::string name;
    // A single continent bit.
    Continents continent = 0;
};

// An application whose traffic the service carries, as the initial data describes it.
// Immutable once built and shared read-only.
class QUORVEL_API App {
public:
    // Resolves the app's final servers and datacenters against the records built so far; unknown
    // IDs and malformed parts are left out, each with an error line. Throws std::logic_error
    // "Prototype is not defined." for a null message.
    App(const Quorvel_WebService_Protocol_L2::App* message, const FinalServerMap& final_servers,
        const DatacenterMap& datacenters);

    // Whether a bridge of `tier` may carry this app's traffic; `if_better` is the caller's verdict
    // for tiers the app excludes only when the bridge is not better.
    [[nodiscard]] bool is_bridge_tier_allowed(std::uint32_t tier, bool if_better) const noexcept;
    // False for ports the app keeps off expensive bridges.
    [[nodiscard]] bool is_port_allowed_for_expensive_bridges(Port port) const noexcept;

    AppID id;
    bool is_game = false;
    bool uses_tcp = false;
    bool uses_udp = false;
    // The app or any of its regions lists a datacenter.
    bool has_datacenters = false;
    bool send_direct_rtt = false;
    bool use_datacenter_ip_to_measure_ping = false;
    boost::container::small_vector<ExcludedBridgeTier, 3> excluded_bridge_tiers;
    ServerLists servers;
    std::vector<AppRegion> regions;
    std::string category;
    std::string name;
    std::string tag;
    std::string icon_url;
    std::string icon_md5;
    // The per-app rule text that the client parses.
    std::string proxy_rules;
    std::int64_t created_at_timestamp = 0;
    std::vector<PortRange> port_ranges_disallowed_for_expensive_bridges;
    boost::container::flat_set<std::uint16_t> ports_disallowed_for_expensive_bridges;
    bool measure_quality = false;
    std::vector<AppInfoPort> ports;

private:
    App() = default;
};

} // namespace libquorvel

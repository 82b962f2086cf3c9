#pragma once

#include "libquorvel/api/error.h"
#include "libquorvel/api/export.h"
#include "libquorvel/api/stop_flag.h"
#include "libquorvel/api/types.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/dual_stack_ping.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "libquorvel/networkmap/route.h"
#include "libquorvel/networkmap/server_info.h"
#include "libquorvel/schema/bridge_server.h"
#include "libquorvel/schema/continents.h"
#include "libquorvel/schema/datacenter.h"
#include "libquorvel/schema/final_server.h"
#include "libquorvel/schema/ip_group.h"
#include "libquorvel/schema/reference_guard.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct QUORVEL_INITIAL_DATA;

namespace platform {
class IcmpEcho;
}

namespace libquorvel {

class API;
class App;
class CommunityServer;
class RemotePings;
class UnpackPool;
class WebService;
struct PingRoutesOptions;
struct StartupOptions;

using BridgeServerMap = std::unordered_map<BridgeServerID, std::shared_ptr<BridgeServer>>;
using CommunityServerMap = std::unordered_map<CommunityServerID, std::shared_ptr<CommunityServer>>;
using NetworkInterfaces = std::vector<std::shared_ptr<NetworkInterface>>;

// Where the network map reads the time; tests put fixed clocks here.
struct NetworkMapClock {
    // Wall-clock time in 100-nanosecond units since 1970-01-01 00:00 UTC (picks a server group's
    // member).
    std::function<std::uint64_t()> wall_time_100ns;
    // Steady-clock time in nanoseconds (ages of background pings and remote pings).
    std::function<std::int64_t()> steady_now_ns;

    [[nodiscard]] static NetworkMapClock system();
};

// The library's picture of the relay network for one logged-in session: the bridges and final
// servers it may use, the datacenters, IP groups and community servers, the latency from this
// computer to each bridge per network interface, the service's own server-to-server latencies and
// the multi-internet interfaces. Built once per start on the session's I/O thread and used only
// there; it takes no lock. Must live in a std::shared_ptr.
class QUORVEL_API NetworkMap : public std::enable_shared_from_this<NetworkMap> {
public:
    // Values of `flags`.
    static constexpr std::uint8_t background_pinging = 4;
    static constexpr std::uint8_t remote_pings_refresh = 8;

    // Takes the servers of the initial data that pass the options' filters (restricted bridges,
    // git branches, one server per group alias), hands each to the options' functions, and builds
    // the remote pings of the initial data. `options` must not be null; the country code is not
    // consulted. Throws std::runtime_error "Remote pings is not defined." when the initial data
    // has none, std::logic_error "Git branch usage mode is undefined." for branches without a
    // mode; exceptions of the options' functions propagate.
    NetworkMap(const std::shared_ptr<API>& api, const StartupOptions* options,
               const QUORVEL_INITIAL_DATA& initial_data, QUORVEL_COUNTRY_CODE user_country_code,
               const std::shared_ptr<WebService>& web_service,
               NetworkMapClock clock = NetworkMapClock::system());
    ~NetworkMap();

    NetworkMap(const NetworkMap&) = delete;
    NetworkMap& operator=(const NetworkMap&) = delete;

    // Replaces the interfaces that bridges are pinged over and routes are computed for; an empty
    // list means the default interface alone. Throws the guard's std::logic_error (and keeps the
    // old list) while the list is being read.
    void set_multi_internet_interfaces(NetworkInterfaces new_interfaces);

    // The bridge or final server with this ID, or null (also for one the filters left out).
    [[nodiscard]] std::shared_ptr<BridgeServer> find_bs(BridgeServerID id) const;
    [[nodiscard]] std::shared_ptr<const FinalServer> find_fs(FinalServerID id) const;

    // This computer's last measured ping to the bridge over the interface: "Bridge not found" or
    // "No ping for specified network interface" when there is none.
    [[nodiscard]] std::variant<Error, DualStackPing>
    get_ping_from_client_to_bridge(NetworkInterfaceID interface, BridgeServerID bridge) const;
    // The service's measured ping between two bridges, stored under either of them; "Not found"
    // or "Remote pings does not exist (not started?)".
    [[nodiscard]] std::variant<Error, Ping> get_ping_from_bridge_to_bridge(BridgeServerID a,
                                                                           BridgeServerID b) const;
    // The service's measured ping from the final server to the bridge (that direction only).
    [[nodiscard]] std::variant<Error, Ping> get_ping_from_bridge_to_final(BridgeServerID bridge,
                                                                          FinalServerID final_server) const;

    // Up to four relay routes per interface from the client to final server `fs` for the app, or
    // the community server's app (network_map_routes.cpp).
    [[nodiscard]] Error get_best_initial_routes(const std::variant<AppID, CommunityServerID>& target,
                                                FinalServerID fs, Port port, GetBestInitialRoutesFlags flags,
                                                std::size_t count, InitialRoutesByInterface& out) const;
    // The final server of a connection: 0 with `out_fs` written, or a code of the error table.
    [[nodiscard]] std::int32_t get_best_fs(const App& app, const CommunityServer* community_server,
                                           const RegionID* region, const Continents* continents,
                                           const QUORVEL_HOST_ADDRESS& destination, Port port,
                                           std::size_t connection, FinalServerID* out_fs,
                                           bool* out_registered) const;
    // A replacement single-bridge route over the interface avoiding the bridges tried: 0, or 16.
    [[nodiscard]] std::int32_t
    get_best_spare_route(const App* app, FinalServerID fs, const BridgeServerID* excluded,
                         std::size_t excluded_count, bool allow_expensive,
                         const std::shared_ptr<NetworkInterface>& network_interface, Route* route) const;

    // Switches background pinging on and pings the first bridge at once; when that pass could
    // start, switches the remote-pings refresh on too and checks the tables' age.
    Error start_background_update(const BorrowedStopFlag& stop_flag);
    // Clears both background flags.
    void stop_background_update() noexcept;
    // The session's 1-second tick: pings the next bridge when the last pass is 2 s old and
    // refreshes the remote pings when they are 180 s old, as the flags allow.
    void process_1s_timer_event(std::int64_t now_ns, const BorrowedStopFlag& stop_flag);

    // Starts a ping session: every interface probes the chosen bridges in chains of pingers and
    // the best results replace the bridges' pings when the session ends (ping_session.cpp). Runs
    // on the API's I/O context; the session then reports through the options' functions. Errors:
    // "Pointer to the API is undefined or expired", "Cannot create the collection of bridges to
    // ping", "Too many pings per connection". Throws the guard's std::logic_error while the
    // interface list is being replaced.
    Error ping_routes(const PingRoutesOptions& options);
    // Pingers per bridge and interface: the options' count, else 3 for ICMP and 1 for the others.
    // Throws std::logic_error for the automatic protocol; 0 for a protocol it does not know.
    [[nodiscard]] static std::size_t get_number_of_ping_experiments(const PingRoutesOptions& options,
                                                                    UpperPingProtocols::Effective protocol);

    // Ends the map's background work: clears both flags and waits for the unpacking pool to run
    // its queued jobs. Called on the I/O thread by the session's stop; safe to call again.
    void stop();

    std::weak_ptr<API> api;
    std::shared_ptr<boost::asio::io_context> io_context;
    std::uint8_t flags = 0;
    std::shared_ptr<WebService> web_service;
    // Never null after construction; a refresh replaces the pointer, never a table in place.
    std::shared_ptr<RemotePings> remote_pings;
    // One low-priority thread that unpacks downloaded remote pings; null until the first
    // download. Any thread may drop the last reference, a job on the pool's own thread included.
    std::shared_ptr<UnpackPool> unpack_pool;
    BridgeServerMap bridges;
    FinalServerMap finals;
    // Filled by the start sequence before the map is published; read-only afterwards.
    DatacenterMap datacenters;
    IpGroupMap ip_groups;
    CommunityServerMap community_servers;
    // ID 0, no address: the system chooses the source.
    std::shared_ptr<NetworkInterface> default_interface;
    // Never empty.
    Guarded<NetworkInterfaces> interfaces;
    // State of background pinging.
    std::int64_t last_background_ping = 0;
    std::optional<std::array<bool, 6>> background_filter_snapshot;
    bool background_bridges_built = false;
    Guarded<std::vector<std::shared_ptr<BridgeServer>>> background_bridges;
    std::size_t background_next_index = 0;
    std::function<void(const std::shared_ptr<RemotePings>&)> on_remote_pings_updated;
    // Steady-clock nanoseconds of the last applied remote pings; 0 until the first refresh.
    std::int64_t last_remote_pings_update = 0;
    NetworkMapClock clock;
    // Seam: the ICMP of the map's probes; the system's unless set.
    std::shared_ptr<platform::IcmpEcho> icmp_echo;

private:
    void take_final_servers(const StartupOptions& options, const QUORVEL_INITIAL_DATA& initial_data,
                            std::uint64_t now_100ns);
    void take_bridges(const StartupOptions& options, const QUORVEL_INITIAL_DATA& initial_data,
                      std::uint64_t now_100ns);
    void print_remote_pings(const char* label) const;

    // One pass of background pinging over the next bridge (background_pinging.cpp).
    Error async_ping_next_available_bridge(const BorrowedStopFlag& stop_flag);
    void rebuild_background_bridges(const std::array<bool, continent::count>& snapshot, bool filtered,
                                    Continents user_continent);

    // Starts a download of the remote pings when the last one is 180 s old or older
    // (remote_pings_refresh.cpp).
    void async_update_remote_pings_if_obsolete(std::int64_t now_ns, const BorrowedStopFlag& stop_flag);
    static boost::asio::awaitable<void> download_remote_pings(std::shared_ptr<NetworkMap> self,
                                                              BorrowedStopFlag stop_flag);
    // On the I/O thread: swaps in tables that the unpacking thread built.
    void apply_remote_pings(const std::shared_ptr<RemotePings>& tables);
    // On the unpacking thread: inflates and parses a download, then queues its apply step. The
    // session's stop ends the inflation, so that the stop's wait for this thread stays short.
    static void unpack_remote_pings(const std::shared_ptr<NetworkMap>& map, const std::string& body,
                                    const BorrowedStopFlag& stop);
};

} // namespace libquorvel

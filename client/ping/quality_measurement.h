#pragma once

#include <QHostAddress>
#include <QMetaType>
#include <QObject>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "libquorvel/api/error.h"
#include "libquorvel/api/types.h"
#include "libquorvel/networkmap/dual_stack_ping.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace quorvel {

class App;
class ClientBase;
class Connection;
struct Datacenter;
class Pinger;

// The client's last measured ping over one interface to one bridge, as the library's network map
// answers it.
using BridgePingQuery = std::function<std::variant<libquorvel::Error, libquorvel::DualStackPing>(
    libquorvel::NetworkInterfaceID, libquorvel::BridgeServerID)>;

// How a read of the library's network map went.
enum class NetworkMapRead {
    done,
    no_client_base,
    no_network_map,
    // The session is stopping: the job did not run, or its end was not awaited.
    stopping,
};

// The service's measured ping between two bridges, and from a bridge to a final server.
using BridgeLegQuery = std::function<std::variant<libquorvel::Error, libquorvel::Ping>(
    libquorvel::BridgeServerID, libquorvel::BridgeServerID)>;
using FinalLegQuery = std::function<std::variant<libquorvel::Error, libquorvel::Ping>(
    libquorvel::BridgeServerID, libquorvel::FinalServerID)>;

// Every leg of a relay route as the network map knows it.
struct RouteLegQueries {
    BridgePingQuery client_to_bridge;
    BridgeLegQuery bridge_to_bridge;
    FinalLegQuery bridge_to_final;
};

// Runs `job` with the network map's query on the library's I/O thread and blocks until it has
// run. The job owns what it reads, since it may still run after a stop cut the wait short.
[[nodiscard]] NetworkMapRead read_network_map(ClientBase* client,
                                              std::function<void(const BridgePingQuery&)> job);
// The same with the queries of every route leg.
[[nodiscard]] NetworkMapRead read_route_legs(ClientBase* client,
                                             std::function<void(const RouteLegQueries&)> job);

// The ping a route over the interface counts with: the lower of IPv4 and IPv6, IPv6 when they
// are equal, the one known when only one is.
[[nodiscard]] std::optional<libquorvel::Ping> dual_stack_value(const libquorvel::DualStackPing& ping);

// Estimates what one redirected connection would look like without the relay servers, for the
// connection's report: the direct ping to the game server (or a substitute near it), the final
// server's latency to the game's datacenter and the latency the relay saves. Lives on the Qt main
// thread, which it blocks once while the library's network map is read.
class QualityMeasurement : public QObject {
    Q_OBJECT

public:
    struct DirectPing {
        // 0 a bridge in the datacenter, 1 the game server itself, 2 the datacenter's ping address.
        std::int32_t method = 0;
        std::int32_t min = 0;
        std::int32_t max = 0;
        std::int32_t avg = 0;
        bool operator==(const DirectPing&) const = default;
    };

    struct Result {
        std::optional<DirectPing> direct_ping;
        std::optional<std::int32_t> fs_to_datacenter_latency;
        std::optional<std::int32_t> latency_improvement;
    };

    enum class PingerKind { icmp, tcp };

    // What the measurement reaches outside itself; unset members take the real probes and the
    // running application's library session.
    struct Dependencies {
        // A pinger of the kind, a child of `parent`; `port` is the TCP port to connect to.
        std::function<Pinger*(PingerKind kind, std::uint16_t port, QObject* parent)> makePinger;
        std::function<NetworkMapRead(std::function<void(const BridgePingQuery&)> job)> readNetworkMap;
    };

    static constexpr std::chrono::milliseconds ping_timeout{1000};

    QualityMeasurement(const Connection& connection, QObject* parent);
    QualityMeasurement(const Connection& connection, Dependencies dependencies, QObject* parent);

    // `interfaces`: the ids of the interfaces that carry the connection's routes. Only the first
    // call measures.
    void start(std::vector<libquorvel::NetworkInterfaceID> interfaces);

signals:
    void finished(quorvel::QualityMeasurement::Result result);

private:
    struct Statistics {
        std::int32_t min = std::numeric_limits<std::int32_t>::max();
        std::int32_t max = std::numeric_limits<std::int32_t>::min();
        std::uint64_t count = 0;
        std::int32_t sum = 0;
    };

    void measure_quality_via_bs_in_dc();
    void measure_quality_via_ds_ping();
    void measure_quality_via_ip_latency();
    void next_direct_ping_method();
    void ping_three_times(Pinger* pinger, const QHostAddress& address, std::function<void()> completion);
    void end_attempt(Pinger* pinger, const QHostAddress& address, const std::function<void()>& completion);
    void finish();

    Dependencies dependencies;
    // Not owned: apps live for the whole process.
    App* app;
    QHostAddress ds_address;
    std::uint16_t ds_port;
    std::uint32_t fs_id;
    std::int32_t transport;
    std::optional<std::uint32_t> relay_rtt;
    std::vector<libquorvel::NetworkInterfaceID> interfaces;
    std::shared_ptr<Datacenter> datacenter;
    bool started = false;
    std::int32_t fallback_step = 0;
    Result result;
    std::int32_t attempts = 0;
    Statistics stats;
};

// The bridge with the lowest ping over any of the interfaces, and that ping: a bridge's ping over
// an interface is the lower of its IPv4 and IPv6 pings (IPv6 when equal); on equal pings the
// earlier pair (bridges in order, interfaces in order within each) stays. Pairs the query answers
// with an error are skipped.
[[nodiscard]] std::optional<std::pair<libquorvel::BridgeServerID, libquorvel::Ping>>
best_bridge_ping(const std::vector<std::uint32_t>& bridges,
                 const std::vector<libquorvel::NetworkInterfaceID>& interfaces, const BridgePingQuery& query);

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::QualityMeasurement::Result)

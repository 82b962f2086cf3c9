#pragma once

#include "client/app/socket.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/ping/pinger.h"
#include "client/ping/quality_measurement.h"
#include "client/services/connection_report.h"
#include "libquorvel/bridgepool/bridge_connection.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/proxy/inert_relay_pool.h"

#include <QPointer>
#include <boost/asio/io_context.hpp>

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace report_test {

using libquorvel::BridgeServerID;
using libquorvel::DualStackPing;
using libquorvel::FinalServerID;
using libquorvel::NetworkInterfaceID;

// Answers only when the test says so.
class ScriptedPinger : public quorvel::Pinger {
public:
    ScriptedPinger(bool tcp_, std::uint16_t port_, QObject* parent)
        : Pinger(parent)
        , tcp(tcp_)
        , port(port_) {}

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override {
        targets.push_back(address);
        timeouts.push_back(timeout);
    }
    void reply(int rtt) { emit success(rtt); }
    void time_out() { emit failed(QAbstractSocket::SocketTimeoutError); }

    const bool tcp;
    const std::uint16_t port;
    std::vector<QHostAddress> targets;
    std::vector<std::chrono::milliseconds> timeouts;
};

// What the network map answers per leg; a leg not listed has no ping.
struct LegTable {
    // (interface, bridge) → IPv4 and IPv6 pings.
    std::map<std::pair<std::int32_t, std::int32_t>, DualStackPing> client_to_bridge;
    std::map<std::pair<std::int32_t, std::int32_t>, libquorvel::Ping> bridge_to_bridge;
    // (bridge, final server).
    std::map<std::pair<std::int32_t, std::int32_t>, libquorvel::Ping> bridge_to_final;

    [[nodiscard]] quorvel::RouteLegQueries queries() const {
        return {
            [this](NetworkInterfaceID interface,
                   BridgeServerID bridge) -> std::variant<libquorvel::Error, DualStackPing> {
                const auto found = client_to_bridge.find({interface.value, bridge.value});
                if (found == client_to_bridge.end()) {
                    return libquorvel::Error("No ping for specified network interface");
                }
                return found->second;
            },
            [this](BridgeServerID a, BridgeServerID b) -> std::variant<libquorvel::Error, libquorvel::Ping> {
                const auto found = bridge_to_bridge.find({a.value, b.value});
                if (found == bridge_to_bridge.end()) {
                    return libquorvel::Error("Not found");
                }
                return found->second;
            },
            [this](BridgeServerID bridge,
                   FinalServerID final_server) -> std::variant<libquorvel::Error, libquorvel::Ping> {
                const auto found = bridge_to_final.find({bridge.value, final_server.value});
                if (found == bridge_to_final.end()) {
                    return libquorvel::Error("Not found");
                }
                return found->second;
            }};
    }
};

// A relay socket of the pool as the library and the application core both hold it.
struct RelaySocket {
    std::shared_ptr<libquorvel::BridgePoolSocket> library;
    std::shared_ptr<quorvel::Socket> record;
};

inline RelaySocket relay_socket(const std::shared_ptr<boost::asio::io_context>& context, std::uint32_t pool,
                                std::int32_t first_bridge, std::int32_t second_bridge = 0,
                                std::int32_t interface = 1,
                                libquorvel::BridgeProtocol protocol = libquorvel::BridgeProtocol::udp) {
    libquorvel::Route route{};
    route.first_bridge = BridgeServerID(first_bridge);
    route.second_bridge = BridgeServerID(second_bridge);
    auto network_interface = std::make_shared<libquorvel::NetworkInterface>();
    network_interface->id = NetworkInterfaceID(interface);
    RelaySocket made;
    made.library = std::make_shared<libquorvel::BridgePoolSocket>(context, libquorvel::BridgePoolID(pool),
                                                                  protocol, route, network_interface);
    libquorvel::BridgePoolSocketStartupInfo info;
    info.socket = made.library;
    info.route = route;
    info.protocol = protocol == libquorvel::BridgeProtocol::tcp ? libquorvel::connection_protocol_tcp
                                                                : libquorvel::connection_protocol_udp;
    made.record = std::make_shared<quorvel::Socket>(info);
    return made;
}

// An app of the service's definition with the report's flag and, when asked, a quality rule for
// UDP port 27015.
inline std::unique_ptr<quorvel::App> game_app(const libquorvel::App& delivered, bool send_direct_rtt,
                                              bool quality_rule) {
    auto library = std::make_shared<libquorvel::App>(delivered);
    library->send_direct_rtt = send_direct_rtt;
    auto definition = apps_test::definition(42);
    definition.library_app = library;
    if (quality_rule) {
        quorvel::QualityMeasurementRule rule;
        rule.protocol = quorvel::QualityMeasurementRule::udp;
        rule.port_ranges = {{27015, 27015}};
        definition.has_quality_measurement_rules = true;
        definition.quality_measurement_rules = {rule};
    }
    return std::make_unique<quorvel::App>(definition, std::make_shared<quorvel::Datacenters>(), std::nullopt,
                                          quorvel::App::Services{});
}

// A connection of pool 7 through final server 3 to `remote`:27015.
inline std::shared_ptr<quorvel::Connection> connection(quorvel::App* app, const char* remote = "10.0.0.1",
                                                       bool tcp = false) {
    libquorvel::CreateConnectionArgs args;
    args.target = libquorvel::AppID(42);
    args.protocol = tcp ? libquorvel::connection_protocol_tcp : libquorvel::connection_protocol_udp;
    args.udp_routes = 1;
    auto made = std::make_shared<quorvel::Connection>(
        args, std::make_shared<proxy_test::InertRelayPool>(7, quorvel::RelayPool::Uuid{}, 3), app, nullptr,
        false, false, std::nullopt);
    made->conn.remote_address = boost::asio::ip::make_address(remote);
    made->conn.remote_port = 27015;
    return made;
}

} // namespace report_test

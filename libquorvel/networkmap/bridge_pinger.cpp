#include "libquorvel/networkmap/bridge_pinger.h"

#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/bridge_pinger_connection.h"
#include "libquorvel/networkmap/icmp_echo.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "libquorvel/schema/bridge_server.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <string_view>

namespace libquorvel {
namespace {

void note_good_ping(BridgePinger& pinger, int, std::uint8_t, Ping ping) {
    if (ping < BridgePinger::no_reply) {
        pinger.has_good_ping = true;
    }
}

std::optional<QUORVEL_HOST_ADDRESS> ipv4_target(const BridgeServer& bridge) {
    if (bridge.ipv4 == 0) {
        return std::nullopt;
    }
    QUORVEL_HOST_ADDRESS target;
    target.version = 4;
    std::memcpy(target.address, &bridge.ipv4, sizeof bridge.ipv4);
    return target;
}

std::optional<QUORVEL_HOST_ADDRESS> ipv6_target(const BridgeServer& bridge) {
    if (std::all_of(std::begin(bridge.ipv6), std::end(bridge.ipv6), [](std::uint8_t b) { return b == 0; })) {
        return std::nullopt;
    }
    QUORVEL_HOST_ADDRESS target;
    target.version = 6;
    std::memcpy(target.address, bridge.ipv6, sizeof bridge.ipv6);
    return target;
}

} // namespace

const char* ping_log_name(int protocol, std::uint8_t ip_version) noexcept {
    const bool v4 = ip_version == 4;
    if (!v4 && ip_version != 6) {
        return "";
    }
    switch (protocol) {
    case icmp_ping_protocol:
        return v4 ? "ICMP4" : "ICMP6";
    case tcp_ping_protocol:
        return v4 ? "TCP4" : "TCP6";
    case udp_ping_protocol:
        return v4 ? "UDP4" : "UDP6";
    default:
        return "";
    }
}

BridgePinger::BridgePinger(std::shared_ptr<BridgeServer> bridge,
                           std::shared_ptr<const NetworkInterface> network_interface)
    : bridge(std::move(bridge))
    , network_interface(network_interface ? std::move(network_interface)
                                          : std::make_shared<const NetworkInterface>())
    , on_ping_measured{&note_good_ping, nullptr} {
}

BridgePinger::Completion::Completion(BridgePinger& pinger) noexcept : pinger(pinger) {
    --pinger.outstanding_operations;
}

BridgePinger::Completion::~Completion() {
    if (pinger.outstanding_operations != 0 || !pinger.on_done) {
        return;
    }
    try {
        pinger.on_done(pinger);
    } catch (const std::exception& e) {
        log_error("[BridgePinger] Exception in done handler: {}", e.what());
    }
}

void BridgePinger::report(int protocol, std::uint8_t ip_version, Ping ping) noexcept {
    for (const auto measured : on_ping_measured) {
        if (measured == nullptr) {
            continue;
        }
        try {
            measured(*this, protocol, ip_version, ping);
        } catch (const std::exception& e) {
            log_error("[BridgePinger] Exception in ping handler: {}", e.what());
        }
    }
}

Error BridgePinger::start(const std::shared_ptr<API>& api, const BorrowedStopFlag& stop) {
    if (!bridge) {
        return Error("Bridge is undefined");
    }
    const auto lower = LowerPingProtocols::effective();
    const auto upper = UpperPingProtocols::effective();
    const bool any_version =
        lower == LowerPingProtocols::ipv4_only || lower == LowerPingProtocols::ipv4_and_ipv6;
    const auto v4 = any_version ? ipv4_target(*bridge) : std::nullopt;
    const auto v6 = lower == LowerPingProtocols::ipv4_and_ipv6 ? ipv6_target(*bridge) : std::nullopt;
    if (!v4 && !v6) {
        return Error("Bridge has no an IP address");
    }

    int started = 0;
    using Upper = UpperPingProtocols::Effective;
    if (upper == Upper::icmp) {
        if (v4) {
            if (const int code = ping_using_icmp(api, *v4); code == success) {
                ++started;
            } else {
                log_error_printf("Cannot start ICMP/IPv4 pinger: %s", quorvel_error_to_string(code));
            }
        }
        if (v6) {
            if (const int code = ping_using_icmp(api, *v6); code == success) {
                ++started;
            } else if (code != network_unreachable) {
                log_error_printf("Cannot start ICMP/IPv6 pinger: %s", quorvel_error_to_string(code));
            }
        }
    }
    if (upper == Upper::tcp || upper == Upper::tcp_and_udp) {
        if (v4) {
            if (const auto error = ping_using_tcp(api, *v4, stop); error.succeeded()) {
                ++started;
            } else {
                log_error_printf("Cannot start TCP/IPv4 pinger: %s", error.c_str());
            }
        }
        if (v6 && ping_using_tcp(api, *v6, stop).succeeded()) {
            ++started;
        }
    }
    if (upper == Upper::udp || upper == Upper::tcp_and_udp) {
        if (v4) {
            if (const auto error = ping_using_udp(api, *v4, stop); error.succeeded()) {
                ++started;
            } else {
                log_error_printf("Cannot start UDP/IPv4 pinger: %s", error.c_str());
            }
        }
        if (v6) {
            if (const auto error = ping_using_udp(api, *v6, stop); error.succeeded()) {
                ++started;
            } else if (error.text() != "Network unreachable") {
                log_error_printf("Cannot start UDP/IPv6 pinger: %s", error.c_str());
            }
        }
    }
    if (started == 0) {
        return Error("No one sub-pinger started");
    }
    return {};
}

int BridgePinger::ping_using_icmp(const std::shared_ptr<API>& api, const QUORVEL_HOST_ADDRESS& target) {
    auto echo = icmp_echo ? std::make_shared<IcmpPinger>(icmp_echo)
                          : std::make_shared<IcmpPinger>(*api->get_io_context());
    const std::uint8_t version = target.version;
    const int code = IcmpPinger::start(echo, *network_interface, target,
                                       [self = shared_from_this(), version](int error_code, Ping round_trip) {
                                           const Completion completion(*self);
                                           self->report(icmp_ping_protocol, version,
                                                        error_code == success ? round_trip : no_reply);
                                       });
    if (code == success) {
        ++outstanding_operations;
    }
    return code;
}

Error BridgePinger::ping_using_tcp(const std::shared_ptr<API>& api, const QUORVEL_HOST_ADDRESS& target,
                                   const BorrowedStopFlag& stop) {
    return run_connection(api, tcp_ping_protocol, target, [&](BridgePingerConnection& connection) {
        return connection.connect_tcp(target, bridge->tcp_port, stop);
    });
}

Error BridgePinger::ping_using_udp(const std::shared_ptr<API>& api, const QUORVEL_HOST_ADDRESS& target,
                                   const BorrowedStopFlag& stop) {
    return run_connection(api, udp_ping_protocol, target, [&](BridgePingerConnection& connection) {
        const bool high =
            (api->get_settings().flags.load() & Settings::high_udp_ports) != 0 && bridge->high_udp_port != 0;
        return connection.connect_udp(target, high ? bridge->high_udp_port : bridge->udp_port, stop);
    });
}

Error BridgePinger::run_connection(const std::shared_ptr<API>& api, int protocol,
                                   const QUORVEL_HOST_ADDRESS& target,
                                   const std::function<Error(BridgePingerConnection&)>& connect) {
    if (!bridge) {
        return Error(quorvel_error_to_string(assertion_failed));
    }
    const auto connection =
        std::make_shared<BridgePingerConnection>(api, shared_from_this(), protocol, target.version);
    connection->arm_time_out();
    try {
        auto error = connect(*connection);
        if (error.failed()) {
            connection->end();
        }
        return error;
    } catch (...) {
        // The local endpoint cache was in use: end at once rather than at the time-out.
        connection->end();
        throw;
    }
}

} // namespace libquorvel

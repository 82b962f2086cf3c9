#include "client/ping/ping_protocols.h"

#include "client/storage/disk_storage.h"

namespace quorvel {

using libquorvel::LowerPingProtocols;
using libquorvel::UpperPingProtocols;

UpperPingProtocols::Code parse_upper_ping_protocol(const QString& text) {
    if (text == QLatin1String("icmp")) {
        return UpperPingProtocols::icmp;
    }
    if (text == QLatin1String("tcp_udp")) {
        return UpperPingProtocols::tcp_and_udp;
    }
    if (text == QLatin1String("tcp")) {
        return UpperPingProtocols::tcp;
    }
    if (text == QLatin1String("udp")) {
        return UpperPingProtocols::udp;
    }
    return UpperPingProtocols::automatic;
}

LowerPingProtocols::Code parse_lower_ping_protocol(const QString& text) {
    if (text == QLatin1String("ipv4")) {
        return LowerPingProtocols::ipv4_only;
    }
    if (text == QLatin1String("ipv4_and_ipv6")) {
        return LowerPingProtocols::ipv4_and_ipv6;
    }
    return LowerPingProtocols::automatic;
}

std::pair<UpperPingProtocols::Code, LowerPingProtocols::Code>
read_user_ping_protocols(const DiskStorage* storage) {
    if (storage == nullptr) {
        return {UpperPingProtocols::automatic, LowerPingProtocols::automatic};
    }
    return {parse_upper_ping_protocol(storage->routes.upper_ping_protocols.get().toString()),
            parse_lower_ping_protocol(storage->routes.lower_ping_protocols.get().toString())};
}

} // namespace quorvel

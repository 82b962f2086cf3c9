#include "client/ping/ping_protocols.h"

#include "client/storage/disk_storage.h"

#include <stdexcept>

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

QString serialize_upper_ping_protocol(UpperPingProtocols::Code code) {
    switch (code) {
    case UpperPingProtocols::automatic:
        return QStringLiteral("auto");
    case UpperPingProtocols::icmp:
        return QStringLiteral("icmp");
    case UpperPingProtocols::tcp:
        return QStringLiteral("tcp");
    case UpperPingProtocols::udp:
        return QStringLiteral("udp");
    case UpperPingProtocols::tcp_and_udp:
        return QStringLiteral("tcp_udp");
    }
    throw std::logic_error("Cannot serialize unknown upper ping protocol");
}

QString serialize_lower_ping_protocol(LowerPingProtocols::Code code) {
    switch (code) {
    case LowerPingProtocols::automatic:
        return QStringLiteral("auto");
    case LowerPingProtocols::ipv4_only:
        return QStringLiteral("ipv4");
    case LowerPingProtocols::ipv4_and_ipv6:
        return QStringLiteral("ipv4_and_ipv6");
    }
    throw std::logic_error("Cannot serialize unknown lower ping protocol");
}

std::string ping_protocols_label(UpperPingProtocols::Code upper, LowerPingProtocols::Code lower) {
    std::string label;
    switch (upper) {
    case UpperPingProtocols::automatic:
        label = "Automatic";
        break;
    case UpperPingProtocols::icmp:
        label = "ICMP";
        break;
    case UpperPingProtocols::tcp:
        label = "TCP";
        break;
    case UpperPingProtocols::udp:
        label = "UDP";
        break;
    case UpperPingProtocols::tcp_and_udp:
        label = "TCP/UDP";
        break;
    }
    switch (lower) {
    case LowerPingProtocols::automatic:
        label += "/Automatic";
        break;
    case LowerPingProtocols::ipv4_only:
        label += "/IPv4";
        break;
    case LowerPingProtocols::ipv4_and_ipv6:
        label += "/IPv4/IPv6";
        break;
    }
    return label;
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

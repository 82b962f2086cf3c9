#pragma once

#include "libquorvel/networkmap/ping_protocols.h"

#include <QString>

#include <string>
#include <utility>

namespace quorvel {

class DiskStorage;

// The user's ping-protocol choice as stored in the settings. Texts compare exactly; anything
// unknown (including "auto" and an empty text) reads as automatic.
[[nodiscard]] libquorvel::UpperPingProtocols::Code parse_upper_ping_protocol(const QString& text);
[[nodiscard]] libquorvel::LowerPingProtocols::Code parse_lower_ping_protocol(const QString& text);

// The setting texts. A code outside the enumeration throws std::logic_error.
[[nodiscard]] QString serialize_upper_ping_protocol(libquorvel::UpperPingProtocols::Code code);
[[nodiscard]] QString serialize_lower_ping_protocol(libquorvel::LowerPingProtocols::Code code);

// The short form for log lines, "TCP/UDP/IPv4/IPv6"; an unknown code adds nothing.
[[nodiscard]] std::string ping_protocols_label(libquorvel::UpperPingProtocols::Code upper,
                                               libquorvel::LowerPingProtocols::Code lower);

// Both codes automatic without a store.
[[nodiscard]] std::pair<libquorvel::UpperPingProtocols::Code, libquorvel::LowerPingProtocols::Code>
read_user_ping_protocols(const DiskStorage* storage);

} // namespace quorvel

#pragma once

#include "libquorvel/networkmap/ping_protocols.h"

#include <QString>

#include <utility>

namespace quorvel {

class DiskStorage;

// The user's ping-protocol choice as stored in the settings. Texts compare exactly; anything
// unknown (including "auto" and an empty text) reads as automatic.
[[nodiscard]] libquorvel::UpperPingProtocols::Code parse_upper_ping_protocol(const QString& text);
[[nodiscard]] libquorvel::LowerPingProtocols::Code parse_lower_ping_protocol(const QString& text);

// Both codes automatic without a store.
[[nodiscard]] std::pair<libquorvel::UpperPingProtocols::Code, libquorvel::LowerPingProtocols::Code>
read_user_ping_protocols(const DiskStorage* storage);

} // namespace quorvel

#pragma once

#include "platform/packet_driver.h"

#include <vector>

namespace quorvel {

// The packet-filter driver's static table, in the order the driver tries it: with DNS override,
// the four port-53 diversions first; then the special IPv4 and IPv6 destinations that traffic
// sent by the stack reaches directly; then every TCP and UDP packet diverted in both directions;
// then everything else passes. `ignore_192_168` keeps 192.168.0.0/16 among the direct ones.
[[nodiscard]] std::vector<platform::PacketFilter> packet_filter_table(bool dns_override, bool ignore_192_168);

} // namespace quorvel

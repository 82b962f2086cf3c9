#pragma once

#include "platform/packet_driver.h"

#include <filesystem>
#include <memory>

namespace quorvel {

// The configuration of the packet filter's TUN-pair backend: "tun-pair.conf" in the data
// directory, naming the two devices ("stack_device = NAME", "wire_device = NAME"). Without it
// this machine has no packet filter.
[[nodiscard]] std::filesystem::path tun_pair_configuration_path();

// The TUN-pair backend that the given configuration names, or null (logged) when the file is
// missing or wrong. A backend whose devices do not open is answered too, not loaded, so that the
// capture engine reports the driver as not loaded; the next call tries again. One that opened
// stays open for the rest of the process, shared by every proxy run: like an installed driver it
// keeps forwarding between its two sides while nothing captures, so the machine's traffic goes
// on directly once the proxy stops.
[[nodiscard]] std::shared_ptr<platform::PacketDriver>
open_tun_pair_backend(const std::filesystem::path& configuration);

} // namespace quorvel

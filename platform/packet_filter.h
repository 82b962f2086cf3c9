#pragma once

#include "platform/packet_driver.h"

#include <cstdint>
#include <span>

// How a packet driver applies its filter table to a frame: one evaluation for every driver of
// this repository, the TUN pair and the simulator alike.
namespace platform {

// Whether one filter selects the frame; exposed for its own tests. The frame's network and
// transport fields are read behind any 802.1Q or 802.1ad tags.
[[nodiscard]] bool filter_matches(const PacketFilter& filter, AdapterHandle adapter, std::uint32_t direction,
                                  std::span<const std::uint8_t> frame) noexcept;

// Whether a filter asks only for what the drivers of this repository evaluate; a table with any
// other filter is refused whole.
[[nodiscard]] bool filter_is_supported(const PacketFilter& filter) noexcept;

} // namespace platform

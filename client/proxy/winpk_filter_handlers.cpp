#include "client/proxy/ip_packet_view.h"
#include "client/proxy/packet_batch.h"
#include "client/proxy/winpk_filter_thread.h"

namespace quorvel {

// No packet is redirected on the packet-filter path yet: every diverted packet goes back
// unchanged in its own direction.
bool WinpkFilterThread::handle_outbound_packet(platform::PacketDriver& /*api*/,
                                               const platform::PacketRequest& /*request*/,
                                               IpPacketView& /*packet*/,
                                               std::optional<std::uint64_t> /*batch_time*/,
                                               PacketBatch& /*stack_queue*/) {
    return false;
}

bool WinpkFilterThread::handle_inbound_packet(platform::PacketDriver& /*api*/,
                                              const platform::PacketRequest& /*request*/,
                                              IpPacketView& /*packet*/) {
    return false;
}

} // namespace quorvel

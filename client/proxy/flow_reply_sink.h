#pragma once

#include "client/proxy/udp_reply_sink.h"

#include <memory>
#include <mutex>

namespace platform {
class FlowDriver;
}

namespace quorvel {

// Hands the local relay server's UDP replies to the flow driver the capture engine opened, which
// delivers each into the game's own socket. The server gets the sink before it starts, the engine
// opens its driver later, so the driver is attached once capture runs; a reply before that, or
// after the driver was freed, is dropped as a datagram the network lost.
class FlowReplySink final : public UdpReplySink {
public:
    void attach(std::shared_ptr<platform::FlowDriver> driver);

    // `options` is the options block the engine copied for the flow (its length field, then
    // its bytes); null gives none.
    void post_receive(std::uint64_t endpoint_id, const SockaddrBytes& remote, const char* data,
                      std::size_t length, const char* options) override;
    void end_steer(std::uint64_t endpoint_id, const SockaddrBytes& remote) override;

private:
    std::mutex mutex;
    std::shared_ptr<platform::FlowDriver> driver;
};

} // namespace quorvel

#pragma once

#include "client/proxy/proxy_conn.h"

#include <cstddef>
#include <cstdint>

namespace quorvel {

// Where the local relay server hands a reply datagram of a flow-filter UDP flow: straight into
// the game's own socket, as the flow-filter driver's post-receive does. Called on the server's
// I/O thread; whether the delivery succeeded is not reported back.
class UdpReplySink {
public:
    UdpReplySink() = default;
    virtual ~UdpReplySink() = default;
    UdpReplySink(const UdpReplySink&) = delete;
    UdpReplySink& operator=(const UdpReplySink&) = delete;

    // `remote` is given as the sender of the reply; `options` is the driver's options record of
    // the flow, handed back unchanged. All are borrowed for the call.
    virtual void post_receive(std::uint64_t endpoint_id, const SockaddrBytes& remote, const char* data,
                              std::size_t length, const char* options) = 0;
    // The flow to `remote` the driver steered to the server comes through the engine again: its
    // relay connection is gone.
    virtual void end_steer(std::uint64_t /*endpoint_id*/, const SockaddrBytes& /*remote*/) {}
};

} // namespace quorvel

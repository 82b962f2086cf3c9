#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"

#include <cstddef>
#include <memory>

// What the relay tunnel tells the program about its connections. Each variable is null until the
// program sets it; the library calls only those that are set, always on the I/O thread, and the
// program sets them before it creates the first connection.
namespace libquorvel {
class BridgePool;
class BridgePoolSocket;
struct BridgePoolSocketStartupInfo;
} // namespace libquorvel

// In-order payload from the remote peer; the bytes are valid only during the call.
QUORVEL_EXTERN_C
    QUORVEL_API void (*quorvel_callback_connection_payload_received)(libquorvel::BridgePool& pool,
                                                                     const char* data, std::size_t length);
// Round trip of the connection, measured on a confirmed packet.
QUORVEL_EXTERN_C QUORVEL_API void (*quorvel_callback_connection_ping_measured)(libquorvel::BridgePool& pool,
                                                                               libquorvel::Ping rtt);
// Round trip of one confirmed packet on one relay socket.
QUORVEL_EXTERN_C QUORVEL_API void (*quorvel_callback_connection_socket_rtt_measured)(
    const std::shared_ptr<const libquorvel::BridgePoolSocket>& socket, libquorvel::Ping rtt);
// The remote peer half-closed or reset the proxied TCP connection.
QUORVEL_EXTERN_C
    QUORVEL_API void (*quorvel_callback_connection_tcp_fin_received)(libquorvel::BridgePool& pool);
QUORVEL_EXTERN_C
    QUORVEL_API void (*quorvel_callback_connection_tcp_rst_received)(libquorvel::BridgePool& pool);
// A bridge refused the connection set-up, for the reason given.
QUORVEL_EXTERN_C QUORVEL_API void (*quorvel_callback_connection_rejected)(libquorvel::BridgePool& pool,
                                                                          const char* reason);
// false: stop reading from the local application; true: read again.
QUORVEL_EXTERN_C QUORVEL_API void (*quorvel_callback_connection_upstream_buffer_state_changed)(
    libquorvel::BridgePool& pool, bool resume);
// The start and the end of BridgePool::close.
QUORVEL_EXTERN_C
    QUORVEL_API void (*quorvel_callback_connection_close_initiated)(libquorvel::BridgePool& pool);
QUORVEL_EXTERN_C QUORVEL_API void (*quorvel_callback_connection_closed)(libquorvel::BridgePool& pool);
// A pool created a relay socket; the value is valid only during the call (copy it).
QUORVEL_EXTERN_C QUORVEL_API void (*quorvel_callback_connection_socket_created)(
    const libquorvel::BridgePoolSocketStartupInfo* info);
// A relay socket was closed; called once per socket.
QUORVEL_EXTERN_C QUORVEL_API void (*quorvel_callback_connection_socket_closed)(
    const std::shared_ptr<const libquorvel::BridgePoolSocket>& socket);
// Called from the socket's destructor: the address is a key only, never to be dereferenced.
QUORVEL_EXTERN_C QUORVEL_API void (*quorvel_callback_connection_socket_deleted)(
    const libquorvel::BridgePoolSocket* socket);

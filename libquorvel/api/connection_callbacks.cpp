#include "libquorvel/api/connection_callbacks.h"

void (*quorvel_callback_connection_payload_received)(libquorvel::BridgePool&, const char*,
                                                     std::size_t) = nullptr;
void (*quorvel_callback_connection_ping_measured)(libquorvel::BridgePool&, libquorvel::Ping) = nullptr;
void (*quorvel_callback_connection_socket_rtt_measured)(
    const std::shared_ptr<const libquorvel::BridgePoolSocket>&, libquorvel::Ping) = nullptr;
void (*quorvel_callback_connection_tcp_fin_received)(libquorvel::BridgePool&) = nullptr;
void (*quorvel_callback_connection_tcp_rst_received)(libquorvel::BridgePool&) = nullptr;
void (*quorvel_callback_connection_rejected)(libquorvel::BridgePool&, const char*) = nullptr;
void (*quorvel_callback_connection_upstream_buffer_state_changed)(libquorvel::BridgePool&, bool) = nullptr;
void (*quorvel_callback_connection_close_initiated)(libquorvel::BridgePool&) = nullptr;
void (*quorvel_callback_connection_closed)(libquorvel::BridgePool&) = nullptr;
void (*quorvel_callback_connection_socket_created)(const libquorvel::BridgePoolSocketStartupInfo*) = nullptr;
void (*quorvel_callback_connection_socket_closed)(
    const std::shared_ptr<const libquorvel::BridgePoolSocket>&) = nullptr;
void (*quorvel_callback_connection_socket_deleted)(const libquorvel::BridgePoolSocket*) = nullptr;

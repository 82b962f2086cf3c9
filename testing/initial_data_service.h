#pragma once

#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "testing/demo_app.h"
#include "testing/webapi_server.h"

#include <google/protobuf/message_lite.h>

#include <cstdint>
#include <string>
#include <string_view>

// The downloads of the web-API stand-in: the initial data a login points at and the remote pings,
// each the gzip of a message the caller builds. Each route stays scriptable through the server
// (queue_reply, set_reply, set_handler on the same target).

namespace testing_support {

// Where the login of the stand-in sends the client for its initial data unless told otherwise.
inline constexpr std::string_view initial_data_link = "/v2/client/initial-data";
// The remote-pings target, query included.
inline constexpr std::string_view remote_pings_target = "/e968b36d-df26-4f9f-bab0-54317b6389a6?version=3";

// A 200 reply whose body is the gzip of the message's bytes.
[[nodiscard]] Reply gzip_reply(const google::protobuf::MessageLite& message);

// Serves the message from now on at `link` (the path the login answer names).
void serve_initial_data(WebApiServer& server, const Quorvel_WebService_Protocol_L2::InitialData2& data,
                        std::string_view link = initial_data_link);
void serve_remote_pings(WebApiServer& server, const Quorvel_WebService_Protocol_L2::RemotePings3& pings);

// A small relay network on this machine: cities in Germany and the Netherlands, one datacenter
// each, two final servers, two bridges (127.0.0.2, and 127.0.0.3 with ::1) on the given ports, one
// game app and one community server on it, one IP group, and the service's pings between them.
struct LoopbackNetwork {
    std::uint16_t bridge_tcp_port = 47001;
    std::uint16_t bridge_udp_port = 47002;
};
[[nodiscard]] Quorvel_WebService_Protocol_L2::InitialData2
loopback_initial_data(const LoopbackNetwork& ports = {});

// Two letters as the City message's number: the first in the low byte.
[[nodiscard]] constexpr std::uint32_t packed_country_code(std::string_view letters) {
    return static_cast<std::uint8_t>(letters[0]) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(letters[1])) << 8);
}

} // namespace testing_support

#pragma once

#include "libquorvel/schema/field_walker.h"

#include <cstdint>
#include <string>

// The server-events exchange on the wire: the request the library writes and the answer it
// reads, both without the generated classes.

namespace libquorvel {

struct DecodedAlert {
    std::string content;
    OptionalField<std::int64_t> created_at;
    bool operator==(const DecodedAlert&) const = default;
};

// A ServerEventResponse as the walker reads it.
struct DecodedServerEventResponse {
    OptionalField<bool> authentication_expired;
    OptionalField<DecodedAlert> alert;
    std::string alert_error;
    OptionalField<bool> password_expired;
};

// Input of serialize_server_event_request.
struct ServerEventRequestData {
    std::string authentication_token;
    OptionalField<std::int64_t> last_received_alert_timestamp;
};

// Walker handlers; the target is a DecodedServerEventResponse.
// 1 authentication_expired, 6 password_expired.
std::int32_t on_server_event_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                    const std::uint8_t*& position, const std::uint8_t* end);
// 4 alert (a second alert replaces the first), 5 alert_error.
std::int32_t on_server_event_field(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                   const std::uint8_t* value, std::size_t length);
// The target is a DecodedAlert: 3 created_at, 2 content.
std::int32_t on_alert_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                             const std::uint8_t*& position, const std::uint8_t* end);
std::int32_t on_alert_field(ProtobufFieldWalker& walker, std::uint32_t field_number,
                            const std::uint8_t* value, std::size_t length);

// Walks `data` into `response` with the handlers above.
[[nodiscard]] std::int32_t decode_server_event_response(const void* data, std::size_t length,
                                                        DecodedServerEventResponse& response);

// Writes the token (left out when empty) and the timestamp (when present) as a
// ServerEventRequest. On failure returns the code (null_pointer for a null request) and leaves
// `out` as it was; on success `out` holds exactly the message.
[[nodiscard]] std::int32_t serialize_server_event_request(const ServerEventRequestData* request,
                                                          std::string& out) noexcept;

} // namespace libquorvel

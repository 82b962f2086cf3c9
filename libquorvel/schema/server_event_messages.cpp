#include "libquorvel/schema/server_event_messages.h"

#include "libquorvel/schema/field_writer.h"

namespace libquorvel {

std::int32_t on_server_event_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                    const std::uint8_t*& position, const std::uint8_t* end) {
    auto& response = walker.target_as<DecodedServerEventResponse>();
    switch (field_number) {
    case 1:
        return read_bool_varint(position, end, response.authentication_expired);
    case 6:
        return read_bool_varint(position, end, response.password_expired);
    default:
        return skip_field;
    }
}

std::int32_t on_server_event_field(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                   const std::uint8_t* value, std::size_t length) {
    auto& response = walker.target_as<DecodedServerEventResponse>();
    switch (field_number) {
    case 4: {
        response.alert.reset();
        response.alert.present = true;
        ProtobufFieldWalker alert_walker{.target = &response.alert.value,
                                         .on_varint = on_alert_varint,
                                         .on_length_delimited = on_alert_field};
        return for_each_protobuf_field(alert_walker, value, length);
    }
    case 5:
        return assign_string_field(response.alert_error, value, length);
    default:
        return skip_field;
    }
}

std::int32_t on_alert_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                             const std::uint8_t*& position, const std::uint8_t* end) {
    if (field_number != 3) {
        return skip_field;
    }
    return read_varint64(position, end, walker.target_as<DecodedAlert>().created_at);
}

std::int32_t on_alert_field(ProtobufFieldWalker& walker, std::uint32_t field_number,
                            const std::uint8_t* value, std::size_t length) {
    if (field_number != 2) {
        return skip_field;
    }
    return assign_string_field(walker.target_as<DecodedAlert>().content, value, length);
}

std::int32_t decode_server_event_response(const void* data, std::size_t length,
                                          DecodedServerEventResponse& response) {
    ProtobufFieldWalker walker{.target = &response,
                               .on_varint = on_server_event_varint,
                               .on_length_delimited = on_server_event_field};
    return for_each_protobuf_field(walker, data, length);
}

std::int32_t serialize_server_event_request(const ServerEventRequestData* request,
                                            std::string& out) noexcept {
    if (request == nullptr) {
        return null_pointer;
    }
    std::string message;
    const auto& token = request->authentication_token;
    if (const std::int32_t code = append_string_field(message, token.data(), token.size()); code != success) {
        return code;
    }
    if (request->last_received_alert_timestamp.present) {
        constexpr std::uint32_t field_2_varint = (2u << 3) | 0u;
        const auto timestamp = static_cast<std::uint64_t>(request->last_received_alert_timestamp.value);
        if (const std::int32_t code = append_varint(message, field_2_varint); code != success) {
            return code;
        }
        if (const std::int32_t code = append_varint64(message, timestamp); code != success) {
            return code;
        }
    }
    out.swap(message);
    return success;
}

} // namespace libquorvel

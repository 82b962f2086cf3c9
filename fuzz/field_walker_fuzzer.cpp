// Feeds arbitrary bytes to every decoder built on the protobuf field walker, and checks that
// the server-event writer's output reads back as what was written.
#include "libquorvel/api/update_response.h"
#include "libquorvel/schema/auth_response_messages.h"
#include "libquorvel/schema/city.h"
#include "libquorvel/schema/field_walker.h"
#include "libquorvel/schema/server_event_messages.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using namespace libquorvel;

// Asks for a packed split of every length-delimited field, alternating the two kinds.
std::int32_t split_everything(ProtobufFieldWalker&, std::uint32_t field_number, const std::uint8_t*,
                              std::size_t) {
    // The returned code picks the callback that gets the elements: field 4 goes to count_uint32,
    // field 3 to count_int32.
    return field_number % 2 == 0 ? parse_packed_uint32 : parse_packed_int32;
}

// The walker's target must point to a std::size_t, as the one set up in the entry point does.
std::int32_t count_int32(ProtobufFieldWalker& walker, std::uint32_t, std::int32_t) {
    ++walker.target_as<std::size_t>();
    return success;
}

std::int32_t count_uint32(ProtobufFieldWalker& walker, std::uint32_t, std::uint32_t) {
    ++walker.target_as<std::size_t>();
    return success;
}

void ignore_update(const char*, const char*, QUORVEL_USER_DATA) {
}

// Uses the input as field values, not as an encoded message. The first 8 bytes become the
// timestamp and the rest the token: 11 bytes give a timestamp and a 3-byte token, while 5 bytes
// give a 5-byte token and leave the timestamp unset, so both forms of the optional field are
// covered.
void check_server_event_request_round_trip(const std::uint8_t* data, std::size_t size) {
    ServerEventRequestData request;
    if (size >= sizeof(std::int64_t)) {
        std::int64_t timestamp = 0;
        // Copied with memcpy because the input has no guaranteed alignment for a 64-bit read.
        std::memcpy(&timestamp, data, sizeof timestamp);
        request.last_received_alert_timestamp.assign(timestamp);
        data += sizeof timestamp;
        size -= sizeof timestamp;
    }
    request.authentication_token.assign(reinterpret_cast<const char*>(data), size);

    std::string bytes;
    // The token may hold any bytes, zeros and invalid UTF-8 included, and writing must still
    // succeed.
    if (serialize_server_event_request(&request, bytes) != success) {
        __builtin_trap();
    }
    // The request has the response's field kinds: 1 text, 2 varint.
    struct ReadBack {
        std::string token;
        // Stays unset when field 2 never arrives, so the comparison below also notices a timestamp
        // that was lost or made up.
        OptionalField<std::int64_t> timestamp;
    } read_back;
    ProtobufFieldWalker walker{
        .target = &read_back,
        .on_varint = [](ProtobufFieldWalker& w, std::uint32_t field, const std::uint8_t*& position,
                        const std::uint8_t* end) -> std::int32_t {
            // The position is passed on by reference, so that reading the varint can move it to
            // the next field.
            return field == 2 ? read_varint64(position, end, w.target_as<ReadBack>().timestamp) : skip_field;
        },
        .on_length_delimited = [](ProtobufFieldWalker& w, std::uint32_t field, const std::uint8_t* value,
                                  std::size_t length) -> std::int32_t {
            return field == 1 ? assign_string_field(w.target_as<ReadBack>().token, value, length)
                              : skip_field;
        }};
    // The walk has to come first in this condition, since it fills the values that the other two
    // operands compare.
    if (for_each_protobuf_field(walker, bytes.data(), bytes.size()) != success ||
        read_back.token != request.authentication_token ||
        !(read_back.timestamp == request.last_received_alert_timestamp)) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The decoders' results are dropped because arbitrary bytes may rightly be refused; what
    // counts is that decoding ends without a crash. Each decoder fills a fresh object, so nothing
    // carries over from one to the next or between inputs.
    DecodedAuthResponse auth;
    (void)decode_auth_response(data, size, auth);

    DecodedServerEventResponse events;
    (void)decode_server_event_response(data, size, events);

    City city;
    (void)decode_city(data, size, city);

    (void)quorvel_parse_update_response(data, size, ignore_update, {});

    // Gives the counting callbacks something to write to for each element; it outlives the walk,
    // which holds only its address.
    std::size_t elements = 0;
    ProtobufFieldWalker packed{.target = &elements,
                               .on_length_delimited = split_everything,
                               .on_packed_int32 = count_int32,
                               .on_packed_uint32 = count_uint32};
    (void)for_each_protobuf_field(packed, data, size);

    check_server_event_request_round_trip(data, size);
    return 0;
}

#include "libquorvel/bridgepool/proxy_protocol/fields.h"

#include <boost/safe_numerics/safe_integer.hpp>

#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace libquorvel::proxy_protocol {
namespace {

// Descriptor, field ID and value length of one field: at most 1 + 3 + 3 bytes.
struct FieldHeader {
    std::uint8_t bytes[7];
    std::uint8_t size;
};

// Writes `value` least significant byte first while what remains is not zero.
std::uint8_t put_minimal(std::uint8_t* out, std::uint64_t value) noexcept {
    std::uint8_t count = 0;
    while (value != 0) {
        out[count++] = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
    return count;
}

FieldHeader encode_field_header(std::uint32_t field_id, std::uint64_t value_length) noexcept {
    FieldHeader header{};
    const auto id_bytes = put_minimal(header.bytes + 1, field_id);
    const auto length_bytes = put_minimal(header.bytes + 1 + id_bytes, value_length);
    header.bytes[0] = static_cast<std::uint8_t>(length_bytes * 4 + id_bytes);
    header.size = static_cast<std::uint8_t>(1 + id_bytes + length_bytes);
    return header;
}

// Grows the writer by n bytes and returns where they start.
std::uint8_t* grow(PacketBufferWriter& writer, std::uint64_t n) {
    const auto old_size = writer.size();
    writer.resize(boost::safe_numerics::safe<std::uint64_t>(old_size) + n);
    return writer.data() + old_size;
}

std::uint8_t* grow(std::vector<std::uint8_t>& writer, std::uint64_t n) {
    const auto old_size = writer.size();
    if (n > writer.max_size() - old_size) {
        throw std::runtime_error("New buffer size is too big");
    }
    writer.resize(old_size + static_cast<std::size_t>(n));
    return writer.data() + old_size;
}

// The first field written into an empty buffer comes after the packet header.
template <typename Writer>
void start_packet_if_empty(Writer& writer) {
    if (writer.size() == 0) {
        auto* header = grow(writer, field_packet_header_size);
        header[0] = field_packet_kind;
        header[1] = header[2] = header[3] = 0;
    }
}

template <typename Writer>
void append_checked_header(Writer& writer, std::uint32_t field_id, std::uint64_t value_length) {
    start_packet_if_empty(writer);
    const auto field = encode_field_header(field_id, value_length);
    std::memcpy(grow(writer, field.size), field.bytes, field.size);
    add_to_packet_length(writer.data(), field.size + value_length);
}

// Grows the packet by `n` body bytes and counts them in the body length; returns where they go.
template <typename Writer>
std::uint8_t* grow_counted(Writer& writer, std::uint64_t n) {
    start_packet_if_empty(writer);
    auto* out = grow(writer, n);
    add_to_packet_length(writer.data(), n);
    return out;
}

// A whole field in one growth of the buffer instead of one for its header and one for its value.
// `field_id` and `length` are checked.
template <typename Writer>
void append_whole_field(Writer& writer, std::uint32_t field_id, const void* value, std::uint64_t length) {
    const auto field = encode_field_header(field_id, length);
    auto* out = grow_counted(writer, field.size + length);
    std::memcpy(out, field.bytes, field.size);
    if (length != 0) {
        std::memcpy(out + field.size, value, static_cast<std::size_t>(length));
    }
}

template <typename Writer>
void append_integer(Writer& writer, std::uint32_t field_id, std::uint64_t value) {
    if constexpr (std::is_same_v<Writer, PacketBufferWriter>) {
        if (field_id > max_field_id) {
            throw std::invalid_argument("Bad FieldID");
        }
    } else if (field_id > max_field_id) {
        throw std::runtime_error("Field ID must fit in 3 bytes");
    }
    std::uint8_t bytes[8];
    const auto count = put_minimal(bytes, value);
    append_whole_field(writer, field_id, bytes, count);
}

} // namespace

void add_to_packet_length(std::uint8_t* packet, std::uint64_t n) {
    const std::uint64_t length = packet[1] | (packet[2] << 8) | (packet[3] << 16);
    // n is checked first, so the sum below cannot wrap.
    if (n > max_body_length || length + n > max_body_length) {
        throw std::length_error("QUORVEL_MESSAGE_TOO_LONG");
    }
    const auto sum = length + n;
    packet[1] = static_cast<std::uint8_t>(sum);
    packet[2] = static_cast<std::uint8_t>(sum >> 8);
    packet[3] = static_cast<std::uint8_t>(sum >> 16);
}

void append_field_header(PacketBufferWriter& writer, std::uint32_t field_id, std::uint64_t value_length) {
    if (field_id > max_field_id) {
        throw std::invalid_argument("Bad FieldID");
    }
    if (value_length > max_value_length) {
        throw std::length_error("Payload is too big");
    }
    append_checked_header(writer, field_id, value_length);
}

void append_field_header(std::vector<std::uint8_t>& writer, std::uint32_t field_id,
                         std::uint64_t value_length) {
    if (field_id > max_field_id) {
        throw std::runtime_error("Field ID must fit in 3 bytes");
    }
    if (value_length > max_value_length) {
        throw std::runtime_error("Payload size must fit in 3 bytes");
    }
    append_checked_header(writer, field_id, value_length);
}

void append_uint_field(PacketBufferWriter& writer, std::uint32_t field_id, std::uint32_t value) {
    append_integer(writer, field_id, value);
}

void append_uint64_field(PacketBufferWriter& writer, std::uint32_t field_id, std::uint64_t value) {
    append_integer(writer, field_id, value);
}

void append_uint8_field(PacketBufferWriter& writer, std::uint32_t field_id, std::uint8_t value) {
    append_integer(writer, field_id, value);
}

void append_uint_field(std::vector<std::uint8_t>& writer, std::uint32_t field_id, std::uint32_t value) {
    append_integer(writer, field_id, value);
}

void append_uint64_field(std::vector<std::uint8_t>& writer, std::uint32_t field_id, std::uint64_t value) {
    append_integer(writer, field_id, value);
}

void append_uint8_field(std::vector<std::uint8_t>& writer, std::uint32_t field_id, std::uint8_t value) {
    append_integer(writer, field_id, value);
}

void append_bytes_field(PacketBufferWriter& writer, std::uint32_t field_id, const void* data,
                        std::uint64_t length) {
    if (field_id > max_field_id) {
        throw std::invalid_argument("Bad FieldID");
    }
    if (length > max_value_length) {
        throw std::length_error("Payload is too big");
    }
    append_whole_field(writer, field_id, data, length);
}

void append_string_field(PacketBufferWriter& writer, std::uint32_t field_id, std::string_view text) {
    append_bytes_field(writer, field_id, text.data(), text.size());
}

void append_encoded_fields(PacketBufferWriter& writer, BufferView fields) {
    auto* out = grow_counted(writer, fields.size);
    if (fields.size != 0) {
        std::memcpy(out, fields.data, static_cast<std::size_t>(fields.size));
    }
}

BufferView find_field(BufferView packet, std::uint32_t field_id) noexcept {
    BufferView found;
    walk_fields(packet, [&](std::uint32_t id, BufferView value) {
        if (id != field_id) {
            return false;
        }
        found = value;
        return true;
    });
    return found;
}

} // namespace libquorvel::proxy_protocol

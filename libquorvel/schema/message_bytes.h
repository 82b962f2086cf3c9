#pragma once

#include <google/protobuf/message_lite.h>

#include <cstdint>
#include <limits>

namespace libquorvel {

// Parses a message from a byte range whose length the parser's int may not hold.
inline bool parse_message_bytes(google::protobuf::MessageLite& message, const void* data,
                                std::uint32_t length) {
    if (length > static_cast<std::uint32_t>(std::numeric_limits<int>::max()) ||
        (data == nullptr && length != 0)) {
        return false;
    }
    return message.ParseFromArray(data, static_cast<int>(length));
}

} // namespace libquorvel

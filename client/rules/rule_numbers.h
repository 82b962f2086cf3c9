#pragma once

#include <QString>

#include <cstdint>

namespace quorvel {

// A bridge or route count: an unsigned decimal number of at most 255. Throws
// std::invalid_argument "Cannot convert to 8-bit unsigned" otherwise.
[[nodiscard]] std::uint8_t to_uint8(const QString& text);

} // namespace quorvel

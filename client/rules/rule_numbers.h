#pragma once

#include <QString>

#include <cstdint>

namespace quorvel {

// Numbers of rule texts: unsigned decimal, range-checked. Each throws std::invalid_argument with
// its own text for anything else.

// A bridge or route count, at most 255: "Cannot convert to 8-bit unsigned".
[[nodiscard]] std::uint8_t to_uint8(const QString& text);
// A port, at most 65535: "Cannot convert port to 16-bit unsigned".
[[nodiscard]] std::uint16_t to_port(const QString& text);
// A duration's amount, at most 4294967295: "Cannot convert to 32-bit unsigned".
[[nodiscard]] std::uint32_t to_uint32(const QString& text);

} // namespace quorvel

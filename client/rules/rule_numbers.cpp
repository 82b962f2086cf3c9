#include "client/rules/rule_numbers.h"

#include <limits>
#include <stdexcept>

namespace quorvel {

namespace {

template <class Unsigned>
Unsigned to_unsigned(const QString& text, const char* failure) {
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    if (!ok || value > std::numeric_limits<Unsigned>::max()) {
        throw std::invalid_argument(failure);
    }
    return static_cast<Unsigned>(value);
}

} // namespace

std::uint8_t to_uint8(const QString& text) {
    return to_unsigned<std::uint8_t>(text, "Cannot convert to 8-bit unsigned");
}

std::uint16_t to_port(const QString& text) {
    return to_unsigned<std::uint16_t>(text, "Cannot convert port to 16-bit unsigned");
}

std::uint32_t to_uint32(const QString& text) {
    return to_unsigned<std::uint32_t>(text, "Cannot convert to 32-bit unsigned");
}

} // namespace quorvel

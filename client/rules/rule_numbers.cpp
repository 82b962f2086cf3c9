#include "client/rules/rule_numbers.h"

#include <limits>
#include <stdexcept>

namespace quorvel {

std::uint8_t to_uint8(const QString& text) {
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    if (!ok || value > std::numeric_limits<std::uint8_t>::max()) {
        throw std::invalid_argument("Cannot convert to 8-bit unsigned");
    }
    return static_cast<std::uint8_t>(value);
}

} // namespace quorvel

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace libquorvel::test {

// Wire bytes written as numbers, as they appear in a hex dump.
inline std::string wire(std::initializer_list<int> bytes) {
    std::string out;
    for (const int b : bytes) {
        out.push_back(static_cast<char>(static_cast<std::uint8_t>(b)));
    }
    return out;
}

} // namespace libquorvel::test

#include "libquorvel/networkmap/host_address.h"

#include <cstring>
#include <stdexcept>

namespace libquorvel {

boost::asio::ip::address to_ip_address(const QUORVEL_HOST_ADDRESS& host) noexcept {
    if (host.version == 4) {
        std::uint32_t value = 0;
        std::memcpy(&value, host.address, sizeof value);
        return boost::asio::ip::address_v4(value);
    }
    boost::asio::ip::address_v6::bytes_type bytes;
    std::memcpy(bytes.data(), host.address, bytes.size());
    return boost::asio::ip::address_v6(bytes);
}

std::string host_address_text(const QUORVEL_HOST_ADDRESS& host) {
    switch (host.version) {
    case 0:
        return "0.0.0.0";
    case 4:
    case 6:
        return to_ip_address(host).to_string();
    default:
        throw std::runtime_error("Bad IP-address version");
    }
}

} // namespace libquorvel

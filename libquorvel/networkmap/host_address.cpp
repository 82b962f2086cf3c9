#include "libquorvel/networkmap/host_address.h"

#include <cstring>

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

} // namespace libquorvel

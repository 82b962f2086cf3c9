#include "libquorvel/bridgepool/network_interface.h"

namespace libquorvel {

std::string NetworkInterface::describe() const {
    if (has_ipv4() && has_ipv6()) {
        return ipv4_address().to_string() + " or " + ipv6_address().to_string();
    }
    if (has_ipv4()) {
        return ipv4_address().to_string();
    }
    if (has_ipv6()) {
        return ipv6_address().to_string();
    }
    return "default interface";
}

} // namespace libquorvel

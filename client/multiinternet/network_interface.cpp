#include "client/multiinternet/network_interface.h"

#include "libquorvel/bridgepool/network_interface.h"
#include "platform/flow_tuples.h"
#include "platform/network_interface_list.h"

namespace quorvel {

bool is_internet_candidate(const platform::ListedInterface& listed) noexcept {
    return (listed.flags & platform::interface_loopback) == 0 && !platform::is_tc_ifb_device(listed.name);
}

std::shared_ptr<libquorvel::NetworkInterface> NetworkInterface::toLibraryInterface() const {
    libquorvel::NetworkInterface record;
    for (const InterfaceAddress& entry : addresses) {
        if (!entry.reachable) {
            continue;
        }
        if (entry.address.is_v4()) {
            record.ipv4 = entry.address.to_v4().to_bytes();
        } else if (entry.address.is_v6()) {
            const auto v6 = entry.address.to_v6();
            record.ipv6 = v6.to_bytes();
            record.ipv6_scope_id = v6.scope_id();
        }
    }
    if (!record.has_ipv4() && !record.has_ipv6()) {
        return nullptr;
    }
    record.id = id;
    return std::make_shared<libquorvel::NetworkInterface>(record);
}

} // namespace quorvel

#include "moc_network_interface.cpp"

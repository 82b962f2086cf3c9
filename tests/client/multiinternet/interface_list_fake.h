#pragma once

#include "client/multiinternet/network_interface.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "tests/client/multiinternet/quiet_environment.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace multiinternet_test {

// The multi-internet interface list as a discovery fills it: the list holds each found interface
// and announces it once appended; dropping one releases the list's reference.
struct InterfaceListFake {
    quorvel::NetworkInterfacesModel list{quiet_environment(), nullptr};
    std::vector<std::shared_ptr<quorvel::NetworkInterface>> held;

    std::shared_ptr<quorvel::NetworkInterface> find(std::int32_t id, const QString& name, bool chosen) {
        auto iface = quorvel::make_shared_qobject<quorvel::NetworkInterface>();
        iface->id = libquorvel::NetworkInterfaceID(id);
        iface->index = id;
        iface->name = name;
        iface->setUseInMultiInternet(chosen);
        held.push_back(iface);
        emit list.interfaceFound(iface);
        return iface;
    }

    // Lets the list's reference go; the object goes with the event loop once nobody holds it.
    void drop(const std::shared_ptr<quorvel::NetworkInterface>& iface) {
        held.erase(std::remove(held.begin(), held.end(), iface), held.end());
    }
};

} // namespace multiinternet_test

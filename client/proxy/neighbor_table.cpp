#include "client/proxy/neighbor_table.h"

#include "client/app/log.h"

#include <QNetworkInterface>

#include <utility>

namespace quorvel {

NeighborTable::NeighborTable() : NeighborTable(&NeighborTable::system_interfaces) {
}

NeighborTable::NeighborTable(InterfaceList interfaces) : interfaces(std::move(interfaces)) {
}

QList<NeighborTable::Interface> NeighborTable::system_interfaces() {
    QList<Interface> list;
    for (const auto& system : QNetworkInterface::allInterfaces()) {
        Interface entry;
        entry.hardware_address = system.hardwareAddress();
        entry.loopback = system.flags().testFlag(QNetworkInterface::IsLoopBack);
        entry.name = system.name();
        for (const auto& address : system.addressEntries()) {
            entry.addresses.append(address.ip());
        }
        list.append(std::move(entry));
    }
    return list;
}

void NeighborTable::refresh(bool log) {
    local_addresses.clear();
    const bool logging = log && logging_enabled();
    for (const auto& interface : interfaces()) {
        MacAddress hardware_address;
        if (interface.loopback ||
            !parse_mac_address(interface.hardware_address.toStdString(), hardware_address)) {
            continue;
        }
        for (const auto& address : interface.addresses) {
            local_addresses.insert(address, hardware_address);
            if (logging) {
                log_debug(QStringLiteral("Cached address: %1 -> %2")
                              .arg(address.toString(), interface.hardware_address)
                              .toStdString());
            }
        }
    }
}

bool NeighborTable::find(const QHostAddress& address, MacAddress& hardware_address) const {
    const auto found = local_addresses.constFind(address);
    if (found == local_addresses.constEnd()) {
        return false;
    }
    hardware_address = *found;
    return true;
}

} // namespace quorvel

#pragma once

#include "client/pcboost/mac_address.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <functional>

namespace quorvel {

// The hardware address of each local IP address, for code that builds Ethernet frames by hand.
// Read from the system's interface list on refresh only. One thread at a time.
class NeighborTable {
public:
    // What the table reads of one network interface.
    struct Interface {
        // Six hexadecimal bytes separated by ":"; any other text (none, a tunnel's) gives no entries.
        QString hardware_address;
        // The loopback interface has no hardware address of its own (the system may show zeros).
        bool loopback = false;
        QList<QHostAddress> addresses;
        // The system's name of the interface.
        QString name;
    };
    using InterfaceList = std::function<QList<Interface>()>;

    // Over the system's interfaces.
    NeighborTable();
    explicit NeighborTable(InterfaceList interfaces);

    // Reads the interfaces anew; with `log`, each entry is logged at Debug level. An address on
    // several interfaces gets the hardware address of the last one listed.
    void refresh(bool log);
    // The hardware address of a local address as of the last refresh; false when it has none.
    [[nodiscard]] bool find(const QHostAddress& address, MacAddress& hardware_address) const;

    // The system's interfaces, as the table reads them.
    [[nodiscard]] static QList<Interface> system_interfaces();

private:
    InterfaceList interfaces;
    QHash<QHostAddress, MacAddress> local_addresses;
};

} // namespace quorvel

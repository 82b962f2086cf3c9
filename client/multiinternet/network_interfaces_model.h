#pragma once

#include "client/multiinternet/network_interface.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace quorvel {

// Multi-internet interface discovery. Stands in until its subsystem lands: it finds no interface,
// and a discovery starts only through the starter a caller put in.
class NetworkInterfacesModel : public QObject {
    Q_OBJECT

public:
    explicit NetworkInterfacesModel(QObject* parent = nullptr) : QObject(parent) {
        qRegisterMetaType<std::shared_ptr<NetworkInterface>>();
    }

    // Starts a discovery that ends with `finished`; false when none started.
    bool startDiscovery(bool /*with_ping*/ = false, bool /*notify*/ = false) {
        return discovery_starter ? discovery_starter() : false;
    }

    // Ends a running discovery.
    void stopDiscovery() {
        if (discovery_stopper) {
            discovery_stopper();
        }
    }

    // What startDiscovery runs; empty: no discovery exists in this build.
    std::function<bool()> discovery_starter;
    // What stopDiscovery runs; empty: there is nothing to stop.
    std::function<void()> discovery_stopper;

signals:
    // Once for each interface discovery appends to the list, after it is appended.
    void interfaceFound(const std::shared_ptr<quorvel::NetworkInterface>& iface);
    void finished();
};

} // namespace quorvel

#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace quorvel {

// Multi-internet interface discovery. Stands in until its subsystem lands: it finds no interface,
// and a discovery starts only through the starter a caller put in.
class NetworkInterfacesModel : public QObject {
    Q_OBJECT

public:
    explicit NetworkInterfacesModel(QObject* parent = nullptr) : QObject(parent) {}

    // Starts a discovery that ends with `finished`; false when none started.
    bool startDiscovery(bool /*with_ping*/ = false, bool /*notify*/ = false) {
        return discovery_starter ? discovery_starter() : false;
    }

    // What startDiscovery runs; empty: no discovery exists in this build.
    std::function<bool()> discovery_starter;

signals:
    void interfaceFound(int id, const QString& name);
    void finished();
};

} // namespace quorvel

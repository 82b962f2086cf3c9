#pragma once

#include <QObject>

namespace quorvel {

class NetworkInterfacesModel;

// The interfaces a game page offers. Stands in until its subsystem lands.
class GamePageNetworkInterfacesModel : public QObject {
    Q_OBJECT

public:
    GamePageNetworkInterfacesModel(NetworkInterfacesModel* interfaces, QObject* parent)
        : QObject(parent)
        , interfaces(interfaces) {}

private:
    NetworkInterfacesModel* interfaces;
};

} // namespace quorvel

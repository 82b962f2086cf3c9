#pragma once

#include <QObject>
#include <QString>

namespace quorvel {

// Multi-internet interface discovery. Stands in until its subsystem lands: it never finds one.
class NetworkInterfacesModel : public QObject {
    Q_OBJECT

public:
    explicit NetworkInterfacesModel(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void interfaceFound(int id, const QString& name);
    void finished();
};

} // namespace quorvel

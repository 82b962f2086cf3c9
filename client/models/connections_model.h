#pragma once

#include <QObject>

namespace quorvel {

// The open game connections, shown by the connections view. Stands in until its subsystem lands, so that the
// views load and can name it.
class ConnectionsModel : public QObject {
    Q_OBJECT

public:
    explicit ConnectionsModel(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel

#pragma once

#include <QObject>

namespace quorvel {

// The connections of one game, created by the views. Stands in until its subsystem lands, so that the views
// load and can name it.
class AppConnectionsModel : public QObject {
    Q_OBJECT

public:
    explicit AppConnectionsModel(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel

#pragma once

#include <QObject>

namespace quorvel {

// The details of one connection, created by the views. Stands in until its subsystem lands, so that the views
// load and can name it.
class ConnectionDetails : public QObject {
    Q_OBJECT

public:
    explicit ConnectionDetails(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel

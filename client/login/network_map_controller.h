#pragma once

#include <QObject>

namespace quorvel {

// What the views show of the network map and its progress. Stands in until its subsystem lands, so that the
// views load and can name it.
class NetworkMapController : public QObject {
    Q_OBJECT

public:
    explicit NetworkMapController(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel

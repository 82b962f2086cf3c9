#pragma once

#include <QObject>

namespace quorvel {

// The route trace; the views use its enumerations. Stands in until its subsystem lands, so that the views
// load and can name it.
class Mtr : public QObject {
    Q_OBJECT

public:
    explicit Mtr(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel

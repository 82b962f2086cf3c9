#pragma once

#include <QObject>

namespace quorvel {

// The speed test; the views use its enumerations. Stands in until its subsystem lands, so that the views load
// and can name it.
class Speedtest : public QObject {
    Q_OBJECT

public:
    explicit Speedtest(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel

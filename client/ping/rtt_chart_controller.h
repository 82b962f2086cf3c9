#pragma once

#include <QObject>

namespace quorvel {

// The data behind one latency chart, created by the views. Stands in until its subsystem lands, so that the
// views load and can name it.
class RttChartController : public QObject {
    Q_OBJECT

public:
    explicit RttChartController(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel

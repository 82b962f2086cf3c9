#pragma once

#include <QObject>

namespace quorvel {

// The traffic shaper's per-process limits; the views use its enumerations. Stands in until its subsystem
// lands, so that the views load and can name it.
class TrafficShaperModel : public QObject {
    Q_OBJECT

public:
    explicit TrafficShaperModel(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel

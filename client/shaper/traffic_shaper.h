#pragma once

#include <QObject>

namespace quorvel {

// The bandwidth shaper. Stands in until its subsystem lands: it only keeps its switch.
class TrafficShaper : public QObject {
    Q_OBJECT

public:
    explicit TrafficShaper(QObject* parent = nullptr) : QObject(parent) {}

    [[nodiscard]] bool isEnabled() const noexcept { return enabled; }
    void setEnabled(bool on) noexcept { enabled = on; }
    void enableTemporarily() noexcept {}

private:
    bool enabled = false;
};

} // namespace quorvel

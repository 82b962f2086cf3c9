#pragma once

#include <QObject>

#include <atomic>

namespace quorvel {

// The bandwidth shaper. Stands in until its subsystem lands: it only keeps its switches.
class TrafficShaper : public QObject {
    Q_OBJECT

public:
    explicit TrafficShaper(QObject* parent = nullptr) : QObject(parent) {}

    // Both switches are read on the routing library's I/O thread as well.
    [[nodiscard]] bool isEnabled() const noexcept { return enabled.load(); }
    void setEnabled(bool on) noexcept { enabled.store(on); }
    // Shape only while a proxied connection is slow.
    [[nodiscard]] bool onlyOnSlow() const noexcept { return only_on_slow.load(); }
    void setOnlyOnSlow(bool on) noexcept { only_on_slow.store(on); }
    void enableTemporarily() noexcept {}

private:
    std::atomic<bool> enabled{false};
    std::atomic<bool> only_on_slow{false};
};

} // namespace quorvel

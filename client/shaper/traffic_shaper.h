#pragma once

#include "client/shaper/shaping_class.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>

namespace quorvel {

class App;

// The bandwidth shaper. Stands in until its subsystem lands: it keeps its switches, and its
// flow control over the flow-filter driver binds nothing and shapes nothing.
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

    // Flow control, called from the flow-filter driver's threads. Protocol 1 is TCP, 0 UDP.
    virtual bool initFlowControl() { return true; }
    virtual void resetFlowControl() {}
    virtual std::shared_ptr<ShapingClass> bindEndpoint(std::uint64_t /*endpoint_id*/, int /*protocol*/,
                                                       std::uint32_t /*process_id*/) {
        return nullptr;
    }
    virtual bool shapeConnection(std::uint64_t /*endpoint_id*/, int /*protocol*/,
                                 const std::shared_ptr<ShapingClass>& /*shaping_class*/, bool /*shape*/,
                                 bool /*proxified*/, App* /*app*/) {
        return false;
    }
    virtual void ignoreFlow(std::uint64_t /*endpoint_id*/, int /*protocol*/) {}
    virtual void unbindEndpoint(std::uint64_t /*endpoint_id*/, int /*protocol*/) {}
    [[nodiscard]] virtual bool isShapingActive() const { return false; }
    virtual void updateAppClasses(App* /*app*/) {}

private:
    std::atomic<bool> enabled{false};
    std::atomic<bool> only_on_slow{false};
};

} // namespace quorvel

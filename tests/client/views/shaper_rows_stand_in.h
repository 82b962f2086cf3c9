#pragma once

#include "client/shaper/traffic_shaper_controller.h"
#include "tests/client/shaper/model_rig.h"

#include <QObject>
#include <QString>

#include <memory>

namespace quorvel::testing {

// The real traffic shaper controller and rule model over a real engine whose flow control is in
// memory, on a process table of the test's own: the view test adds processes, opens their flows,
// passes bytes and runs the model's refresh, then reads the rule the engine holds.
class ShaperRowsStandIn : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* controller READ controller CONSTANT)

public:
    explicit ShaperRowsStandIn(QObject* parent = nullptr);
    ~ShaperRowsStandIn() override;

    [[nodiscard]] QObject* controller() const noexcept { return front.get(); }

    Q_INVOKABLE void addProcess(int pid, const QString& executable);
    Q_INVOKABLE void openFlow(int endpoint, int pid);
    // Bytes that pass the flow in one second.
    Q_INVOKABLE void traffic(int endpoint, double inBytes, double outBytes);
    Q_INVOKABLE void refresh();
    // The policy of the engine's rule for the application; -1 without a rule.
    Q_INVOKABLE int policyOf(const QString& classid) const;

private:
    shaper_test::ModelRig rig;
    std::unique_ptr<TrafficShaperController> front;
};

} // namespace quorvel::testing

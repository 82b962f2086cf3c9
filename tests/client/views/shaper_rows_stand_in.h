#pragma once

#include "client/shaper/traffic_shaper_controller.h"
#include "tests/client/shaper/model_rig.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace quorvel::testing {

// The real traffic shaper controller and rule model over a real engine whose flow control is in
// memory, on a process table of the test's own: the view test adds processes, opens their flows,
// passes bytes and runs the model's refresh, then reads the rule the engine holds or what the
// engine let through.
class ShaperRowsStandIn : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* controller READ controller CONSTANT)

public:
    explicit ShaperRowsStandIn(QObject* parent = nullptr);
    ~ShaperRowsStandIn() override;

    [[nodiscard]] QObject* controller() const noexcept { return front.get(); }

    Q_INVOKABLE void addProcess(int pid, const QString& executable);
    Q_INVOKABLE void openFlow(int endpoint, int pid);
    // A TCP flow of the process under its class's rule.
    Q_INVOKABLE void openShapedFlow(int endpoint, int pid);
    // Bytes that pass the flow in one second.
    Q_INVOKABLE void traffic(int endpoint, double inBytes, double outBytes);
    Q_INVOKABLE void refresh();
    // Inbound bytes that pass the flow in one second of 10 ms ticks, each offering a hundredth.
    Q_INVOKABLE double inboundRate(int endpoint, double offeredPerSecond);
    // An existing program file of that name: its local path.
    Q_INVOKABLE QString programFile(const QString& name);
    // The policy of the engine's rule for the application; -1 without a rule.
    Q_INVOKABLE int policyOf(const QString& classid) const;

private:
    shaper_test::ModelRig rig;
    QTemporaryDir programs;
    std::unique_ptr<TrafficShaperController> front;
};

} // namespace quorvel::testing

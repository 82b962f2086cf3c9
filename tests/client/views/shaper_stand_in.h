#pragma once

#include "client/shaper/traffic_shaper.h"
#include "client/shaper/traffic_shaper_controller.h"
#include "platform/fakes/sim_flow_driver.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace speedtest_test {
struct Service;
}

namespace quorvel::testing {

// The real traffic shaper controller over a real engine whose flow control is the simulated
// flow-filter driver's, for the view tests that switch the shaper from the page and measure the
// line: its speed test runs against the local speed-test stand-in, started at the first test.
class ShaperStandIn : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* controller READ controller CONSTANT)

public:
    explicit ShaperStandIn(QObject* parent = nullptr);
    ~ShaperStandIn() override;

    [[nodiscard]] QObject* controller() const noexcept { return front.get(); }
    Q_INVOKABLE [[nodiscard]] bool engineEnabled() const { return engine->isEnabled(); }
    // The last speed test's result with its samples, for a failure to show what was measured.
    Q_INVOKABLE [[nodiscard]] QString lastMeasurement() const { return measured; }
    // The same result as the speed test reports it; empty before one has finished.
    Q_INVOKABLE [[nodiscard]] QVariantMap lastResult() const { return result; }

private:
    Speedtest* makeSpeedtest(QObject* parent);
    static QString summary(const QJsonObject& result);

    platform::SimFlowDriver driver;
    std::unique_ptr<speedtest_test::Service> speedService;
    QString measured = QStringLiteral("no speed test has finished");
    QVariantMap result;
    std::shared_ptr<TrafficShaper> engine;
    std::unique_ptr<TrafficShaperController> front;
};

} // namespace quorvel::testing

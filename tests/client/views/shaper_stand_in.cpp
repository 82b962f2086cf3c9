#include "shaper_stand_in.h"

#include "tests/client/diagnostics/speedtest_support.h"
#include "tests/client/services/https_double.h"

#include <QJsonArray>
#include <QJsonObject>

namespace quorvel::testing {

ShaperStandIn::ShaperStandIn(QObject* parent) : QObject(parent) {
    TrafficShaperEnvironment environment;
    environment.divert_driver = [] { return std::optional<DivertDriver>(DivertDriver::flow_filter); };
    environment.drweb_present = [] { return false; };
    engine = std::make_shared<TrafficShaper>(std::move(environment));
    if (!engine->initFlowControl(driver.flow_control())) {
        qFatal("The simulated flow-filter driver gave no flow control");
    }
    TrafficShaperHost host;
    host.engine = [shaper = engine] { return shaper; };
    host.divertDriver = [] { return std::optional<DivertDriver>(DivertDriver::flow_filter); };
    host.makeSpeedtest = [this](QObject* owner) { return makeSpeedtest(owner); };
    front = std::make_unique<TrafficShaperController>(std::move(host));
}

ShaperStandIn::~ShaperStandIn() {
    front.reset();
    engine->resetFlowControl();
}

// Each direction's speed and samples in whole Mbit/s: a failure message is cut after 1,000
// characters, and the upload's samples come last in the result.
QString ShaperStandIn::summary(const QJsonObject& result) {
    QString text;
    for (const char* direction : {"upload", "download"}) {
        const QString name = QString::fromLatin1(direction);
        text += QStringLiteral("%1 %2 Mbit/s, %3 MB, samples")
                    .arg(name)
                    .arg(result.value(name + QStringLiteral("Speed")).toDouble(), 0, 'f', 1)
                    .arg(result.value(name + QStringLiteral("Volume")).toDouble(), 0, 'f', 1);
        for (const auto sample : result.value(name + QStringLiteral("Samples")).toArray()) {
            text += QLatin1Char(' ') + QString::number(qRound(sample.toDouble()));
        }
        text += QStringLiteral("; ");
    }
    return text;
}

Speedtest* ShaperStandIn::makeSpeedtest(QObject* parent) {
    if (!speedService) {
        client_test::HttpsDouble::trustTestCa();
        // Downloads on a line of 40 Mbit/s: their bytes come evenly, as on a real line, and the
        // test leaves the cores to the other tests (unpaced, loopback moved some 70 MB a phase in
        // bursts). Uploads stay unpaced: the network layer takes an upload's bytes into its own
        // buffers far ahead of a paced reader, so on a paced line they count in rare bursts.
        ::testing_support::SpeedtestService::Options line;
        line.download_mbps = 40;
        speedService = std::make_unique<speedtest_test::Service>(std::move(line));
    }
    auto* test = new Speedtest(true, true, false, parent);
    test->setEndpoints(speedService->endpoints());
    // The phases shortened, but long enough for a loaded machine to move bytes in most of their
    // samples: a phase's clock starts before its streams have connected, and its speed is a
    // trimmed mean that drops the fastest samples, so a phase that spent most of its time
    // connecting measures nothing. A quarter of their length did so on two loaded cores.
    test->setPhaseScale(0.5);
    connect(test, &DiagnosticTest::errorOccurred, this,
            [this](const QString& error) { measured = QStringLiteral("the speed test failed: ") + error; });
    connect(test, &DiagnosticTest::finished, this, [this](DiagnosticTest::Result* finished) {
        if (finished == nullptr) {
            result.clear();
            measured = QStringLiteral("the speed test finished without a result");
            return;
        }
        const QJsonObject json = finished->toJson();
        result = json.toVariantMap();
        measured = summary(json);
    });
    return test;
}

} // namespace quorvel::testing

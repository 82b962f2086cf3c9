#include "shaper_stand_in.h"

#include "tests/client/diagnostics/speedtest_support.h"
#include "tests/client/services/https_double.h"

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
    host.makeSpeedtest = [this](QObject* parent) { return makeSpeedtest(parent); };
    front = std::make_unique<TrafficShaperController>(std::move(host));
}

ShaperStandIn::~ShaperStandIn() {
    front.reset();
    engine->resetFlowControl();
}

Speedtest* ShaperStandIn::makeSpeedtest(QObject* parent) {
    if (!speedService) {
        client_test::HttpsDouble::trustTestCa();
        speedService = std::make_unique<speedtest_test::Service>(
            std::vector<::testing_support::SpeedtestService::TestServer>{{}});
    }
    auto* test = new Speedtest(true, true, false, parent);
    test->setEndpoints(speedService->endpoints());
    // The phases shortened, the stand-in's line being loopback, but long enough for a loaded
    // machine to move bytes in most of their samples: the speeds are trimmed means that drop the
    // fastest samples, and a phase of a few bursts among empty samples measures nothing.
    test->setPhaseScale(0.25);
    return test;
}

} // namespace quorvel::testing

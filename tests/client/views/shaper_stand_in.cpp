#include "shaper_stand_in.h"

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
    front = std::make_unique<TrafficShaperController>(std::move(host));
}

ShaperStandIn::~ShaperStandIn() {
    front.reset();
    engine->resetFlowControl();
}

} // namespace quorvel::testing

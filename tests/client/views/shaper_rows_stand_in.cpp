#include "shaper_rows_stand_in.h"

#include "client/shaper/traffic_shaper_model.h"

namespace quorvel::testing {

ShaperRowsStandIn::ShaperRowsStandIn(QObject* parent) : QObject(parent) {
    rig.rig.store_enabled(0);
    // Limits set once: without, the controller keeps the engine off until they are.
    rig.rig.store->traffic_shaper.limits_tstamp.set(QVariant::fromValue(1'700'000'000ULL));
    rig.load();
    front = std::make_unique<TrafficShaperController>(rig.host());
}

ShaperRowsStandIn::~ShaperRowsStandIn() {
    front.reset();
    rig.engine->resetFlowControl();
}

void ShaperRowsStandIn::addProcess(int pid, const QString& executable) {
    rig.tree.add(static_cast<std::uint32_t>(pid), 1, executable.toStdString());
}

void ShaperRowsStandIn::openFlow(int endpoint, int pid) {
    rig.openFlow(static_cast<std::uint64_t>(endpoint), static_cast<std::uint32_t>(pid));
}

void ShaperRowsStandIn::traffic(int endpoint, double inBytes, double outBytes) {
    rig.traffic(static_cast<std::uint64_t>(endpoint), static_cast<std::uint64_t>(inBytes),
                static_cast<std::uint64_t>(outBytes));
}

void ShaperRowsStandIn::refresh() {
    front->ruleModel()->refresh();
}

int ShaperRowsStandIn::policyOf(const QString& classid) const {
    const auto entry = rig.engine->findRule(classid);
    return entry ? static_cast<int>(entry->rule.policy) : -1;
}

} // namespace quorvel::testing

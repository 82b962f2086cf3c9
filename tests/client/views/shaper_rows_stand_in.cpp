/*
 * Lets a view test drive the shaper's controller from QML and measure what its rules do to
 * traffic. The controller is built on the rig's host, while flows, rates and rule lookups go
 * straight to the rig and its engine. QML hands over ints and doubles, which the calls cast to the
 * unsigned types used there.
 */
#include "shaper_rows_stand_in.h"

#include "client/shaper/traffic_shaper_model.h"

#include <QDir>
#include <QFile>

namespace quorvel::testing {

ShaperRowsStandIn::ShaperRowsStandIn(QObject* parent) : QObject(parent) {
    rig.rig.store_enabled(0);
    // Limits set once: without, the controller keeps the engine off until they are.
    rig.rig.store->traffic_shaper.limits_tstamp.set(QVariant::fromValue(1'700'000'000ULL));
    rig.load();
    front = std::make_unique<TrafficShaperController>(rig.host());
}

ShaperRowsStandIn::~ShaperRowsStandIn() {
    // Members are destroyed only after this body, so without the explicit reset the controller
    // would still be alive while the engine gives up its flow control.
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

void ShaperRowsStandIn::openShapedFlow(int endpoint, int pid) {
    const auto id = static_cast<std::uint64_t>(endpoint);
    const auto shaping_class =
        rig.engine->bindEndpoint(id, shaper_test::tcp, static_cast<std::uint32_t>(pid));
    rig.engine->shapeConnection(id, shaper_test::tcp, shaping_class, true, false, nullptr);
}

double ShaperRowsStandIn::inboundRate(int endpoint, double offeredPerSecond) {
    // The cast drops the fraction: 1050 a second offers 10 bytes a tick, 1000 in all, and less
    // than 100 a second offers nothing.
    const platform::SimFlowControl::Offer offer{static_cast<std::uint64_t>(endpoint), true,
                                                static_cast<std::uint64_t>(offeredPerSecond / 100), 0};
    std::uint64_t passed = 0;
    for (int tick = 0; tick < 100; ++tick) {
        passed += rig.rig.control.tick(std::chrono::milliseconds(10), {&offer, 1})[0].in_bytes;
    }
    // A hundred ticks of 10 ms make one second, so the sum already is a rate per second.
    return static_cast<double>(passed);
}

QString ShaperRowsStandIn::programFile(const QString& name) {
    const QString path = QDir(programs.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

void ShaperRowsStandIn::refresh() {
    front->ruleModel()->refresh();
}

int ShaperRowsStandIn::policyOf(const QString& classid) const {
    const auto entry = rig.engine->findRule(classid);
    return entry ? static_cast<int>(entry->rule.policy) : -1;
}

} // namespace quorvel::testing

// The programs the shaper never limits: which flows they cover, and moving the live flows when
// the list changes.
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/shaper/shaper_exceptions.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/settings_catalogue.h"

#include <utility>

namespace quorvel {

bool TrafficShaper::isExcepted(const FlowKey& flow, const ShapingClass& shaping_class,
                               const QSet<QString>& paths) const {
    if (paths.isEmpty()) {
        return false;
    }
    if (paths.contains(shaping_class.classid)) {
        return true;
    }
    const auto image = flowImages.constFind(flow);
    return image != flowImages.cend() && paths.contains(*image);
}

bool TrafficShaper::blocksFlow(std::uint64_t endpoint_id, int protocol,
                               const ShapingClass& shaping_class) const {
    if (!enabled.load() || shaping_class.policy() != ShapingPolicy::Block) {
        return false;
    }
    const std::lock_guard lock(classesMutex);
    return !isExcepted(FlowKey{endpoint_id, protocol == protocol_tcp}, shaping_class);
}

QStringList TrafficShaper::exceptions() const {
    const std::lock_guard lock(classesMutex);
    QStringList paths(exceptionPaths.cbegin(), exceptionPaths.cend());
    paths.sort();
    return paths;
}

void TrafficShaper::setExceptions(const QStringList& paths) {
    if (replaceExceptions(paths)) {
        blockingMayHaveChanged();
    }
}

bool TrafficShaper::replaceExceptions(const QStringList& paths) {
    QSet<QString> wanted(paths.cbegin(), paths.cend());
    wanted.remove(QString());
    const std::lock_guard lock(classesMutex);
    if (wanted == exceptionPaths) {
        return false;
    }
    const QSet<QString> previous = std::exchange(exceptionPaths, std::move(wanted));
    const bool narrowed = !QSet<QString>(previous).subtract(exceptionPaths).isEmpty();
    log_info_fmt(log_format("[TrafficShaper] %1% programs excepted from shaping") % exceptionPaths.size());
    // While the shaper is off, or no driver controls flows, no flow is attached; switching on
    // attaches each as it is then.
    if (!enabled.load() || globalHandle.load() == 0) {
        return narrowed;
    }
    const bool active = isShapingActive();
    for (const auto& shaping_class : std::as_const(classes)) {
        for (const auto& flow : shaping_class->flows) {
            if (unshapedFlows.contains(flow)) {
                continue;
            }
            const bool excepted = isExcepted(flow, *shaping_class);
            if (excepted == isExcepted(flow, *shaping_class, previous)) {
                continue;
            }
            log_debug_fmt(log_format("[TrafficShaper] Endpoint %1% of %2% excepted: %3%") % flow.endpointId %
                          shaping_class->classid.toStdString() % (excepted ? 1 : 0));
            attachFlow(flow.endpointId, flow.isTcp, *shaping_class, excepted, active);
        }
    }
    return narrowed;
}

void TrafficShaper::loadExceptions() {
    if (environment.settings == nullptr) {
        return;
    }
    // A malformed list means none here; the controller reports it and writes a sound one.
    if (const auto stored = parse_shaper_exceptions(environment.settings->exceptions_json.get().toString())) {
        const auto paths = shaper_exception_paths(*stored);
        exceptionPaths = QSet<QString>(paths.cbegin(), paths.cend());
    }
}

} // namespace quorvel

// Binding the driver's flows to the shaping classes of their applications.
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/app.h"
#include "client/shaper/traffic_shaper.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr std::chrono::seconds pid_label_life{10};
constexpr std::chrono::seconds pid_purge_interval{60};

const char* protocol_name(bool is_tcp) {
    return is_tcp ? "TCP" : "UDP";
}

} // namespace

QString TrafficShaper::classidForPid(std::uint32_t pid, std::int32_t& owner_pid, QString* image) {
    const auto now = std::chrono::steady_clock::now();
    {
        const std::lock_guard lock(pidLabelsMutex);
        if (now - lastPidPurge >= pid_purge_interval) {
            pidLabels.removeIf([now](const auto& entry) { return entry.value().expiry <= now; });
            lastPidPurge = now;
        }
        if (const auto found = pidLabels.find(pid); found != pidLabels.end() && found->expiry > now) {
            found->expiry = now + pid_label_life;
            owner_pid = found->ownerPid;
            if (image != nullptr) {
                *image = found->image;
            }
            return found->classid;
        }
    }
    // The process data is read without any lock.
    const QString classid = computeClassid(pid, owner_pid, processSnapshot());
    const QString own_image =
        pid == 0 ? QString() : QString::fromStdString(processTable->executable_path(pid));
    if (image != nullptr) {
        *image = own_image;
    }
    const std::lock_guard lock(pidLabelsMutex);
    pidLabels.insert(pid, PidLabel{classid, owner_pid, own_image, now + pid_label_life});
    return classid;
}

std::shared_ptr<ShapingClass> TrafficShaper::bindEndpoint(std::uint64_t endpoint_id, int protocol,
                                                          std::uint32_t process_id) {
    std::int32_t owner = 0;
    QString image;
    const QString classid = classidForPid(process_id, owner, &image);
    const FlowKey key{endpoint_id, protocol == protocol_tcp};
    const std::lock_guard lock(classesMutex);
    if (const auto bound = endpoints.constFind(key); bound != endpoints.cend()) {
        log_error_fmt(
            log_format("[TrafficShaper] %1% Endpoint %2% (PID=%3%) already bound - prev=%4% - now=%5%") %
            protocol_name(key.isTcp) % endpoint_id % process_id % bound->toStdString() %
            classid.toStdString());
        return nullptr;
    }
    endpoints.insert(key, classid);
    if (!image.isEmpty() && image != classid) {
        flowImages.insert(key, image);
    }
    auto& shaping_class = classes[classid];
    const bool created = !shaping_class;
    if (created) {
        shaping_class = std::make_shared<ShapingClass>(classid, owner);
    }
    shaping_class->flows.push_back(key);
    if (created) {
        log_debug_fmt(log_format("[TrafficShaper] New class: %1%") % classid.toStdString());
        if (const auto rule = rules.constFind(classid); rule != rules.cend()) {
            shaping_class->rule.store(rule->rule);
        }
    }
    return shaping_class;
}

bool TrafficShaper::shapeConnection(std::uint64_t endpoint_id, int protocol,
                                    const std::shared_ptr<ShapingClass>& shaping_class, bool shape,
                                    bool proxied, App* app) {
    if (flowControl.load() == nullptr || !shaping_class) {
        return false;
    }
    const FlowKey key{endpoint_id, protocol == protocol_tcp};
    bool use_monitor = !shape || proxied;
    {
        const std::lock_guard lock(classesMutex);
        const bool excepted = isExcepted(key, *shaping_class);
        if (const auto unshaped = unshapedFlows.find(key); unshaped != unshapedFlows.end()) {
            if (!*unshaped && proxied) {
                *unshaped = true;
                shaping_class->proxiedFlows.fetch_add(1);
            }
            use_monitor = true;
        } else if (use_monitor) {
            unshapedFlows.insert(key, proxied);
            if (proxied) {
                shaping_class->proxiedFlows.fetch_add(1);
            }
        }
        // Not kept off the rule for good: removing the exception limits the flow again.
        use_monitor = use_monitor || excepted;
    }
    if (proxied) {
        shaping_class->app.store(app);
        const std::lock_guard lock(classesMutex);
        updateOptimized(*shaping_class);
    }
    if (!enabled.load()) {
        return true;
    }
    return attachFlow(endpoint_id, key.isTcp, *shaping_class, use_monitor, isShapingActive());
}

bool TrafficShaper::ignoreFlow(std::uint64_t endpoint_id, int protocol) {
    // Without flow control no flow is attached, and the next driver's ids start over.
    if (flowControl.load() == nullptr) {
        return true;
    }
    const FlowKey key{endpoint_id, protocol == protocol_tcp};
    {
        const std::lock_guard lock(classesMutex);
        if (unshapedFlows.contains(key)) {
            return true;
        }
        unshapedFlows.insert(key, false);
    }
    return checkNfStatus(attachTo(endpoint_id, key.isTcp, 0),
                         key.isTcp ? "set ignore TCP flow control" : "set ignore UDP flow control",
                         endpoint_id);
}

void TrafficShaper::unbindEndpoint(std::uint64_t endpoint_id, int protocol) {
    const FlowKey key{endpoint_id, protocol == protocol_tcp};
    const std::lock_guard lock(classesMutex);
    const auto bound = endpoints.find(key);
    if (bound == endpoints.end()) {
        return;
    }
    const QString classid = *bound;
    endpoints.erase(bound);
    flowImages.remove(key);
    const auto shaping_class = classes.value(classid);
    if (!shaping_class) {
        return;
    }
    std::erase(shaping_class->flows, key);
    if (const auto unshaped = unshapedFlows.find(key); unshaped != unshapedFlows.end()) {
        if (*unshaped) {
            shaping_class->proxiedFlows.fetch_sub(1);
            updateOptimized(*shaping_class);
        }
        unshapedFlows.remove(key);
    }
    if (shaping_class->flows.empty()) {
        log_debug_fmt(log_format("[TrafficShaper] Delete class: %1%") % classid.toStdString());
        deleteClassHandles(*shaping_class, true);
        classes.remove(classid);
    }
}

void TrafficShaper::updateOptimized(ShapingClass& shaping_class) {
    if (!enabled.load()) {
        return;
    }
    const App* app = shaping_class.app.load();
    const bool optimized = app != nullptr && app->is_enabled() && shaping_class.proxiedFlows.load() > 0;
    if (shaping_class.optimized.exchange(optimized) == optimized) {
        return;
    }
    log_debug_fmt(log_format("[TrafficShaper] Class %1% optimized: %2%") %
                  shaping_class.classid.toStdString() % (optimized ? 1 : 0));
    platform::FlowHandle handle = 0;
    {
        const std::lock_guard lock(shaping_class.handlesMutex);
        if (optimized ? !ensureMonitorHandle(shaping_class)
                      : !ensureRuleHandle(shaping_class, isShapingActive())) {
            return;
        }
        handle = optimized ? shaping_class.monitorHandle.load() : shaping_class.ruleHandle.load();
    }
    for (const auto& flow : shaping_class.flows) {
        if (unshapedFlows.contains(flow) || isExcepted(flow, shaping_class)) {
            continue;
        }
        log_debug_fmt(log_format("[TrafficShaper] Set handle for endpoint %1%: %2%") % flow.endpointId %
                      handle);
        checkNfStatus(attachTo(flow.endpointId, flow.isTcp, handle),
                      flow.isTcp ? "modify TCP flow control (optimized changed)"
                                 : "modify UDP flow control (optimized changed)",
                      flow.endpointId);
    }
}

void TrafficShaper::updateAppClasses(App* app) {
    if (!enabled.load()) {
        return;
    }
    const std::lock_guard lock(classesMutex);
    for (const auto& shaping_class : std::as_const(classes)) {
        if (shaping_class->app.load() == app) {
            updateOptimized(*shaping_class);
        }
    }
}

} // namespace quorvel

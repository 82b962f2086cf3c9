// The shaper's flow controls on the flow-filter driver: the shaping tree, the classes' handles,
// attaching flows and the uniform report of a failed call.
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/shaper/traffic_shaper.h"

namespace quorvel {

namespace {

using platform::FlowHandle;
using platform::FlowLimits;
using platform::FlowQueueParams;
using platform::FlowStatus;

// Stands in while no driver is attached: every call finds the driver not initialised.
class AbsentFlowControl final : public platform::FlowControl {
public:
    FlowStatus add(const FlowLimits&, FlowHandle&) override { return FlowStatus::not_initialized; }
    FlowStatus chain(FlowHandle, const FlowQueueParams&) override { return FlowStatus::not_initialized; }
    FlowStatus modify(FlowHandle, const FlowLimits&) override { return FlowStatus::not_initialized; }
    FlowStatus remove(FlowHandle) override { return FlowStatus::not_initialized; }
    FlowStatus attach_tcp(platform::EndpointId, FlowHandle) override { return FlowStatus::not_initialized; }
    FlowStatus attach_udp(platform::EndpointId, FlowHandle) override { return FlowStatus::not_initialized; }
    FlowStatus stats(FlowHandle, platform::FlowCounters&) override { return FlowStatus::not_initialized; }
};

platform::FlowControl& control_or_absent(platform::FlowControl* control) {
    static AbsentFlowControl absent;
    return control != nullptr ? *control : absent;
}

// The queue parameters of a tree node (`queue`) or of a rule's flow control under `parent`.
FlowQueueParams queue_params(FlowHandle parent, bool queue) {
    return {parent, queue ? 1U : 0U, 3, 300, 200, 0, 0};
}

std::uint64_t to_bytes_per_second(std::uint64_t kbps) {
    return kbps * 1000 / 8;
}

} // namespace

// The capture engine's table and line, so that both report the driver alike.
const char* TrafficShaper::nfStatusName(FlowStatus status) {
    return nf_status_text(status);
}

bool TrafficShaper::checkNfStatus(FlowStatus status, const char* operation, std::uint64_t number) {
    return check_nf_status(status, operation, number);
}

FlowLimits TrafficShaper::globalFlowData(bool active) const {
    if (!active) {
        return {};
    }
    return {to_bytes_per_second(downloadLimitKbps.load()), to_bytes_per_second(uploadLimitKbps.load())};
}

FlowLimits TrafficShaper::ruleFlowData(const ShapingRule& rule, bool active) {
    if (!active || rule.policy != ShapingPolicy::CustomLimit) {
        return {};
    }
    return {to_bytes_per_second(rule.dl_limit), to_bytes_per_second(rule.ul_limit)};
}

FlowHandle TrafficShaper::queueFor(ShapingPolicy policy) const {
    switch (policy) {
    case ShapingPolicy::SecondaryPrio:
    case ShapingPolicy::CustomLimit:
        return secondaryHandle.load();
    case ShapingPolicy::PrimaryPrio:
        return primaryHandle.load();
    case ShapingPolicy::Block:
        break;
    }
    return 0;
}

bool TrafficShaper::initFlowControl(platform::FlowControl* control) {
    if (auto* previous = flowControl.exchange(control); previous != nullptr && previous != control) {
        (void)previous->remove(0);
    }
    resetTree();
    if (control == nullptr) {
        log_error("[TrafficShaper] The capture driver offers no flow control");
        return false;
    }
    // Switched off, the devices stay as the user had them until the switch comes on.
    if (enabled.load() && !buildTree(*control)) {
        // The capture engine lets the driver go without a reset after this failure.
        flowControl.store(nullptr);
        return false;
    }
    setBackendNote({});
    return true;
}

bool TrafficShaper::buildTree(platform::FlowControl& control) {
    FlowHandle global = 0;
    FlowHandle primary = 0;
    FlowHandle secondary = 0;
    // The first step that failed, for the page: the log has each failure's own line.
    QString failed;
    const auto step = [&failed](FlowStatus status, const char* operation) {
        if (checkNfStatus(status, operation, 0)) {
            return true;
        }
        failed = QStringLiteral("%1 failed: %2")
                     .arg(QLatin1String(operation), QLatin1String(nfStatusName(status)));
        return false;
    };
    const bool built =
        step(control.add(globalFlowData(isShapingActive()), global), "init global flow control") &&
        step(control.add({}, primary), "init primary flow control") &&
        step(control.add({}, secondary), "init secondary flow control") &&
        step(control.chain(global, queue_params(0, true)), "configure global flow control") &&
        step(control.chain(primary, queue_params(global, true)), "configure primary flow control") &&
        step(control.chain(secondary, queue_params(primary, true)), "configure secondary flow control");
    if (!built) {
        (void)control.remove(0);
        setBackendNote(QT_TRANSLATE_NOOP("quorvel::TrafficShaper",
                                         "The traffic shaper could not set up traffic control on the network "
                                         "devices (%1). The log says more."),
                       failed);
        return false;
    }
    globalHandle.store(global);
    primaryHandle.store(primary);
    secondaryHandle.store(secondary);
    return true;
}

void TrafficShaper::removeTree() {
    if (globalHandle.exchange(0) == 0) {
        return;
    }
    primaryHandle.store(0);
    secondaryHandle.store(0);
    // The whole control at once: its devices' root and ingress qdiscs and the download device go
    // with the last class, which removing the classes one by one would leave standing.
    checkNfStatus(driverControl().remove(0), "delete flow control tree", 0);
}

void TrafficShaper::resetFlowControl() {
    resetTree();
    flowControl.store(nullptr);
}

void TrafficShaper::resetTree() {
    if (temporaryTimer) {
        temporaryTimer->cancel();
    }
    temporaryActive.store(false);
    (void)control_or_absent(flowControl.load()).remove(0);
    globalHandle.store(0);
    primaryHandle.store(0);
    secondaryHandle.store(0);
    const std::lock_guard lock(classesMutex);
    for (const auto& shaping_class : std::as_const(classes)) {
        // The driver has just deleted every flow control.
        const std::lock_guard handles(shaping_class->handlesMutex);
        shaping_class->retired = true;
        shaping_class->ruleHandle.store(0);
        shaping_class->monitorHandle.store(0);
    }
    classes.clear();
    endpoints.clear();
    flowImages.clear();
    // Endpoint ids start over with the next driver: a flow kept off its rule now would put a new
    // flow with a reused id on a monitor handle, and nothing would unbind it any more.
    unshapedFlows.clear();
}

platform::FlowControl& TrafficShaper::driverControl() const {
    return control_or_absent(flowControl.load());
}

FlowHandle TrafficShaper::addRuleFlowControl(const ShapingRule& rule, bool active) {
    auto& control = driverControl();
    FlowHandle handle = 0;
    if (!checkNfStatus(control.add(ruleFlowData(rule, active), handle), "add rule flow control", 0)) {
        return 0;
    }
    log_debug_fmt(log_format("[TrafficShaper] Create new handle: %1%") % handle);
    if (const auto queue = queueFor(rule.policy); queue != 0) {
        if (!checkNfStatus(control.chain(handle, queue_params(queue, false)), "configure rule flow control",
                           0)) {
            (void)control.remove(handle);
            return 0;
        }
    }
    return handle;
}

bool TrafficShaper::ensureMonitorHandle(ShapingClass& shaping_class) {
    if (shaping_class.monitorHandle.load() != 0) {
        return true;
    }
    if (shaping_class.retired) {
        return false;
    }
    FlowHandle handle = 0;
    if (!checkNfStatus(driverControl().add({}, handle), "add monitor flow control", 0)) {
        return false;
    }
    log_debug_fmt(log_format("[TrafficShaper] New monitor handle for %1%: %2%") %
                  shaping_class.classid.toStdString() % handle);
    shaping_class.monitorHandle.store(handle);
    return true;
}

bool TrafficShaper::ensureRuleHandle(ShapingClass& shaping_class, bool active) {
    if (shaping_class.ruleHandle.load() != 0) {
        return true;
    }
    if (shaping_class.retired) {
        return false;
    }
    const auto handle = addRuleFlowControl(shaping_class.rule.load(), active);
    if (handle == 0) {
        return false;
    }
    shaping_class.ruleHandle.store(handle);
    shaping_class.appliedActive.store(active);
    return true;
}

FlowStatus TrafficShaper::attachTo(std::uint64_t endpoint_id, bool is_tcp, FlowHandle handle) const {
    auto& control = driverControl();
    return is_tcp ? control.attach_tcp(endpoint_id, handle) : control.attach_udp(endpoint_id, handle);
}

bool TrafficShaper::attachFlow(std::uint64_t endpoint_id, bool is_tcp, ShapingClass& shaping_class,
                               bool use_monitor, bool active) {
    FlowHandle handle = 0;
    {
        // Two flows of a new class may arrive at once: one creates the handle, the other uses it.
        const std::lock_guard lock(shaping_class.handlesMutex);
        if (use_monitor || shaping_class.optimized.load()) {
            if (!ensureMonitorHandle(shaping_class)) {
                return false;
            }
            handle = shaping_class.monitorHandle.load();
        } else {
            if (!ensureRuleHandle(shaping_class, active)) {
                return false;
            }
            handle = shaping_class.ruleHandle.load();
        }
    }
    return checkNfStatus(attachTo(endpoint_id, is_tcp, handle),
                         is_tcp ? "set TCP flow control" : "set UDP flow control", endpoint_id);
}

void TrafficShaper::deleteClassHandles(ShapingClass& shaping_class, bool retire) {
    const std::lock_guard lock(shaping_class.handlesMutex);
    shaping_class.retired = shaping_class.retired || retire;
    if (const auto handle = shaping_class.ruleHandle.exchange(0); handle != 0) {
        checkNfStatus(driverControl().remove(handle), "delete flow control", 0);
    }
    if (const auto handle = shaping_class.monitorHandle.exchange(0); handle != 0) {
        checkNfStatus(driverControl().remove(handle), "delete monitor flow control", 0);
    }
}

std::optional<TrafficShaper::ClassStats>
TrafficShaper::classStats(const std::shared_ptr<ShapingClass>& shaping_class) const {
    ClassStats sums{0, 0};
    if (!shaping_class) {
        return sums;
    }
    auto& control = driverControl();
    for (const auto& [handle, operation] :
         {std::pair{shaping_class->ruleHandle.load(), "query flow control stats"},
          std::pair{shaping_class->monitorHandle.load(), "query monitor flow control stats"}}) {
        if (handle == 0) {
            continue;
        }
        platform::FlowCounters counters;
        if (!checkNfStatus(control.stats(handle, counters), operation, 0)) {
            return std::nullopt;
        }
        sums.first += counters.in_bytes;
        sums.second += counters.out_bytes;
    }
    return sums;
}

} // namespace quorvel

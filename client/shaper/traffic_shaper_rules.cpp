// The per-application rules: setting, applying to live classes, the global limits over them, and
// their JSON form in the settings.
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/shaper/shaper_settings.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/settings_catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace quorvel {

bool TrafficShaper::setRule(const QString& classid, const ShapingRule& rule, const QString& label) {
    log_debug_fmt(log_format("[TrafficShaper] Set shaping rule for %1%: %2%") % classid.toStdString() %
                  ruleText(rule));
    if (rule.dl_limit > downloadLimitKbps.load() || rule.ul_limit > uploadLimitKbps.load()) {
        log_error_fmt(log_format("[TrafficShaper] Bad rule %1% for %2%: rule rate exceeds global rate") %
                      ruleText(rule) % classid.toStdString());
        return false;
    }
    QHash<QString, RuleEntry> copy;
    {
        const std::lock_guard lock(classesMutex);
        if (rule.is_default()) {
            rules.remove(classid);
        } else {
            rules.insert(classid, RuleEntry{rule, label});
        }
        copy = rules;
        if (const auto live = classes.value(classid)) {
            applyRule(*live, rule, isShapingActive());
        }
    }
    saveRules(copy);
    if (rule.policy == ShapingPolicy::Block) {
        blockingMayHaveChanged();
    }
    return true;
}

bool TrafficShaper::applyRule(ShapingClass& shaping_class, const ShapingRule& rule, bool active) {
    const ShapingRule old = shaping_class.rule.load();
    const bool old_active = shaping_class.appliedActive.load();
    if (old == rule && old_active == active) {
        return true;
    }
    log_debug_fmt(log_format("[TrafficShaper] Possibly change rule for %1%") %
                  shaping_class.classid.toStdString());
    const std::lock_guard handles(shaping_class.handlesMutex);
    const auto old_handle = shaping_class.ruleHandle.load();
    if (old_handle == 0 || (old.policy != rule.policy && queueFor(old.policy) != queueFor(rule.policy))) {
        if (shaping_class.retired) {
            return false;
        }
        log_debug_fmt(log_format("[TrafficShaper] Create new handle for %1%") %
                      shaping_class.classid.toStdString());
        const auto handle = addRuleFlowControl(rule, active);
        if (handle == 0) {
            return false;
        }
        shaping_class.ruleHandle.store(handle);
        // An optimized class keeps its flows on its monitor handle.
        if (!shaping_class.optimized.load()) {
            for (auto it = endpoints.cbegin(); it != endpoints.cend(); ++it) {
                if (it.value() == shaping_class.classid && !unshapedFlows.contains(it.key()) &&
                    !isExcepted(it.key(), shaping_class)) {
                    checkNfStatus(attachTo(it.key().endpointId, it.key().isTcp, handle),
                                  it.key().isTcp ? "modify TCP flow control" : "modify UDP flow control",
                                  it.key().endpointId);
                }
            }
        }
        if (old_handle != 0) {
            (void)driverControl().remove(old_handle);
        }
    } else if (const auto limits = ruleFlowData(rule, active); limits != ruleFlowData(old, old_active)) {
        log_debug_fmt(log_format("[TrafficShaper] Change limits for %1%") %
                      shaping_class.classid.toStdString());
        if (!checkNfStatus(driverControl().modify(old_handle, limits), "update rule flow control limit", 0)) {
            return false;
        }
    }
    shaping_class.rule.store(rule);
    shaping_class.appliedActive.store(active);
    return true;
}

void TrafficShaper::updateLimits() {
    log_debug("[TrafficShaper] Update limits");
    const bool active = isShapingActive();
    if (const auto global = globalHandle.load(); global != 0) {
        checkNfStatus(driverControl().modify(global, globalFlowData(active)), "update flow control", 0);
    }
    std::vector<std::pair<QString, ShapingRule>> reduced;
    std::optional<QHash<QString, RuleEntry>> copy;
    {
        const std::lock_guard lock(classesMutex);
        const auto download = downloadLimitKbps.load();
        const auto upload = uploadLimitKbps.load();
        for (const auto& shaping_class : std::as_const(classes)) {
            auto rule = shaping_class->rule.load();
            bool cut = false;
            if (download < rule.dl_limit) {
                rule.dl_limit = download;
                cut = true;
            }
            if (upload < rule.ul_limit) {
                rule.ul_limit = upload;
                cut = true;
            }
            applyRule(*shaping_class, rule, active);
            if (cut) {
                reduced.emplace_back(shaping_class->classid, rule);
            }
        }
        if (!reduced.empty()) {
            copy = rules;
        }
    }
    for (const auto& [classid, rule] : reduced) {
        log_debug_fmt(log_format("[TrafficShaper] Rate of class %1% reduced: %2%") % classid.toStdString() %
                      ruleText(rule));
        emit class_rate_reduced(classid, rule);
    }
    if (copy) {
        // The stored rules stay uncut; the next start cuts them as it loads them.
        saveRules(*copy);
    }
}

void TrafficShaper::clearRules() {
    log_debug("[TrafficShaper] Clear shaping rules");
    {
        const std::lock_guard lock(classesMutex);
        rules.clear();
        const bool active = isShapingActive();
        for (const auto& shaping_class : std::as_const(classes)) {
            applyRule(*shaping_class, ShapingRule{}, active);
        }
    }
    if (environment.settings != nullptr) {
        store_setting(environment.settings->rules, QString());
    }
}

std::shared_ptr<ShapingClass> TrafficShaper::findClass(const QString& classid) const {
    const std::lock_guard lock(classesMutex);
    return classes.value(classid);
}

std::optional<RuleEntry> TrafficShaper::findRule(const QString& classid) const {
    const std::lock_guard lock(classesMutex);
    if (const auto found = rules.constFind(classid); found != rules.cend()) {
        return *found;
    }
    return std::nullopt;
}

QHash<QString, RuleEntry> TrafficShaper::rulesSnapshot() const {
    const std::lock_guard lock(classesMutex);
    return rules;
}

void TrafficShaper::saveRules(const QHash<QString, RuleEntry>& copy) {
    if (environment.settings == nullptr) {
        return;
    }
    QJsonArray array;
    for (auto it = copy.cbegin(); it != copy.cend(); ++it) {
        array.append(QJsonObject{
            {QStringLiteral("id"), it.key()},
            {QStringLiteral("policy"), policyName(it->rule.policy)},
            {QStringLiteral("label"), it->label},
            {QStringLiteral("dl_limit"), static_cast<qint64>(it->rule.dl_limit)},
            {QStringLiteral("ul_limit"), static_cast<qint64>(it->rule.ul_limit)},
        });
    }
    store_setting(environment.settings->rules,
                  QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

void TrafficShaper::loadRules() {
    if (environment.settings == nullptr) {
        return;
    }
    const QString text = environment.settings->rules.get().toString();
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    if (!text.isEmpty() && !document.isArray()) {
        if (document.isObject()) {
            log_warning("[TrafficShaper] Invalid rules data");
        }
        keep_unreadable_setting(environment.settings->rules);
        return;
    }
    const auto download = downloadLimitKbps.load();
    const auto upload = uploadLimitKbps.load();
    for (const auto& element : document.array()) {
        const auto object = element.toObject();
        const auto id = object.value(QStringLiteral("id")).toString();
        if (id.isEmpty()) {
            continue;
        }
        ShapingRule rule;
        rule.policy = parsePolicy(object.value(QStringLiteral("policy")).toString())
                          .value_or(ShapingPolicy::SecondaryPrio);
        rule.dl_limit = std::min(
            static_cast<std::uint64_t>(object.value(QStringLiteral("dl_limit")).toInteger()), download);
        rule.ul_limit = std::min(
            static_cast<std::uint64_t>(object.value(QStringLiteral("ul_limit")).toInteger()), upload);
        if (!rule.is_default() && !rules.contains(id)) {
            rules.insert(id, RuleEntry{rule, object.value(QStringLiteral("label")).toString()});
        }
    }
}

} // namespace quorvel

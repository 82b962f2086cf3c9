#include "client/shaper/traffic_shaper_filter_model.h"

#include "client/shaper/changed_value.h"

#include <QMetaProperty>

namespace quorvel {

TrafficShaperFilterModel::TrafficShaperFilterModel(TrafficShaperModel* rules_)
    : QSortFilterProxyModel(rules_)
    , rules(rules_) {
    setSourceModel(rules);
    setFilterRole(TrafficShaperModel::Name);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setSortRole(TrafficShaperModel::Policy);
    sort(0, Qt::AscendingOrder);

    connect(rules, &TrafficShaperModel::totDownloadSpeedChanged, this, [this](qulonglong value) {
        set_changed(totDownload, value, this, &TrafficShaperFilterModel::totDownloadSpeedChanged);
    });
    connect(rules, &TrafficShaperModel::totUploadSpeedChanged, this, [this](qulonglong value) {
        set_changed(totUpload, value, this, &TrafficShaperFilterModel::totUploadSpeedChanged);
    });
    connect(rules, &TrafficShaperModel::numBlockedRulesChanged, this, [this](int value) {
        set_changed(blockedRules, value, this, &TrafficShaperFilterModel::numBlockedRulesChanged);
    });
    set_changed(blockedRules, rules->numBlockedRules(), this,
                &TrafficShaperFilterModel::numBlockedRulesChanged);
    connect(rules, &TrafficShaperModel::numOptimizedChanged, this, [this](int value) {
        set_changed(optimizedRows, value, this, &TrafficShaperFilterModel::numOptimizedChanged);
    });
    set_changed(optimizedRows, rules->numOptimized(), this, &TrafficShaperFilterModel::numOptimizedChanged);

    connect(rules, &TrafficShaperModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                onSourceDataChanged(roles);
            });
    // After the insertion or removal is complete, on the next pass of the event loop.
    connect(rules, &TrafficShaperModel::rowsInserted, this,
            &TrafficShaperFilterModel::updateCustomRulesEnabled, Qt::QueuedConnection);
    connect(rules, &TrafficShaperModel::rowsRemoved, this,
            &TrafficShaperFilterModel::updateCustomRulesEnabled, Qt::QueuedConnection);
}

bool TrafficShaperFilterModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const {
    if (searchText.isEmpty() && mode == TrafficShaperModel::ModeAll) {
        return true;
    }
    const QModelIndex row = sourceModel()->index(source_row, 0, source_parent);
    if (!searchText.isEmpty() &&
        !row.data(TrafficShaperModel::Name).toString().contains(searchText, Qt::CaseInsensitive)) {
        return false;
    }
    switch (mode) {
    case TrafficShaperModel::ModeMyPriorities:
        return row.data(TrafficShaperModel::Policy).toInt() != TrafficShaperModel::SecondaryPrio;
    case TrafficShaperModel::ModeRunningProcesses:
        return row.data(TrafficShaperModel::NumProcesses).toInt() > 0;
    default:
        return true;
    }
}

bool TrafficShaperFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int role = sortRole();
    const QVariant leftValue = left.data(role);
    const QVariant rightValue = right.data(role);
    const bool leftOptimized = left.data(TrafficShaperModel::Optimized).toBool();
    if (leftOptimized != right.data(TrafficShaperModel::Optimized).toBool()) {
        // The base swaps the operands for a descending order; optimized rows stay first in both.
        return sortAscending() ? leftOptimized : !leftOptimized;
    }
    switch (role) {
    case Qt::DisplayRole:
    case TrafficShaperModel::Name: {
        const QString leftText = leftValue.toString();
        const QString rightText = rightValue.toString();
        return leftText != rightText && QString::localeAwareCompare(leftText, rightText) < 0;
    }
    case TrafficShaperModel::Policy: {
        const unsigned leftRank = policyRank(leftValue.toInt());
        const unsigned rightRank = policyRank(rightValue.toInt());
        return leftRank == rightRank ? nameLess(left, right) : leftRank < rightRank;
    }
    case TrafficShaperModel::DownloadSpeed:
    case TrafficShaperModel::UploadSpeed: {
        const int leftRate = leftValue.toInt();
        const int rightRate = rightValue.toInt();
        return leftRate == rightRate ? nameLess(left, right) : leftRate < rightRate;
    }
    default:
        return leftValue == rightValue ? nameLess(left, right) : QSortFilterProxyModel::lessThan(left, right);
    }
}

bool TrafficShaperFilterModel::nameLess(const QModelIndex& left, const QModelIndex& right) const {
    return QString::localeAwareCompare(left.data(TrafficShaperModel::Name).toString(),
                                       right.data(TrafficShaperModel::Name).toString()) < 0;
}

unsigned TrafficShaperFilterModel::policyRank(int policy) noexcept {
    switch (policy) {
    case TrafficShaperModel::CustomLimit:
        return 1;
    case TrafficShaperModel::SecondaryPrio:
        return 2;
    case TrafficShaperModel::Block:
        return 3;
    default:
        return 0;
    }
}

void TrafficShaperFilterModel::onSourceDataChanged(const QList<int>& roles) {
    // Rates, flags and limits change every second; only a policy moves a row.
    if (!roles.isEmpty() && !roles.contains(TrafficShaperModel::Policy)) {
        return;
    }
    invalidate();
    QMetaObject::invokeMethod(this, &TrafficShaperFilterModel::updateCustomRulesEnabled,
                              Qt::QueuedConnection);
}

void TrafficShaperFilterModel::updateCustomRulesEnabled() {
    bool enabled = false;
    if (const auto* model = sourceModel()) {
        for (int row = 0; row < model->rowCount() && !enabled; ++row) {
            enabled = model->index(row, 0).data(TrafficShaperModel::Policy).toInt() !=
                      TrafficShaperModel::SecondaryPrio;
        }
    }
    if (enabled != customRules) {
        customRules = enabled;
        emit customRulesEnabledChanged(enabled);
    }
}

void TrafficShaperFilterModel::setViewMode(TrafficShaperModel::ViewMode value) {
    if (value == mode) {
        return;
    }
    mode = value;
    invalidateFilter();
    updateCustomRulesEnabled();
    emit viewModeChanged(value);
}

void TrafficShaperFilterModel::resetViewMode() {
    if (mode != TrafficShaperModel::ModeAll) {
        const int index = metaObject()->indexOfProperty("viewMode");
        metaObject()->property(index).write(this, QVariant::fromValue(TrafficShaperModel::ModeAll));
    }
}

void TrafficShaperFilterModel::setSearch(const QString& text) {
    if (text == searchText) {
        return;
    }
    searchText = text;
    invalidateFilter();
    emit searchChanged(text);
}

void TrafficShaperFilterModel::setSortAscending(bool value) {
    sort(0, value ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit sortAscendingChanged(value);
}

bool TrafficShaperFilterModel::setRule(const QModelIndex& index, int policy, uint dl_limit, uint ul_limit) {
    return rules->setRule(index, policy, dl_limit, ul_limit);
}

void TrafficShaperFilterModel::resetRules() {
    rules->resetRules();
}

} // namespace quorvel

#include "moc_traffic_shaper_filter_model.cpp"

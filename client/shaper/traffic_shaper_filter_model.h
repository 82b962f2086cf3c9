#pragma once

#include "client/shaper/traffic_shaper_model.h"

#include <QSortFilterProxyModel>
#include <QString>

namespace quorvel {

// The page's view of the rule model: a view mode, a search on the name and an order in which the
// optimized applications always come first. Mirrors the rule model's totals and counters and says
// whether any application has a rule of its own. Main thread only.
class TrafficShaperFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(qulonglong totDownloadSpeed READ totDownloadSpeed NOTIFY totDownloadSpeedChanged)
    Q_PROPERTY(qulonglong totUploadSpeed READ totUploadSpeed NOTIFY totUploadSpeedChanged)
    Q_PROPERTY(int numBlockedRules READ numBlockedRules NOTIFY numBlockedRulesChanged)
    Q_PROPERTY(int numOptimized READ numOptimized NOTIFY numOptimizedChanged)
    Q_PROPERTY(quorvel::TrafficShaperModel::ViewMode viewMode READ viewMode WRITE setViewMode RESET
                   resetViewMode NOTIFY viewModeChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
    Q_PROPERTY(bool customRulesEnabled READ customRulesEnabled NOTIFY customRulesEnabledChanged)

public:
    // The rule model becomes the source and the parent.
    explicit TrafficShaperFilterModel(TrafficShaperModel* rules);

    [[nodiscard]] qulonglong totDownloadSpeed() const noexcept { return totDownload; }
    [[nodiscard]] qulonglong totUploadSpeed() const noexcept { return totUpload; }
    [[nodiscard]] int numBlockedRules() const noexcept { return blockedRules; }
    [[nodiscard]] int numOptimized() const noexcept { return optimizedRows; }
    [[nodiscard]] TrafficShaperModel::ViewMode viewMode() const noexcept { return mode; }
    [[nodiscard]] const QString& search() const noexcept { return searchText; }
    void setSearch(const QString& text);
    [[nodiscard]] bool sortAscending() const { return sortOrder() == Qt::AscendingOrder; }
    // Sorts again and announces it on every call.
    void setSortAscending(bool value);
    [[nodiscard]] bool customRulesEnabled() const noexcept { return customRules; }

    // Forwarded unchanged: `index` is an index of the rule model (mapToSource of a row here).
    Q_INVOKABLE bool setRule(const QModelIndex& index, int policy, uint dl_limit, uint ul_limit);
    Q_INVOKABLE void resetRules();

    // Where a policy sorts: prioritised, custom limits, no rule, blocked.
    [[nodiscard]] static unsigned policyRank(int policy) noexcept;

public slots:
    void setViewMode(quorvel::TrafficShaperModel::ViewMode value);
    void resetViewMode();

signals:
    void totDownloadSpeedChanged(qulonglong value);
    void totUploadSpeedChanged(qulonglong value);
    void numBlockedRulesChanged(int value);
    void numOptimizedChanged(int value);
    void viewModeChanged(quorvel::TrafficShaperModel::ViewMode value);
    void sortAscendingChanged(bool value);
    void searchChanged(QString value);
    void customRulesEnabledChanged(bool enable);

protected:
    [[nodiscard]] bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    [[nodiscard]] bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void onSourceDataChanged(const QList<int>& roles);
    Q_INVOKABLE void updateCustomRulesEnabled();
    [[nodiscard]] bool nameLess(const QModelIndex& left, const QModelIndex& right) const;

    qulonglong totDownload = 0;
    qulonglong totUpload = 0;
    int blockedRules = 0;
    int optimizedRows = 0;
    TrafficShaperModel* rules;
    TrafficShaperModel::ViewMode mode = TrafficShaperModel::ModeAll;
    QString searchText;
    bool customRules = false;
};

} // namespace quorvel

#pragma once

#include "client/shaper/shaping_types.h"
#include "client/shaper/traffic_shaper_host.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QTimer;

namespace quorvel {

class TrafficShaper;

// One application of the list: a classid (an executable's full path, or "@winapp").
struct ShaperRow {
    QString id;
    QString name;
    QString processName;
    QString icon;
    std::vector<std::uint32_t> pids;
    ShapingRule rule;
    bool optimized = false;
    // Another row has, or had, the same name.
    bool showProcessName = false;
    bool hasSample = false;
    std::uint64_t lastInBytes = 0;
    std::uint64_t lastOutBytes = 0;
    // Readings the driver failed to take since the last good one.
    std::uint64_t missedSamples = 0;
    std::uint64_t downloadSpeed = 0;
    std::uint64_t uploadSpeed = 0;
};

// The traffic shaper page's applications: every application with a stored rule and, while the
// monitor runs, every running one, with rates measured from its class's byte counters once a
// second. Rule changes are written straight through to the engine, which stores them. Main
// thread only; the engine's signals arrive queued.
class TrafficShaperModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(qulonglong totDownloadSpeed READ totDownloadSpeed NOTIFY totDownloadSpeedChanged)
    Q_PROPERTY(qulonglong totUploadSpeed READ totUploadSpeed NOTIFY totUploadSpeedChanged)
    Q_PROPERTY(int numBlockedRules READ numBlockedRules NOTIFY numBlockedRulesChanged)
    Q_PROPERTY(int numOptimized READ numOptimized NOTIFY numOptimizedChanged)

public:
    enum ModelRoles {
        Id = Qt::UserRole,
        Name,
        ProcessName,
        ShowProcessName,
        Policy,
        Optimized,
        NumProcesses,
        DownloadSpeed,
        UploadSpeed,
        DownloadLimit,
        UploadLimit,
    };
    Q_ENUM(ModelRoles)

    enum ShapingPolicyQml {
        SecondaryPrio = static_cast<int>(ShapingPolicy::SecondaryPrio),
        PrimaryPrio = static_cast<int>(ShapingPolicy::PrimaryPrio),
        CustomLimit = static_cast<int>(ShapingPolicy::CustomLimit),
        Block = static_cast<int>(ShapingPolicy::Block),
    };
    Q_ENUM(ShapingPolicyQml)

    enum ViewMode {
        ModeAll = 0,
        ModeRunningProcesses = 1,
        ModeMyPriorities = 2,
    };
    Q_ENUM(ViewMode)

    static constexpr int monitor_interval_ms = 1000;

    explicit TrafficShaperModel(QObject* parent = nullptr);
    TrafficShaperModel(TrafficShaperHost host, QObject* parent = nullptr);
    ~TrafficShaperModel() override;

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // `index` is an index of this model, not of the filter over it: only its row is used
    // (asserted in debug builds). `policy` is a ShapingPolicyQml value; any other is refused.
    Q_INVOKABLE bool setRule(const QModelIndex& index, int policy, uint dl_limit, uint ul_limit);
    Q_INVOKABLE void resetRules();

    // Refreshes at once and then every second; a second start changes nothing.
    void startMonitor();
    // Ends the refresh and lists the stored rules alone again; nothing while none runs.
    void stopMonitor();
    [[nodiscard]] bool isMonitoring() const noexcept { return monitorTimer != nullptr; }
    // One tick of the monitor.
    void refresh();

    [[nodiscard]] qulonglong totDownloadSpeed() const noexcept { return totDownload; }
    [[nodiscard]] qulonglong totUploadSpeed() const noexcept { return totUpload; }
    [[nodiscard]] int numBlockedRules() const noexcept { return blockedRules; }
    [[nodiscard]] int numOptimized() const noexcept { return optimizedRows; }

    // The name the list shows for a classid; `owner_pid` 0 when no process is known.
    [[nodiscard]] QString appDisplayName(const QString& classid, std::uint32_t owner_pid) const;
    [[nodiscard]] static QString appIconSource(const QString& classid);
    // The executable's file name; "@winapp" for itself.
    [[nodiscard]] static QString fileNamePart(const QString& classid);

signals:
    void totDownloadSpeedChanged(qulonglong value);
    void totUploadSpeedChanged(qulonglong value);
    void numBlockedRulesChanged(int value);
    void numOptimizedChanged(int value);

private:
    void attachShaper();
    void loadRules();
    void addToNameGroup(ShaperRow& row);
    void removeFromNameGroup(const ShaperRow& row);
    void countBlockedRules();
    void changeOptimized(int delta);
    void updateRowStats(TrafficShaper& engine, ShaperRow& row, int index, std::uint64_t& download,
                        std::uint64_t& upload);
    void onClassRateReduced(const QString& classid, const quorvel::ShapingRule& rule);
    void onClassesStatsReset();
    [[nodiscard]] int rowOf(const ShaperRow* row) const;
    void emitRowChanged(int index, const QList<int>& roles);

    TrafficShaperHost host;
    std::uint64_t totDownload = 0;
    std::uint64_t totUpload = 0;
    int blockedRules = 0;
    int optimizedRows = 0;
    std::vector<std::unique_ptr<ShaperRow>> rows;
    QTimer* monitorTimer = nullptr;
    QHash<QString, ShaperRow*> rowsByClassid;
    QHash<QString, QList<ShaperRow*>> rowsByName;
    // The classids of the processes seen by the monitor, with what identifies each process.
    struct KnownProcess {
        std::uint32_t parent = 0;
        std::string name;
        QString classid;
        std::int32_t owner = 0;
    };
    QHash<std::uint32_t, KnownProcess> knownProcesses;
    // The engine whose signals reach the model; a new one replaces the connections.
    QPointer<TrafficShaper> attached;
};

} // namespace quorvel

#pragma once

#include "client/diagnostics/speedtest.h"
#include "client/shaper/shaper_exceptions.h"
#include "client/shaper/traffic_shaper_host.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QTcpSocket;

namespace quorvel {

class TrafficShaper;
class TrafficShaperFilterModel;
class TrafficShaperModel;

// The traffic shaper page's front: mirrors the engine's switches, keeps the page's bandwidth
// figures and limits, owns the rule models and the list of excepted programs, and runs the
// bandwidth drawer's speed test. The engine
// belongs to the application object; each operation holds a copy of its reference and does
// nothing engine-related without one. Main thread only.
class TrafficShaperController : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.Element", "auto")
    Q_CLASSINFO("QML.Singleton", "true")
    Q_PROPERTY(QObject* model READ model CONSTANT)
    Q_PROPERTY(bool hasPingSpikes READ hasPingSpikes NOTIFY hasPingSpikesChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool throttleOnSlow READ throttleOnSlow WRITE setThrottleOnSlow RESET resetThrottleOnSlow
                   NOTIFY throttleOnSlowChanged)
    Q_PROPERTY(qulonglong downloadBandwidth READ downloadBandwidth NOTIFY downloadBandwidthChanged)
    Q_PROPERTY(qulonglong uploadBandwidth READ uploadBandwidth NOTIFY uploadBandwidthChanged)
    Q_PROPERTY(qulonglong downloadLimit READ downloadLimit NOTIFY downloadLimitChanged)
    Q_PROPERTY(qulonglong uploadLimit READ uploadLimit NOTIFY uploadLimitChanged)
    Q_PROPERTY(qulonglong limitsSetTimestamp READ limitsSetTimestamp NOTIFY limitsSetTimestampChanged)
    Q_PROPERTY(bool limitsFromSpeedtest READ limitsFromSpeedtest NOTIFY limitsFromSpeedtestChanged)
    Q_PROPERTY(bool speedtestRunning READ speedtestRunning NOTIFY speedtestRunningChanged)
    Q_PROPERTY(quorvel::Speedtest::State speedtestState READ speedtestState NOTIFY speedtestStateChanged)
    Q_PROPERTY(float speedtestDownloadSpeed READ speedtestDownloadSpeed NOTIFY speedtestDownloadSpeedChanged)
    Q_PROPERTY(float speedtestUploadSpeed READ speedtestUploadSpeed NOTIFY speedtestUploadSpeedChanged)
    Q_PROPERTY(QString speedtestIsp READ speedtestIsp NOTIFY speedtestIspChanged)
    Q_PROPERTY(QString speedtestPublicIp READ speedtestPublicIp NOTIFY speedtestPublicIpChanged)
    Q_PROPERTY(QString speedtestInterface READ speedtestInterface NOTIFY speedtestInterfaceChanged)
    Q_PROPERTY(bool newFeatureAvailable READ newFeatureAvailable WRITE setNewFeatureAvailable RESET
                   resetNewFeatureAvailable NOTIFY newFeatureAvailableChanged)
    Q_PROPERTY(bool hasDrWebConflict READ hasDrWebConflict NOTIFY hasDrWebConflictChanged)
    Q_PROPERTY(QString shapingNote READ shapingNote NOTIFY shapingNoteChanged)
    Q_PROPERTY(bool canShape READ canShape NOTIFY canShapeChanged)
    Q_PROPERTY(QString unavailableReason READ unavailableReason NOTIFY canShapeChanged)
    Q_PROPERTY(QVariantList exceptions READ exceptions NOTIFY exceptionsChanged)

public:
    // Bandwidths above this many kbit/s no longer convert exactly to the driver's bytes per
    // second and the stored units; the limit operations refuse them.
    static constexpr std::uint64_t max_bandwidth_kbps = 100'000'000;

    explicit TrafficShaperController(QObject* parent = nullptr);
    explicit TrafficShaperController(TrafficShaperHost host, QObject* parent = nullptr);
    ~TrafficShaperController() override;

    [[nodiscard]] QObject* model() const;
    [[nodiscard]] TrafficShaperModel* ruleModel() const noexcept { return rules; }
    [[nodiscard]] bool hasPingSpikes() const noexcept { return pingSpikes; }
    [[nodiscard]] bool enabled() const;
    [[nodiscard]] bool throttleOnSlow() const;
    [[nodiscard]] qulonglong downloadBandwidth() const noexcept { return dlBandwidth; }
    [[nodiscard]] qulonglong uploadBandwidth() const noexcept { return ulBandwidth; }
    [[nodiscard]] qulonglong downloadLimit() const noexcept { return dlLimit; }
    [[nodiscard]] qulonglong uploadLimit() const noexcept { return ulLimit; }
    [[nodiscard]] qulonglong limitsSetTimestamp() const noexcept { return limitsStamp; }
    [[nodiscard]] bool limitsFromSpeedtest() const noexcept { return fromSpeedtest; }
    [[nodiscard]] bool speedtestRunning() const noexcept { return runningTest != nullptr; }
    [[nodiscard]] Speedtest::State speedtestState() const noexcept { return testState; }
    [[nodiscard]] float speedtestDownloadSpeed() const noexcept { return testDownload; }
    [[nodiscard]] float speedtestUploadSpeed() const noexcept { return testUpload; }
    [[nodiscard]] const QString& speedtestIsp() const noexcept { return testIsp; }
    [[nodiscard]] const QString& speedtestPublicIp() const noexcept { return testPublicIp; }
    [[nodiscard]] const QString& speedtestInterface() const noexcept { return testInterface; }
    [[nodiscard]] bool newFeatureAvailable() const;
    [[nodiscard]] bool hasDrWebConflict() const;
    [[nodiscard]] const QString& shapingNote() const noexcept { return note; }
    // Whether anything stands in the way of shaping at all; until it can, switching the shaper on
    // is refused.
    [[nodiscard]] bool canShape() const;
    // Why it cannot, and what the user does about it, in the user's language as it is when read;
    // empty while it can.
    [[nodiscard]] QString unavailableReason() const;
    // Asks the machine again while the shaper cannot shape, as the page opens.
    Q_INVOKABLE void recheck();
    // The programs the shaper never limits, in the order added: {name, type, path, dummy}, the
    // path a local one.
    [[nodiscard]] QVariantList exceptions() const;

    Q_INVOKABLE void startProcessMonitor();
    Q_INVOKABLE void stopProcessMonitor();
    Q_INVOKABLE void startSpeedtest();
    Q_INVOKABLE void stopSpeedtest();
    Q_INVOKABLE bool setLimitsFromSpeedtestResult();
    Q_INVOKABLE bool setLimitsFromBandwidth(qulonglong dl_kbps, qulonglong ul_kbps);
    Q_INVOKABLE bool setLimitsManually(qulonglong dl_kbps, qulonglong ul_kbps);
    // Adds the program of an entry whose `path` is the file URL of an existing regular file,
    // named by its file name; a program listed already is not added again.
    Q_INVOKABLE void addException(const QVariant& entry);
    // Removes the exception at a row index or the one a record of `exceptions` names by its path.
    Q_INVOKABLE void removeException(const QVariant& which);

    // 85 percent of each bandwidth, in single precision, unless that is below 1000 kbit/s.
    static void deriveLimits(std::uint64_t& download, std::uint64_t& upload);

    // Re-reads a (new) engine: limits, stamp, origin, bandwidths and the ping-spike flag.
    void reload();
    void setHasPingSpikes(bool value);

public slots:
    void setEnabled(bool val);
    void resetEnabled();
    void setThrottleOnSlow(bool val);
    void resetThrottleOnSlow();
    void setNewFeatureAvailable(bool val);
    void resetNewFeatureAvailable();

signals:
    void hasPingSpikesChanged(bool value);
    void enabledChanged(bool value);
    void throttleOnSlowChanged(bool value);
    void downloadBandwidthChanged(qulonglong value);
    void uploadBandwidthChanged(qulonglong value);
    void downloadLimitChanged(qulonglong value);
    void uploadLimitChanged(qulonglong value);
    void limitsSetTimestampChanged(qulonglong value);
    void limitsFromSpeedtestChanged(bool value);
    void speedtestStateChanged(quorvel::Speedtest::State value);
    void speedtestDownloadSpeedChanged(float value);
    void speedtestUploadSpeedChanged(float value);
    void speedtestIspChanged(QString value);
    void speedtestPublicIpChanged(QString value);
    void speedtestInterfaceChanged(QString value);
    void newFeatureAvailableChanged(bool value);
    void speedtestRunningChanged(bool running);
    void speedtestFinished(bool success);
    void speedtestError(QString err);
    void hasDrWebConflictChanged(bool value);
    void shapingNoteChanged(QString value);
    void canShapeChanged();
    void exceptionsChanged();

private:
    void setBandwidths(std::uint64_t download, std::uint64_t upload);
    bool applyLimits(bool from_speedtest, std::uint64_t download, std::uint64_t upload,
                     std::optional<std::chrono::system_clock::time_point> time = std::nullopt);
    void raiseDownloadBandwidth(qulonglong value);
    void raiseUploadBandwidth(qulonglong value);
    void setDownloadLimitValue(std::uint64_t value);
    void setUploadLimitValue(std::uint64_t value);
    void setLimitsTimestamp(std::uint64_t value);
    void setLimitsOrigin(bool value);
    void updateShapingNote(const std::shared_ptr<TrafficShaper>& engine);
    void loadExceptions();
    // Stores the list, hands it to the engine and tells the views.
    void commitExceptions();

    void setSpeedtestState(Speedtest::State value);
    void setSpeedtestDownloadSpeed(float value);
    void setSpeedtestUploadSpeed(float value);
    void setSpeedtestIsp(const QString& value);
    void setSpeedtestPublicIp(const QString& value);
    void setSpeedtestInterface(const QString& value);
    void onSpeedtestFinished(DiagnosticTest::Result* result);
    void probeInterface();
    void onProbeConnected(QTcpSocket* socket);

    TrafficShaperHost host;
    bool pingSpikes = false;
    std::uint64_t dlBandwidth = 0;
    std::uint64_t ulBandwidth = 0;
    std::uint64_t dlLimit = 0;
    std::uint64_t ulLimit = 0;
    std::uint64_t limitsStamp = 0;
    bool fromSpeedtest = false;
    Speedtest::State testState = Speedtest::State::Ready;
    float testDownload = 0;
    float testUpload = 0;
    QString testIsp;
    QString testPublicIp;
    QString testInterface;
    QString note;
    std::vector<ShaperException> exceptionList;
    TrafficShaperModel* rules = nullptr;
    TrafficShaperFilterModel* filter = nullptr;
    Speedtest* runningTest = nullptr;
    bool lastTestSucceeded = false;
    // The engine whose ping-spike signal reaches the controller.
    QPointer<TrafficShaper> spikeSource;
    bool peaksConnected = false;
};

} // namespace quorvel

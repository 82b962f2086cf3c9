#pragma once

#include "client/app/controller_context.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace quorvel {

class App;
struct Datacenter;
class Pinger;

// One datacenter of a games ping test.
struct GamesPingTarget {
    std::shared_ptr<const Datacenter> datacenter;
    QHostAddress address;
    CityRecord city;
    // The custom region it was chosen through; empty in a continent test.
    QString regionName;
    // Made at the target's first pass and kept for its five pings.
    QPointer<Pinger> pinger;
    std::int32_t min = std::numeric_limits<std::int32_t>::max();
    std::int32_t max = std::numeric_limits<std::int32_t>::min();
    std::uint64_t count = 0;
    // 64 bits: five pings of a long timeout must not overflow the running sum.
    std::int64_t sum = 0;
};

// Measures how fast the user's own connection reaches the game datacenters of one app, chosen by
// continent or custom region: five pings each, in batches of at most five datacenters. The
// result is shown at once and kept as the app's entry of a ping history.
class GamesPingController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int numServers READ numServers NOTIFY numServersChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)

public:
    // The views' singleton: reaches the running application.
    GamesPingController();
    explicit GamesPingController(ControllerContext context, QObject* parent = nullptr);
    ~GamesPingController() override;

    GamesPingController(const GamesPingController&) = delete;
    GamesPingController& operator=(const GamesPingController&) = delete;

    [[nodiscard]] int numServers() const noexcept { return numServers_; }
    [[nodiscard]] int progress() const noexcept { return progress_; }

    static constexpr int passes = 5;
    static constexpr int batch_size = 5;
    static constexpr std::chrono::milliseconds pass_spacing{100};
    static constexpr std::chrono::milliseconds ping_timeout{1000};
    static constexpr std::chrono::milliseconds last_replies_wait{1000};

signals:
    void numServersChanged(int value);
    void progressChanged(int value);
    void finished(QJsonObject result);

public:
    Q_INVOKABLE bool hasCustomRegions(int app_id) const;
    Q_INVOKABLE QJsonArray getContinents(int app_id) const;
    Q_INVOKABLE QJsonArray getCustomRegions(int app_id) const;
    Q_INVOKABLE bool pingContinents(int app_id, QStringList continents);
    Q_INVOKABLE bool pingCustomRegions(int app_id, QList<int> regions);
    Q_INVOKABLE void stop();
    Q_INVOKABLE bool isRunning() const noexcept { return result != nullptr; }
    Q_INVOKABLE QJsonArray getHistory() const;

private:
    [[nodiscard]] App* findApp(int app_id) const;
    [[nodiscard]] std::optional<CityRecord> findCity(const Datacenter& datacenter) const;
    [[nodiscard]] GamesPingTarget makeTarget(const std::shared_ptr<const Datacenter>& datacenter,
                                             CityRecord city, QString regionName) const;
    void start(const App& app, std::vector<GamesPingTarget> selected);
    void pingNextBatch();
    void onPingSuccess(std::size_t index, int rtt);
    void finishTest();
    [[nodiscard]] QJsonArray readHistory() const;
    void saveToHistory(const QJsonObject& finished_result);
    void setProgress(int value);

    ControllerContext context;
    int numServers_ = 0;
    int progress_ = 0;
    // Present exactly while a test runs.
    std::unique_ptr<QJsonObject> result;
    std::unique_ptr<StepTimer> batchTimer;
    std::chrono::steady_clock::time_point startTime;
    std::vector<GamesPingTarget> targets;
    int batchStart = 0;
    int batchPass = 0;
    bool waitingForLastPings = false;
};

} // namespace quorvel

#pragma once

// The login record's headers are beyond what moc parses.
#ifndef Q_MOC_RUN
#include "client/login/initial_data.h"
#endif
#include "libquorvel/schema/continents.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>

namespace quorvel {

class App;
class PingTask;

// Why routes are measured; the values are shared with the callers.
enum class RoutesOptimizationReason : int {
    Initial = 0,
    UserRequest = 1,
    SelectionChanged = 2,
    // 3 has no sender.
    MultiInternetChanged = 4,
    MultiInternetInterfaceChanged = 5,
};

// The client's entry point for route measurements and what the views show of them: every request
// becomes one ping task, whose progress feeds one status text and one percentage. When the user's
// provider limits pings, it offers the next ping protocol and tries again, up to three times.
// GUI thread unless said otherwise.
class NetworkMapController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)

public:
    // The first controller becomes the process-wide one until it is destroyed.
    explicit NetworkMapController(QObject* parent = nullptr);
    ~NetworkMapController() override;

    // The process-wide controller; null while none exists. Any thread.
    [[nodiscard]] static NetworkMapController* instance() noexcept;

    // Continent bits (1 North America ... 32 Oceania) of every route analysed since the program
    // started. Any thread.
    [[nodiscard]] std::uint8_t measured_continents() const noexcept { return analysed_continents.load(); }
    void set_measured_continents(std::uint8_t continents) noexcept { analysed_continents.store(continents); }

    [[nodiscard]] const QString& status() const noexcept { return status_; }
    [[nodiscard]] int progress() const noexcept { return progress_; }

    // Builds the login's session objects once; false when they exist already or the application
    // object refused.
    Q_INVOKABLE bool startNetworkMap(bool quick, QSharedPointer<quorvel::InitialData> initial_data);
    Q_INVOKABLE bool isNetworkMapStarted() const;

    // External callers pass attempt 1; the rate-limit retries count on. Virtual so that a test can
    // see the requests of a caller.
    virtual void schedule_ping_for_explicit_optimization(RoutesOptimizationReason reason,
                                                         const libquorvel::ContinentFlags& continents,
                                                         unsigned long long attempt);
    void schedule_ping_for_app(RoutesOptimizationReason reason, const App* app);

    // Starts a prepared task, answering whether it began; by default PingTask::start. A test puts
    // a fake in to drive the task's signals itself.
    using TaskStarter = std::function<bool(PingTask& task)>;
    void set_task_starter(TaskStarter starter) { task_starter = std::move(starter); }

signals:
    void statusChanged(const QString& value);
    void progressChanged(int value);
    void continentDefined(quint8 continent);
    void networkMapStarted();
    void networkMapCompleted(bool success);
    void rateLimitError();

private:
    void on_ranges_defined(int total_routes, int total_experiments);
    void on_route_analyzed(quint8 continent);
    void on_ping_limit_reached(unsigned long long attempt, RoutesOptimizationReason reason,
                               const libquorvel::ContinentFlags& continents);
    void complete_network_map(bool success);
    void update_status_text();
    void set_status(const QString& text);
    void set_progress(int value);

    int routes_in_pass = 0;
    int passes_done = 0;
    int total_routes = 0;
    int total_experiments = 0;
    int routes_analysed = 0;
    bool initial_map_pending = false;
    bool quick = false;
    std::atomic<std::uint8_t> analysed_continents{0};
    QString status_;
    int progress_ = 0;
    TaskStarter task_starter;
};

} // namespace quorvel

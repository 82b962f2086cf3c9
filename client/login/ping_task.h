#pragma once

// The library's headers are beyond what moc parses.
#ifndef Q_MOC_RUN
#include "libquorvel/api/types.h"
#include "libquorvel/networkmap/ping_session.h"
#include "libquorvel/schema/continents.h"
#endif

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quorvel {

class ClientBase;
class UserPingReport;

// One route-ping run of the routing library's network map, its notifications turned into signals
// on the GUI thread. The creator fills `bridges` and the filter fields of `options`, connects the
// signals, calls start once and deletes the task (deferred) from its reaction to `done`.
class PingTask : public QObject {
    Q_OBJECT

public:
    PingTask(std::shared_ptr<ClientBase> client_base, bool quick, bool send_report, QObject* parent);
    ~PingTask() override;

    PingTask(const PingTask&) = delete;
    PingTask& operator=(const PingTask&) = delete;

    // Whether the library's run began; every false answer has emitted done(false) first. GUI thread.
    bool start();

    // The run's report; null once it has been handed to the event service.
    [[nodiscard]] UserPingReport* userPingReport() const noexcept { return report; }

    // Bridges to ping, empty for every bridge of the map; start moves them out.
    std::vector<libquorvel::BridgeServerID> bridges;
    // The creator sets skip_measured_bridges and allowed_continents; start fills the rest.
    libquorvel::PingRoutesOptions options;

signals:
    void ranges_defined(int total_routes, int total_experiments);
    void continent_defined(quint8 continent);
    void route_analyzed(quint8 continent);
    void ping_limit_reached();
    void done(bool success);

private:
    struct Link;

    bool prepare_options();
    void complete(int error, const QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC& statistic);

    static void on_ranges_defined(std::size_t bridges, std::size_t pings_per_bridge, std::size_t threads,
                                  QUORVEL_USER_DATA user_data);
    static void on_continents_defined(libquorvel::Continents continents, QUORVEL_USER_DATA user_data);
    static void on_ping_measured(libquorvel::BridgeServerID bridge, std::uint8_t probe,
                                 std::uint8_t ip_version, libquorvel::Ping rtt, QUORVEL_USER_DATA user_data);
    static void on_route_analyzed(libquorvel::Continents continent, QUORVEL_USER_DATA user_data);
    static void on_ping_limit_reached(QUORVEL_USER_DATA user_data);
    static void on_done(int error, const QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC* statistic,
                        QUORVEL_USER_DATA user_data);

    std::shared_ptr<ClientBase> client_base;
    UserPingReport* report = nullptr;
    bool limit_reached = false;
    bool quick = false;
    bool send_report = false;
    // Shared with the library's run, which outlives the task when the task is deleted early.
    std::shared_ptr<Link> link;
};

} // namespace quorvel

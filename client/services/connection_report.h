#pragma once

#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/ping/quality_measurement.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace libquorvel {
class BridgePoolSocket;
}

namespace quorvel {

class Connection;
class EventService;
class Pinger;
class PoolTask;
struct Socket;

// How one redirected game connection fared, for the service's event log: the start report while
// it runs (kind 0) or the end report after it closed (kind 1), posted once to
// "/event.v1.EventService/AppConnReport". The relay routes' pings are read from the library's
// network map by a task on the global thread pool (the map lives on the library's I/O thread);
// the direct round-trip time to the game server is measured here with up to three probes, beside
// the connection's quality measurement when its app asks for one. GUI thread; ends with
// `finished`, sent or not, to which the owner connects its deferred deletion.
class ConnectionReport : public QObject {
    Q_OBJECT

public:
    static constexpr int start_report = 0;
    static constexpr int end_report = 1;
    static constexpr int direct_ping_attempts = 3;
    static constexpr std::chrono::milliseconds direct_ping_timeout{1000};
    static constexpr const char* path = "/event.v1.EventService/AppConnReport";

    // One relay route of the connection: its socket record and what the network map says of it.
    struct Route {
        std::shared_ptr<Socket> socket;
        // Client to first bridge plus, for two bridges, bridge to bridge.
        std::optional<std::uint32_t> ping;
        // Client to first bridge, bridge to bridge (two bridges), last bridge to final server.
        std::vector<std::uint32_t> legs;
    };

    // What the application core offers a report.
    struct Core {
        bool application = false;
        bool client_base = false;
        // The logged-in account's country; none without an account.
        std::optional<QString> country_name;
    };

    // What the report reaches outside itself; unset members take the running application's.
    struct Dependencies {
        std::function<Core()> core;
        // The socket records of the relay pool with this number.
        std::function<std::vector<std::shared_ptr<Socket>>(std::uint32_t pool)> pool_sockets;
        // Runs the job with the route-leg queries on the library's I/O thread and waits for it.
        // Called on a pool thread.
        std::function<NetworkMapRead(std::function<void(const RouteLegQueries&)> job)> read_route_legs;
        // A direct probe, a child of `parent`: TCP connections to `port` when `tcp`, else ICMP echo.
        std::function<Pinger*(bool tcp, std::uint16_t port, QObject* parent)> make_pinger;
        std::function<QualityMeasurement*(const Connection& connection, QObject* parent)>
            make_quality_measurement;
    };

    // `events` is the sender; the report notices when it is deleted.
    ConnectionReport(EventService* events, int kind, QObject* parent);
    ConnectionReport(EventService* events, int kind, Dependencies dependencies, QObject* parent);
    // Waits for the route task still running: it emits from this object.
    ~ConnectionReport() override;

    ConnectionReport(const ConnectionReport&) = delete;
    ConnectionReport& operator=(const ConnectionReport&) = delete;

    // Starts the report of `connection`, keeping `sockets` until the report is gone so that the
    // library's relay sockets outlive the reading of their routes. Once per report.
    void create_and_send(const Connection& connection,
                         std::vector<std::shared_ptr<const libquorvel::BridgePoolSocket>> sockets);

    // The body so far; complete once `finished` was emitted after a send.
    [[nodiscard]] const QJsonObject& body() const noexcept { return body_; }

    // Fills each route's pings from the network map; runs on the library's I/O thread.
    static void compute_route_pings(std::vector<Route>& routes, libquorvel::FinalServerID final_server,
                                    const RouteLegQueries& queries);
    // The route's object of the body.
    [[nodiscard]] static QJsonObject route_object(const Route& route);

signals:
    void finished();
    void routes_defined();

private:
    enum class State { fresh, task_started, routes_defined, experiment_started, sent };
    struct DirectStatistics {
        std::uint32_t min = std::numeric_limits<std::uint32_t>::max();
        std::uint32_t max = 0;
        std::uint32_t count = 0;
        std::uint64_t total = 0;
    };

    void start(const Connection& connection);
    void on_routes_defined();
    void start_attempt();
    void on_attempt_result(std::optional<std::uint32_t> rtt);
    void on_quality_result(const QualityMeasurement::Result& result);
    void send();

    Dependencies dependencies;
    QPointer<EventService> events;
    const int kind;
    QJsonObject body_;
    QPointer<QualityMeasurement> quality_measurement;
    std::optional<QualityMeasurement::Result> quality_result;
    std::vector<std::shared_ptr<const libquorvel::BridgePoolSocket>> held_sockets;
    State state = State::fresh;
    std::optional<bool> send_direct_rtt;
    std::optional<std::int32_t> destination_protocol;
    std::optional<QHostAddress> destination_address;
    std::optional<std::uint16_t> destination_port;
    int attempts = 0;
    bool experiment_running = false;
    DirectStatistics direct;
    std::mutex routes_mutex;
    std::shared_ptr<std::vector<Route>> routes;
    std::shared_ptr<PoolTask> background_task;
    std::set<std::int32_t> interfaces;
};

} // namespace quorvel

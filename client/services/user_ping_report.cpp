/*
 * Collects ping samples under a mutex and sends them once as a single JSON report.
 * finalize_and_send closes the collection by setting an atomic flag, copies the samples and has a
 * pool task serialise the copy. A queued signal then brings the bytes back to this object's
 * thread, where send passes them on and emits finished. The public start_time and json are not
 * covered by the mutex, so they must be set before finalising begins.
 */
#include "client/services/user_ping_report.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/pool_task.h"
#include "client/app/quorvel_app.h"
#include "client/services/event_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace quorvel {

namespace {

// One bit each, so serialize can combine them with OR. These are the values held in PingKey, not
// the codes sent to the service.
constexpr std::uint32_t icmp_flag = 1;
constexpr std::uint32_t tcp_flag = 2;
constexpr std::uint32_t udp_flag = 4;

// The service's numbering of probe protocols: 1 ICMP, 2 TCP, 3 UDP; 0 for anything else.
int protocol_code(std::uint32_t flag) {
    switch (flag) {
    case icmp_flag:
        return 1;
    case tcp_flag:
        return 2;
    case udp_flag:
        return 3;
    default:
        return 0;
    }
}

QString new_networkmap_id() {
    // Seeded from the operating system's randomness.
    boost::uuids::random_generator generate;
    return QString::fromStdString(boost::uuids::to_string(generate()));
}

} // namespace

UserPingReport::UserPingReport(QObject* parent) : QObject(parent) {
}

UserPingReport::~UserPingReport() {
    // The task uses this object, so destruction blocks until it ends. A json_serialized event
    // still queued by then is discarded by Qt, and neither send nor finished follows.
    if (serialization && !serialization->isDone()) {
        log_error("[UserPingReport] Serialization is still in progress, wait for finished...");
        serialization->wait();
    }
}

void UserPingReport::addPing(std::uint32_t bridge, std::uint32_t protocol, std::uint8_t ip_version,
                             std::int32_t ping_ms) {
    // Testing the flag under the lock means no accepted ping is lost: one that passes the test is
    // stored before samples() can take the lock for the final copy.
    const std::lock_guard lock(mutex);
    // What is being sent must not change under the sender.
    if (finalizing.load()) {
        return;
    }
    recorded[PingKey{bridge, protocol}].push_back(PingSample{ip_version, ping_ms});
}

bool UserPingReport::canFinalize() const {
    const std::lock_guard lock(mutex);
    return !finalizing.load() && !recorded.empty();
}

UserPingReport::SampleMap UserPingReport::samples() const {
    const std::lock_guard lock(mutex);
    return recorded;
}

void UserPingReport::finalize_and_send(const EventService* events) {
    // The exchange returns the previous value, so of two simultaneous callers only one sees false
    // and goes on.
    if (finalizing.exchange(true)) {
        log_error("[UserPingReport] Finalization has been already initiated");
        return;
    }
    json.insert(QStringLiteral("session"), events != nullptr ? events->session() : QJsonObject());
    json.insert(QStringLiteral("networkmap_id"), new_networkmap_id());
    // Without a start time the key is left out. Part seconds are cut off: 12.9 s is sent as 12.
    if (start_time) {
        const auto elapsed = std::chrono::steady_clock::now() - *start_time;
        json.insert(QStringLiteral("elapsed_seconds"),
                    static_cast<qint64>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count()));
    }
    // Connected before the task starts, or a quick task could emit with nobody listening. The
    // signal is emitted on a pool thread, and the queued connection moves send to this object's
    // thread.
    connect(this, &UserPingReport::json_serialized, this, &UserPingReport::send, Qt::QueuedConnection);
    SampleMap copied = samples();
    serialization = PoolTask::start([this, body = json, copied = std::move(copied)] {
        const auto started = std::chrono::steady_clock::now();
        QByteArray data = serialize(body, copied);
        if (logging_enabled()) {
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - started);
            log_debug_fmt(log_format("[UserPingReport] Time to finalize: %1% ms. (thread pool)") %
                          took.count());
        }
        emit json_serialized(data);
    });
}

QByteArray UserPingReport::serialize(QJsonObject json, const SampleMap& samples) {
    QJsonArray items;
    std::uint32_t flags = 0;
    for (const auto& [key, list] : samples) {
        QJsonArray pings;
        for (const PingSample& sample : list) {
            pings.append(QJsonObject{{QStringLiteral("ip_version"), sample.ip_version},
                                     {QStringLiteral("ping"), sample.ping_ms}});
        }
        // QJsonValue has no unsigned constructor; qint64 holds the full range of the 32-bit id.
        items.append(QJsonObject{{QStringLiteral("bridge_id"), static_cast<qint64>(key.bridge)},
                                 {QStringLiteral("protocol"), protocol_code(key.protocol)},
                                 {QStringLiteral("pings2"), pings}});
        flags |= key.protocol;
    }
    QJsonArray protocols;
    // The order is fixed whatever order the map yields: ICMP and UDP samples give flags 1 | 4 = 5
    // and the list [1,3]. A flag of 8 produces an item with protocol 0 but adds nothing here.
    for (const std::uint32_t flag : {icmp_flag, tcp_flag, udp_flag}) {
        if ((flags & flag) != 0) {
            protocols.append(protocol_code(flag));
        }
    }
    json.insert(QStringLiteral("items"), items);
    json.insert(QStringLiteral("protocols"), protocols);
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

void UserPingReport::send(const QByteArray& data) {
    // Looked up afresh, because the service may have gone while the pool task ran.
    if (EventService* events = QuorvelApp::eventService()) {
        events->sendRequest(QStringLiteral("/event.v1.EventService/UserPingsReport"), data);
    }
    emit finished();
}

} // namespace quorvel

#include "moc_user_ping_report.cpp"

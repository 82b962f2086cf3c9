/*
 * Watches two things by pinging them periodically: the default gateway and, for each game
 * connection, a target near its server. The gateway side finds an address with GatewayFinder,
 * pings it on a timer and searches again after repeated losses. For a connection, a delayed
 * detection attempt runs a web lookup and an ICMP echo side by side; the lookup's target is
 * preferred, and the game server itself is the fallback. startMonitoring then keeps an entry by
 * connection id, and every ping result is paired with the connection's own last round trip and
 * passed to uploadReport. Connections are held weakly throughout.
 */
#include "client/ping/ping_monitor.h"

#include "client/app/conversions.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/apps/connection.h"
#include "client/login/account.h"
#include "client/ping/gateway_finder.h"
#include "client/ping/icmp_pinger.h"
#include "client/ping/tcp_pinger.h"
#include "client/ping/udp_pinger.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QTimer>
#include <QUrlQuery>

#include <initializer_list>
#include <utility>

namespace quorvel {

namespace {

// IP protocol numbers, as PingTarget::protocol holds them.
constexpr int protocol_icmp = 1;
constexpr int protocol_tcp = 6;
constexpr int protocol_udp = 17;
// Losses in a row, not in total, before the gateway is searched for again.
constexpr int gateway_failure_limit = 5;
// Attempts per connection, the first included.
constexpr int detection_attempts = 3;

QString joined(std::initializer_list<const char*> parts, char separator) {
    QStringList texts;
    for (const char* part : parts) {
        texts.append(QString::fromLatin1(part));
    }
    return texts.join(QLatin1Char(separator));
}

// The lookup's place below the web-service base URL; put together here rather than kept whole.
QString lookup_url_template() {
    return QStringLiteral("%1/") + joined({"v1", "client", "ping-monitor", "ipfix"}, '/');
}

// The collector lies below the same web service, at a path of its own.
QString report_path() {
    return QLatin1Char('/') + joined({"v1", "client", "ping-monitor", "report"}, '/');
}

QByteArray token_header_name() {
    return QByteArray("Author").append("ization");
}

QString token_prefix() {
    return QStringLiteral("Bearer") + QLatin1Char(' ');
}

// The paths appended later bring their own slash, so all trailing ones go: a base ending in two
// slashes loses both.
QString base_without_slash(QString base) {
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    return base;
}

// The port is ignored for ICMP, which is also what an unknown protocol number gets.
// startMonitoring refuses such numbers before it asks for a pinger.
Pinger* make_system_pinger(int protocol, std::uint16_t port, QObject* parent) {
    switch (protocol) {
    case protocol_tcp:
        return new TcpPinger(port, parent);
    case protocol_udp:
        return new UdpBridgePinger(port, parent);
    default:
        return new IcmpPinger(parent);
    }
}

// The address the game addressed, in its IPv4 form when it is IPv4-mapped.
QHostAddress game_server_address(const Connection& connection) {
    const auto& remote = connection.conn.remote_address;
    // The mapped check must come first, as make_address_v4 throws for an IPv6 address that is not
    // IPv4-mapped.
    if (remote.is_v6() && remote.to_v6().is_v4_mapped()) {
        return to_qhostaddress(boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, remote.to_v6()));
    }
    return to_qhostaddress(remote);
}

std::string indented(const QJsonDocument& document) {
    return document.toJson(QJsonDocument::Indented).toStdString();
}

// One millisecond is 10,000 ticks, so 1.5 s after the epoch gives 15,000,000.
std::int64_t wall_clock_ticks() {
    // 100-ns ticks since 1970-01-01 UTC.
    return QDateTime::currentMSecsSinceEpoch() * 10'000;
}

// Demands a host as well as the scheme. The URL built from an empty base has neither and is turned
// down here.
bool is_https(const QUrl& url) {
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

// One connection under monitoring. The timer and the pinger are children of the PingMonitor, not
// of this entry, so the destructor has to retire them itself. Entries live in monitored, and
// erasing one is all it takes to end its monitoring.
struct PingMonitor::MonitoredConnection {
    std::weak_ptr<Connection> connection;
    PingTarget target;
    QTimer* timer = nullptr;
    Pinger* pinger = nullptr;
    // When the latest ping was started, in the ticks of wall_clock_ticks.
    std::int64_t sentAt = 0;
    // Results of the pings sent to target.
    PingStatistics direct;
    // The connection's own last round trips, one sampled with each direct result, so both series
    // grow in step.
    PingStatistics relay;

    MonitoredConnection() = default;
    MonitoredConnection(const MonitoredConnection&) = delete;
    MonitoredConnection& operator=(const MonitoredConnection&) = delete;

    ~MonitoredConnection() {
        // An entry may go from inside its own timer's or pinger's signal, so both go later.
        if (timer != nullptr) {
            timer->stop();
            timer->deleteLater();
        }
        if (pinger != nullptr) {
            // Cuts off answers still on their way, which would otherwise be booked by id to an
            // entry that has replaced this one.
            pinger->disconnect();
            pinger->deleteLater();
        }
    }
};

// State of one try at finding a ping method; attempt_ counts from 0. Its timer, pinger and lookup
// reply are made its children, so deleting the attempt removes them all.
DetectionAttempt::DetectionAttempt(int connection_id, std::weak_ptr<Connection> connection_, int attempt_,
                                   QObject* parent)
    : QObject(parent)
    , connectionId(connection_id)
    , connection(std::move(connection_))
    , attempt(attempt_) {
}

PingMonitor::PingMonitor(QObject* parent) : PingMonitor(Dependencies{}, parent) {
}

PingMonitor::PingMonitor(Dependencies dependencies_, QObject* parent)
    : QObject(parent)
    , dependencies(std::move(dependencies_)) {
    // Whatever the caller left empty gets the system's version, so the rest of the class can call
    // both functions unchecked.
    if (!dependencies.makePinger) {
        dependencies.makePinger = make_system_pinger;
    }
    if (!dependencies.findGateway) {
        dependencies.findGateway = [](GatewayFinder& finder) {
            finder.find_default(QString::fromLatin1(gateway_probe_host), gateway_probe_port,
                                GatewayFinder::No);
        };
    }
    const QuorvelApp* app = QuorvelApp::instance();
    const QString base = base_without_slash(app != nullptr ? app->webServiceEndpoint() : QString());
    // Without an app the base is empty and the URL has no scheme. Unless a URL was given in
    // dependencies, lookups and reports are then switched off below, while pinging goes on.
    lookup_url =
        dependencies.lookupUrl.isEmpty() ? QUrl(lookup_url_template().arg(base)) : dependencies.lookupUrl;
    report_url = dependencies.reportUrl.isEmpty() ? QUrl(base + report_path()) : dependencies.reportUrl;
    lookup_allowed = is_https(lookup_url);
    report_allowed = is_https(report_url);
    if (!lookup_allowed) {
        log_error_fmt(log_format("[PingMonitor] Target lookups are off: not an HTTPS address: %1%") %
                      lookup_url.toString().toStdString());
    }
    if (!report_allowed) {
        log_error_fmt(log_format("[PingMonitor] Reports are off: not an HTTPS address: %1%") %
                      report_url.toString().toStdString());
    }

    network = new QNetworkAccessManager(this);
    gateway_pinger = dependencies.makePinger(protocol_icmp, 0, this);
    connect(gateway_pinger, &Pinger::success, this, [this](int rtt) { onGatewayPingResult(rtt); });
    connect(gateway_pinger, &Pinger::failed, this, [this] { onGatewayPingResult(-1); });
    // Comes last, since a gateway that is found gets pinged at once and needs gateway_pinger with
    // its signals connected.
    detectGateway();
}

PingMonitor::~PingMonitor() = default;

// The pointer leads into the entry, so it is good only until that connection closes, expires or is
// monitored anew. Null means the id is not monitored.
const PingTarget* PingMonitor::monitoredTarget(int connection_id) const {
    const auto found = monitored.find(connection_id);
    return found == monitored.end() ? nullptr : &found->second->target;
}

// Gateway watch.

void PingMonitor::detectGateway() {
    if (detecting_gateway) {
        return;
    }
    log_debug("[PingMonitor] Detecting gateway...");
    auto* finder = new GatewayFinder(this);
    // The flag and the connections below are in place before findGateway runs, so a search that
    // ends inside that call is still handled and clears the flag.
    detecting_gateway = true;
    gateway_failures = 0;
    connect(finder, &GatewayFinder::found, this, [this, finder](const QString& address) {
        finder->deleteLater();
        onGatewayFound(address);
    });
    connect(finder, &GatewayFinder::failed, this, [this, finder](const QString& error) {
        finder->deleteLater();
        onGatewayFailed(error);
    });
    dependencies.findGateway(*finder);
}

void PingMonitor::onGatewayFound(const QString& address) {
    detecting_gateway = false;
    log_debug_fmt(log_format("[PingMonitor] Gateway: %1%") % address.toStdString());
    gateway_address = QHostAddress(address);
    // After a repeated search the running timer just goes on with the new address. Only the first
    // success creates the timer and pings without waiting for a period.
    if (gateway_timer != nullptr) {
        return;
    }
    gateway_timer = new QTimer(this);
    gateway_timer->setInterval(dependencies.timings.pingPeriod);
    connect(gateway_timer, &QTimer::timeout, this, &PingMonitor::pingGateway);
    gateway_timer->start();
    pingGateway();
}

void PingMonitor::onGatewayFailed(const QString& error) {
    detecting_gateway = false;
    log_debug_fmt(log_format("[PingMonitor] Detecting gateway failed: %1%") % error.toStdString());
    // With a timer running, the old address is still being pinged, and five more losses bring the
    // next search. Before the first success no pings exist to trigger one, so a retry is scheduled
    // instead.
    if (gateway_timer != nullptr) {
        return;
    }
    QTimer::singleShot(dependencies.timings.gatewayRetry, this, [this] { detectGateway(); });
}

void PingMonitor::pingGateway() {
    // Text that QHostAddress cannot parse leaves a null address, and then the tick sends nothing.
    if (!gateway_address.isNull()) {
        gateway_pinger->ping(gateway_address, dependencies.timings.pingTimeout);
    }
}

// Takes the round trip in milliseconds, or -1 for a failed ping. Four losses followed by one reply
// bring the count back to 0, so it takes five new losses to start a search. Losses during a search
// enter the statistics but not the count.
void PingMonitor::onGatewayPingResult(int rtt) {
    gateway_statistics.add(rtt);
    if (rtt >= 0) {
        gateway_failures = 0;
        return;
    }
    if (detecting_gateway) {
        return;
    }
    if (++gateway_failures >= gateway_failure_limit) {
        log_debug("[PingMonitor] The gateway is not repling to pings");
        detectGateway();
    }
}

// Connections.

void PingMonitor::onConnectionCreated(const std::shared_ptr<Connection>& connection) {
    // Captured weakly, so that the delay does not keep a closed connection alive. If it is gone
    // when the timer fires, no attempt is made.
    QTimer::singleShot(dependencies.timings.connectionDelay, this,
                       [this, weak = std::weak_ptr<Connection>(connection)] {
                           if (const auto alive = weak.lock()) {
                               startDetectionAttempt(alive, 0);
                           }
                       });
}

void PingMonitor::onConnectionClosed(const std::shared_ptr<Connection>& connection) {
    if (!connection) {
        return;
    }
    const int id = static_cast<int>(connection->id);
    // Connections that never got a ping method have no entry. An attempt still under way is not
    // touched here; it locks its own weak pointer before it starts monitoring.
    const auto found = monitored.find(id);
    if (found == monitored.end()) {
        return;
    }
    log_debug_fmt(log_format("[PingMonitor #%1%] Connection closed, stop monitoring") % id);
    monitored.erase(found);
}

// Method detection.

void PingMonitor::startDetectionAttempt(const std::shared_ptr<Connection>& connection, int attempt_number) {
    const QuorvelApp* app = QuorvelApp::instance();
    const auto account = app != nullptr ? app->account() : nullptr;
    // The lookup needs the account's token. Without an account detection ends here, with no retry
    // planned.
    if (account == nullptr) {
        return;
    }
    const int id = static_cast<int>(connection->id);
    const QHostAddress server = game_server_address(*connection);
    auto* attempt = new DetectionAttempt(id, connection, attempt_number, this);
    // Without a lookup the ICMP answer alone decides.
    attempt->lookupWithoutTarget = !lookup_allowed;
    // One deadline covers both the echo and the lookup. A failed echo is not listened for, so only
    // this timer ends an attempt in which neither gives a method.
    attempt->timer = new QTimer(attempt);
    attempt->timer->setSingleShot(true);
    attempt->timer->setInterval(dependencies.timings.attemptTimeout);
    connect(attempt->timer, &QTimer::timeout, this, [this, attempt] { onAttemptTimeout(attempt); });
    attempt->timer->start();

    attempt->icmpPinger = dependencies.makePinger(protocol_icmp, 0, attempt);
    connect(attempt->icmpPinger, &Pinger::success, attempt, [this, attempt] {
        // An early answer is only noted while the lookup is open, because a target from the lookup
        // takes precedence.
        attempt->icmpReplied = true;
        if (attempt->lookupWithoutTarget) {
            useFallbackIcmp(attempt);
        }
    });
    attempt->icmpPinger->ping(server, dependencies.timings.attemptTimeout);

    log_debug_fmt(log_format("[PingMonitor #%1%] Detecting ping method - attempt %2%") % id % attempt_number);
    // With lookups off, the attempt now rests on the echo and the timer alone.
    if (!lookup_allowed || attempt->finished) {
        return;
    }
    QUrl url = lookup_url;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ip"), server.toString());
    url.setQuery(query);
    QNetworkRequest request(url);
    // Only an HTTPS lookup_url gets this far, so the account's token is not put into a plain HTTP
    // request.
    request.setRawHeader(token_header_name(), (token_prefix() + account->token).toUtf8());
    request.setRawHeader("Accept", "application/json");
    attempt->lookupReply = network->get(request);
    attempt->lookupReply->setParent(attempt);
    connect(attempt->lookupReply, &QNetworkReply::finished, attempt,
            [this, attempt] { onLookupFinished(attempt); });
}

// Decides between three outcomes: a usable target ends the attempt; without one, an echo that was
// already answered selects the fallback; otherwise lookupWithoutTarget lets a later echo answer
// decide on its own, until the attempt's timer runs out.
void PingMonitor::onLookupFinished(DetectionAttempt* attempt) {
    if (attempt->finished) {
        return;
    }
    const auto connection = attempt->connection.lock();
    // Nothing is left to monitor, so the attempt ends without a successor.
    if (!connection) {
        finishAttempt(attempt);
        return;
    }
    if (handleLookupReply(attempt->lookupReply, connection)) {
        finishAttempt(attempt);
        return;
    }
    if (attempt->icmpReplied) {
        useFallbackIcmp(attempt);
    } else {
        attempt->lookupWithoutTarget = true;
    }
}

void PingMonitor::onAttemptTimeout(DetectionAttempt* attempt) {
    if (attempt->finished) {
        return;
    }
    // The lookup is still open but the server has answered the echo, so the fallback is taken
    // rather than another attempt.
    if (attempt->icmpReplied) {
        useFallbackIcmp(attempt);
        return;
    }
    finishAttempt(attempt);
    const int next = attempt->attempt + 1;
    // Attempts are numbered 0, 1 and 2. After number 2, next is 3 and the search for a method
    // ends.
    if (next >= detection_attempts) {
        log_warning_fmt(log_format("[PingMonitor #%1%] No ping method available") % attempt->connectionId);
        return;
    }
    // The weak pointer is copied into the timer's function because this attempt will be deleted
    // before the gap is over.
    QTimer::singleShot(dependencies.timings.attemptGap, this, [this, weak = attempt->connection, next] {
        if (const auto alive = weak.lock()) {
            startDetectionAttempt(alive, next);
        }
    });
}

// Must be called once a decision is made. The flag is set first because abort emits finished at
// once, which re-enters onLookupFinished and has to be turned away there. Deletion is deferred, so
// callers may still read the attempt afterwards, and may be running inside a signal of one of its
// children.
void PingMonitor::finishAttempt(DetectionAttempt* attempt) {
    attempt->finished = true;
    attempt->deleteLater();
    if (attempt->timer != nullptr) {
        attempt->timer->stop();
    }
    if (attempt->lookupReply != nullptr) {
        attempt->lookupReply->abort();
    }
}

void PingMonitor::useFallbackIcmp(DetectionAttempt* attempt) {
    // The echo and the attempt timer share one time-out and may both decide; the first one wins.
    if (attempt->finished) {
        return;
    }
    finishAttempt(attempt);
    const auto connection = attempt->connection.lock();
    if (!connection) {
        return;
    }
    log_debug_fmt(log_format("[PingMonitor #%1%] Using fallback ICMP method") % attempt->connectionId);
    startMonitoring(connection, PingTarget{game_server_address(*connection), protocol_icmp, 0});
}

// Returns true only when monitoring has really started. Any false sends the caller to the ICMP
// fallback, so a bad reply never ends detection by itself.
bool PingMonitor::handleLookupReply(QNetworkReply* reply, const std::shared_ptr<Connection>& connection) {
    const int id = static_cast<int>(connection->id);
    // HTTP error statuses count as errors here too. The logged status is 0 when no HTTP response
    // arrived.
    if (reply->error() != QNetworkReply::NoError) {
        log_debug_fmt(log_format("[PingMonitor #%1%] Getting ipfix failed[%2%]: %3%") % id %
                      reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() %
                      reply->errorString().toStdString());
        return false;
    }
    log_debug_fmt(log_format("[PingMonitor #%1%] Ipfix reply received") % id);
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    // Malformed JSON parses to a null document, which is no array either, so this check covers
    // both.
    if (!document.isArray()) {
        log_warning_fmt(log_format("[PingMonitor #%1%] Invalid ipfix JSON: %2%") % id % indented(document));
        return false;
    }
    const QJsonArray entries = document.array();
    if (entries.isEmpty()) {
        log_debug_fmt(log_format("[PingMonitor #%1%] No ipfix in reply") % id);
        return false;
    }
    // Only the first entry is used. A missing key or a wrong type yields an empty object at each
    // step, so one check afterwards is enough.
    const QJsonObject datacenter = entries.first().toObject().value(QStringLiteral("datacenter")).toObject();
    if (datacenter.isEmpty()) {
        log_warning_fmt(log_format("[PingMonitor #%1%] Invalid ipfix reply: %2%") % id % indented(document));
        return false;
    }
    const QHostAddress address(datacenter.value(QStringLiteral("ipfix")).toString());
    // Only the low 16 bits name a port; a value that is no whole number counts as missing.
    const auto port = static_cast<std::uint16_t>(datacenter.value(QStringLiteral("port")).toInteger(0));
    const QString protocol_text = datacenter.value(QStringLiteral("protocol")).toString();
    int protocol = 0;
    // The comparison is case-sensitive: "TCP" is accepted, "tcp" is not.
    if (protocol_text == QLatin1String("ICMP")) {
        protocol = protocol_icmp;
    } else if (protocol_text == QLatin1String("UDP")) {
        protocol = protocol_udp;
    } else if (protocol_text == QLatin1String("TCP")) {
        protocol = protocol_tcp;
    } else {
        log_warning_fmt(log_format("[PingMonitor #%1%] Invalid ipfix protocol: %2%") % id %
                        protocol_text.toStdString());
        return false;
    }
    // ICMP passes without a port. For TCP and UDP, 65536 is turned down like a missing port, since
    // its low 16 bits are 0.
    if (address.isNull() || (protocol != protocol_icmp && port == 0)) {
        log_warning_fmt(log_format("[PingMonitor #%1%] Invalid ipfix IP/port: %2%") % id %
                        indented(document));
        return false;
    }
    return startMonitoring(connection, PingTarget{address, protocol, port});
}

// Monitoring.

bool PingMonitor::startMonitoring(const std::shared_ptr<Connection>& connection, const PingTarget& target) {
    const int id = static_cast<int>(connection->id);
    if (target.protocol != protocol_icmp && target.port == 0) {
        log_error_fmt(log_format("[PingMonitor #%1%] Port missing") % id);
        return false;
    }
    if (target.protocol != protocol_icmp && target.protocol != protocol_tcp &&
        target.protocol != protocol_udp) {
        log_error_fmt(log_format("[PingMonitor #%1%] Unknown protocol %2%") % id % target.protocol);
        return false;
    }
    auto entry = std::make_unique<MonitoredConnection>();
    entry->connection = connection;
    entry->target = target;
    entry->pinger = dependencies.makePinger(target.protocol, target.port, this);
    // The handlers carry the id rather than the entry, which may be gone when they run, and look
    // it up each time.
    connect(entry->pinger, &Pinger::success, this, [this, id](int rtt) { onDirectPingResult(id, rtt); });
    connect(entry->pinger, &Pinger::failed, this, [this, id] { onDirectPingResult(id, -1); });
    entry->timer = new QTimer(this);
    entry->timer->setInterval(dependencies.timings.pingPeriod);
    connect(entry->timer, &QTimer::timeout, this, [this, id] { sendPing(id); });
    entry->timer->start();
    // Replaces an earlier entry for the same id, whose destructor stops its timer and pinger. It
    // has to happen before sendPing, which finds the entry through this map.
    monitored.insert_or_assign(id, std::move(entry));
    log_debug_fmt(log_format("[PingMonitor #%1%] Start monitoring") % id);
    sendPing(id);
    return true;
}

void PingMonitor::sendPing(int connection_id) {
    const auto found = monitored.find(connection_id);
    if (found == monitored.end()) {
        return;
    }
    MonitoredConnection& entry = *found->second;
    // Catches connections that vanished without onConnectionClosed. Erasing the entry also stops
    // the timer that led here.
    if (entry.connection.expired()) {
        monitored.erase(found);
        return;
    }
    // Stamped before the call: a pinger may report a failure before ping returns.
    entry.sentAt = wall_clock_ticks();
    entry.pinger->ping(entry.target.address, dependencies.timings.pingTimeout);
}

void PingMonitor::onDirectPingResult(int connection_id, int rtt) {
    const auto found = monitored.find(connection_id);
    if (found == monitored.end()) {
        return;
    }
    MonitoredConnection& entry = *found->second;
    // A result for a vanished connection is dropped; the next sendPing removes its entry.
    const auto connection = entry.connection.lock();
    if (!connection) {
        return;
    }
    // -1 when the connection has no round trip yet. A direct reply of 42 ms then adds 42 to one
    // series and -1 to the other.
    const int relay_rtt = connection->last_rtt().value_or(-1);
    entry.direct.add(rtt);
    entry.relay.add(relay_rtt);
    // Both samples were added first, so the statistics in the report already include this ping.
    uploadReport(connection_id, buildReport(entry.sentAt, rtt, entry.direct, relay_rtt, entry.relay), 0);
}

} // namespace quorvel

#include "moc_ping_monitor.cpp"

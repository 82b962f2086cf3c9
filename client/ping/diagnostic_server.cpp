/*
 * Probes one host at a steady interval and publishes round-trip, jitter, loss and spike figures
 * through change signals. start() resets the figures and seeks the target, through a host lookup
 * or, for the host "gateway", a GatewayFinder; the address found goes to startPinging, whose timer
 * sends the probes. Results arrive in onPingSuccess and onPingFailed, which update the shared
 * statistics and ignore events while running is false. Clearing the main sample series also clears
 * the jitter and loss series and the statistics.
 */
#include "client/ping/diagnostic_server.h"

#include "client/app/host_lookup.h"
#include "client/app/log.h"
#include "client/ping/dns_pinger.h"
#include "client/ping/gateway_finder.h"
#include "client/ping/icmp_pinger.h"
#include "client/ping/pinger.h"
#include "client/ping/tcp_pinger.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quorvel {

namespace {

// ICMP leaves the switch and shares the final return, so a kind outside the enumeration gets an
// ICMP pinger too.
Pinger* makeSystemPinger(DiagnosticServer::PingerKind kind, QObject* parent) {
    switch (kind) {
    case DiagnosticServer::PingerKind::tcp:
        // Port 0: 80, 443 and 853 are tried together.
        return new TcpPinger(0, parent);
    case DiagnosticServer::PingerKind::dns:
        return new DnsPinger(parent);
    case DiagnosticServer::PingerKind::icmp:
        break;
    }
    return new IcmpPinger(parent);
}

// Fills in only the functions left empty, so a caller may replace any subset. Afterwards none is
// empty, and the rest of the class calls them unchecked.
DiagnosticServer::Dependencies withDefaults(DiagnosticServer::Dependencies dependencies) {
    if (!dependencies.makePinger) {
        dependencies.makePinger = makeSystemPinger;
    }
    if (!dependencies.lookUpHost) {
        dependencies.lookUpHost = [](const QString& host, QObject* context,
                                     std::function<void(const QHostInfo&)> done) {
            lookup_host(host, context, std::move(done));
        };
    }
    if (!dependencies.findGateway) {
        dependencies.findGateway = [](GatewayFinder& finder) {
            finder.find_default(QString::fromLatin1(gateway_probe_host), gateway_probe_port,
                                GatewayFinder::No);
        };
    }
    if (!dependencies.singleShot) {
        dependencies.singleShot = [](std::chrono::milliseconds delay, QObject* context,
                                     std::function<void()> action) {
            QTimer::singleShot(delay, context, std::move(action));
        };
    }
    if (!dependencies.now) {
        dependencies.now = [] { return std::chrono::steady_clock::now(); };
    }
    return dependencies;
}

// The series hold unsigned 16-bit values; a round-trip time never comes near the limit, but a
// wrong one must not wrap around into a small value.
std::uint16_t sampleValue(std::int64_t value) {
    // 70000 becomes 65535 instead of wrapping to 4464, and a negative value becomes 0.
    return static_cast<std::uint16_t>(
        std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::uint16_t>::max()));
}

// Caps the 64-bit counters at the largest int, so a published count cannot turn negative.
int published(std::uint64_t count) {
    return static_cast<int>(std::min<std::uint64_t>(count, std::numeric_limits<int>::max()));
}

// Stores before emitting, so a handler that reads the property already sees the new value. An
// equal value emits nothing.
template <typename Value, typename Signal>
void publish(DiagnosticServer* monitor, Value& stored, Value value, Signal signal) {
    if (stored != value) {
        stored = value;
        emit(monitor->*signal)(value);
    }
}

void addSample(RTT_SamplesGenerator& series, std::int64_t value) {
    std::optional<RTT_Sample::time_point> now;
    series.samples().addSample(sampleValue(value), now);
}

} // namespace

DiagnosticServer::DiagnosticServer(QString host, QString ping_method, bool is_custom, QObject* parent)
    : DiagnosticServer(std::move(host), std::move(ping_method), is_custom, Dependencies{}, parent) {
}

// The initialisers build on one another: the completed dependencies make the pinger, ping_method
// is read before it is moved into m_pingMethod, and isGateway compares the stored m_host, because
// the parameter has been moved from by then.
DiagnosticServer::DiagnosticServer(QString host, QString ping_method, bool is_custom,
                                   Dependencies dependencies, QObject* parent)
    : RTT_SamplesGenerator(parent)
    , dependencies(withDefaults(std::move(dependencies)))
    , pinger(this->dependencies.makePinger(pingerKindFor(ping_method), this))
    , m_jitterSource(new RTT_SamplesGenerator(this))
    , m_packetLossSource(new RTT_SamplesGenerator(this))
    , m_host(std::move(host))
    , m_pingMethod(std::move(ping_method))
    , isGateway(m_host == QLatin1String("gateway"))
    , m_isCustom(is_custom) {
    connect(pinger, &Pinger::success, this, &DiagnosticServer::onPingSuccess);
    connect(pinger, &Pinger::failed, this, [this](QAbstractSocket::SocketError) { onPingFailed(); });
    // Direct: the store emits under its own lock, and the handler touches only the other stores.
    connect(this, &RTT_SamplesGenerator::samplesCleared, this, &DiagnosticServer::onSamplesCleared,
            Qt::DirectConnection);
}

DiagnosticServer::~DiagnosticServer() = default;

// The match is exact and case-sensitive. "UDP" selects DNS probes, and an unknown text such as
// "tcp" is logged and measured with ICMP.
DiagnosticServer::PingerKind DiagnosticServer::pingerKindFor(const QString& ping_method) {
    if (ping_method == QLatin1String("TCP")) {
        return PingerKind::tcp;
    }
    if (ping_method == QLatin1String("UDP")) {
        return PingerKind::dns;
    }
    if (ping_method != QLatin1String("ICMP")) {
        log_error("Unknown ping method: " + ping_method.toStdString());
    }
    return PingerKind::icmp;
}

void DiagnosticServer::start() {
    if (running) {
        return;
    }
    // Makes the lookup callbacks of earlier runs stale, since each compares the number it captured
    // with this one.
    ++runNumber;
    samples().clear();
    // Comes after the clear: onSamplesCleared, with running still false, leaves the statistics
    // empty.
    statistics.emplace();
    publishResolvedIp(QString());
    publish(this, m_minPing, 0, &DiagnosticServer::minPingChanged);
    publish(this, m_maxPing, 0, &DiagnosticServer::maxPingChanged);
    publish(this, m_avgPing, 0, &DiagnosticServer::avgPingChanged);
    publish(this, m_lastPing, 0, &DiagnosticServer::lastPingChanged);
    publish(this, m_lostPackets, 0, &DiagnosticServer::lostPacketsChanged);
    publish(this, m_packetLossPerc, 0.0F, &DiagnosticServer::packetLossPercChanged);
    publish(this, m_minJitter, 0, &DiagnosticServer::minJitterChanged);
    publish(this, m_avgJitter, 0, &DiagnosticServer::avgJitterChanged);
    publish(this, m_maxJitter, 0, &DiagnosticServer::maxJitterChanged);
    publish(this, m_spikes, 0, &DiagnosticServer::spikesChanged);
    // Running before the target is sought: an injected or immediate answer must find the run.
    running = true;
    if (isGateway) {
        startGatewayFinder();
    } else {
        const std::uint64_t run = runNumber;
        dependencies.lookUpHost(m_host, this, [this, run](const QHostInfo& info) {
            // A lookup of an earlier run, answering after a restart, would set the old target.
            if (run == runNumber) {
                onHostLookedUp(info);
            }
        });
    }
}

// Leaves the statistics and published figures as they are, so the last run can still be read. A
// host lookup under way is not cancelled; startPinging drops its address because running is false.
void DiagnosticServer::stop() {
    if (!running) {
        return;
    }
    if (pingTimer != nullptr) {
        pingTimer->stop();
        pingTimer->deleteLater();
        pingTimer = nullptr;
    }
    if (gatewayFinder != nullptr) {
        // Silenced too: its late answer would otherwise release the finder of a later run.
        gatewayFinder->disconnect(this);
        gatewayFinder->deleteLater();
        gatewayFinder = nullptr;
    }
    running = false;
}

// Restarts a running measurement, even for an unchanged host, so that figures of two targets do
// not mix. writeHost, by contrast, only stores and announces the name, and a run in progress keeps
// its target until the next start.
void DiagnosticServer::setHost(QString host) {
    if (running) {
        stop();
        m_host = std::move(host);
        emit hostChanged(m_host);
        start();
    } else {
        m_host = std::move(host);
        emit hostChanged(m_host);
    }
}

void DiagnosticServer::writeHost(const QString& host) {
    if (m_host != host) {
        m_host = host;
        emit hostChanged(m_host);
    }
}

// Only the first address is used. A failed lookup starts no timer and schedules no retry, while
// running stays true; another attempt therefore takes stop() and then start().
void DiagnosticServer::onHostLookedUp(const QHostInfo& info) {
    if (info.error() != QHostInfo::NoError) {
        emit unreacheable();
        emit logMessage(QCoreApplication::translate("DiagnosticServer", "Cannot resolve %1: %2")
                            .arg(m_host, info.errorString()));
        return;
    }
    const auto addresses = info.addresses();
    if (addresses.isEmpty()) {
        emit unreacheable();
        emit logMessage(QCoreApplication::translate("DiagnosticServer", "No IP found for %1").arg(m_host));
        return;
    }
    const QHostAddress& address = addresses.front();
    if (logging_enabled()) {
        log_debug(
            QStringLiteral("[Diagnostic] Resolved: %1 -> %2").arg(m_host, address.toString()).toStdString());
    }
    startPinging(address);
}

// Keeps to one finder at a time: a request made during a search leaves that search alone. The
// signals are connected before the search begins, so an immediate answer is heard.
void DiagnosticServer::startGatewayFinder() {
    if (gatewayFinder != nullptr) {
        return;
    }
    gatewayFinder = new GatewayFinder(this);
    connect(gatewayFinder, &GatewayFinder::found, this, &DiagnosticServer::onGatewayFound);
    connect(gatewayFinder, &GatewayFinder::failed, this, &DiagnosticServer::onGatewayFailed);
    dependencies.findGateway(*gatewayFinder);
}

void DiagnosticServer::onGatewayFound(const QString& address) {
    emit logMessage(QCoreApplication::translate("DiagnosticServer", "Gateway: %1").arg(address));
    startPinging(QHostAddress(address));
    // A handler of logMessage may have called stop(), which has then released the finder already.
    // deleteLater is needed because this method runs inside the finder's own signal.
    if (gatewayFinder != nullptr) {
        gatewayFinder->disconnect(this);
        gatewayFinder->deleteLater();
        gatewayFinder = nullptr;
    }
}

void DiagnosticServer::onGatewayFailed(const QString& error) {
    emit logMessage(QCoreApplication::translate("DiagnosticServer", "Cannot find gateway: %1").arg(error));
    emit unreacheable();
    // By the time the delay is over the finder has been released below, so startGatewayFinder
    // creates a new one. Running is tested then, not now, because stop() may come in between.
    dependencies.singleShot(gatewayRetryDelay, this, [this] {
        if (running) {
            log_debug("Restart gateway finder");
            startGatewayFinder();
        }
    });
    if (gatewayFinder != nullptr) {
        gatewayFinder->disconnect(this);
        gatewayFinder->deleteLater();
        gatewayFinder = nullptr;
    }
}

void DiagnosticServer::startPinging(const QHostAddress& address) {
    if (!running) {
        return;
    }
    // A gateway search repeated during a run gets here with the old timer still probing the
    // previous address; it is replaced so that only one timer sends probes.
    if (pingTimer != nullptr) {
        pingTimer->stop();
        pingTimer->deleteLater();
    }
    publishResolvedIp(address.toString());
    pingTimer = new QTimer(this);
    connect(pingTimer, &QTimer::timeout, this,
            [prober = pinger, address] { prober->ping(address, probeTimeout); });
    // The timer first fires after a full interval, so no probe is sent at once.
    pingTimer->start(probeInterval);
}

void DiagnosticServer::onPingSuccess(int rtt) {
    if (!running || !statistics) {
        return;
    }
    DiagnosticStatistics& stats = *statistics;
    addSample(*this, rtt);

    RunningStats& rtts = stats.rttStats;
    rtts.min = std::min(rtts.min, rtt);
    rtts.max = std::max(rtts.max, rtt);
    ++rtts.count;
    rtts.sum += rtt;

    // Jitter is the running mean of the absolute differences between successive answers, so the
    // first answer has none. Answers of 20, 30 and 25 ms give differences 10 and 5, and jitter 10,
    // then 15 / 2 = 7.5, which is stored as the sample 7. A loss does not reset previousRtt, so a
    // difference can span lost probes.
    if (stats.previousRtt) {
        ++stats.rttDeltaCount;
        // Widened to 64 bits before subtracting, so the difference cannot overflow an int.
        stats.rttDeltaSum += std::abs(std::int64_t(rtt) - std::int64_t(*stats.previousRtt));
        const double jitter = double(stats.rttDeltaSum) / double(stats.rttDeltaCount);
        addSample(*m_jitterSource, std::int64_t(jitter));
        RunningStats& jitters = stats.jitterStats;
        // Minimum and maximum follow the running mean, not single differences. The comparison uses
        // the fraction, but the stored value is truncated: 7.5 against a minimum of 10 stores 7.
        if (double(jitters.min) > jitter) {
            jitters.min = std::int32_t(jitter);
        }
        if (jitter > double(jitters.max)) {
            jitters.max = std::int32_t(jitter);
        }
        ++jitters.count;
        jitters.sum = std::int64_t(double(jitters.sum) + jitter);
        publish(this, m_minJitter, int(jitters.min), &DiagnosticServer::minJitterChanged);
        publish(this, m_maxJitter, int(jitters.max), &DiagnosticServer::maxJitterChanged);
        publish(this, m_avgJitter, int(jitters.mean()), &DiagnosticServer::avgJitterChanged);
    }

    publish(this, m_minPing, int(rtts.min), &DiagnosticServer::minPingChanged);
    publish(this, m_maxPing, int(rtts.max), &DiagnosticServer::maxPingChanged);
    publish(this, m_avgPing, int(rtts.mean()), &DiagnosticServer::avgPingChanged);
    publish(this, m_lastPing, rtt, &DiagnosticServer::lastPingChanged);

    ++stats.successCount;
    updatePacketLossPerc();

    // Tested before the new value joins the window, so that it is judged against earlier answers
    // and not against itself.
    if (isSpike(stats.window, rtt)) {
        ++stats.spikeCount;
        publish(this, m_spikes, published(stats.spikeCount), &DiagnosticServer::spikesChanged);
        emit logMessage(QCoreApplication::translate("DiagnosticServer", "Spike detected (%1 ms)").arg(rtt));
    }
    stats.window.push_back(rtt);
    stats.previousRtt = rtt;
    emit rttMeasured(rtt);
}

void DiagnosticServer::onPingFailed() {
    if (!running || !statistics) {
        return;
    }
    DiagnosticStatistics& stats = *statistics;
    ++stats.lossCount;
    // Equality makes this fire once per set of statistics, at the third loss, and only if nothing
    // has answered yet.
    if (stats.lossCount == 3 && stats.successCount == 0) {
        emit unreacheable();
    }
    // A loss enters both series as 0. The round-trip statistics are left alone, so it does not
    // pull the published minimum or average down.
    addSample(*m_packetLossSource, 0);
    addSample(*this, 0);
    publish(this, m_lostPackets, published(stats.lossCount), &DiagnosticServer::lostPacketsChanged);
    updatePacketLossPerc();

    const auto now = dependencies.now();
    // start() does not reset the time of the last message, so the spacing also holds across
    // restarts.
    if (!lastLossMessageTime || now - *lastLossMessageTime >= lossMessageSpacing) {
        emit logMessage(QCoreApplication::translate("DiagnosticServer", "Packet loss detected"));
        lastLossMessageTime = now;
    }

    // Losses are counted in total, not in a row: the 5th, 10th and 15th each start a new search,
    // in case the gateway's address has changed. Probing of the old address goes on until an
    // answer arrives.
    if (stats.lossCount % 5 == 0 && isGateway) {
        log_debug("Restart gateway finder");
        startGatewayFinder();
    }
}

void DiagnosticServer::updatePacketLossPerc() {
    const std::uint64_t losses = statistics->lossCount;
    const std::uint64_t total = losses + statistics->successCount;
    // The casts come before the division, which would otherwise be whole-number: 1 loss and 3
    // answers give 0.25 * 100 = 25. With no results yet the value is 0.
    const float value = total == 0 ? 0.0F : float(losses) / float(total) * 100.0F;
    publish(this, m_packetLossPerc, value, &DiagnosticServer::packetLossPercChanged);
}

// During a run the counts begin again from a fresh set; otherwise the statistics stay empty, and
// the ping handlers return early on that.
void DiagnosticServer::onSamplesCleared() {
    m_jitterSource->samples().clear();
    m_packetLossSource->samples().clear();
    statistics.reset();
    if (running) {
        statistics.emplace();
    }
}

// A gateway found again at the same address causes no second signal.
void DiagnosticServer::publishResolvedIp(const QString& value) {
    if (m_resolvedIp != value) {
        m_resolvedIp = value;
        emit resolvedIpChanged(m_resolvedIp);
    }
}

} // namespace quorvel

#include "moc_diagnostic_server.cpp"

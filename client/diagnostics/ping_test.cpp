/*
 * Sends rounds of three probes at a fixed pace and gathers the replies into one record per
 * protocol. Starting resolves the host, then creates the outcome and sends the first round; after
 * that a PacedTimer drives sendProbes until the margin before the deadline. Replies and failures
 * come back as pinger signals, and a pointer to member leads each to its own ProtocolStats. They
 * are ignored until the outcome exists and once the test is done.
 */
#include "client/diagnostics/ping_test.h"

#include "client/app/log.h"
#include "client/diagnostics/paced_timer.h"
#include "client/ping/dns_pinger.h"
#include "client/ping/icmp_pinger.h"
#include "client/ping/tcp_pinger.h"

#include <QJsonArray>

#include <cstdlib>

namespace quorvel {
namespace {

using namespace std::chrono_literals;

constexpr auto probe_interval = 100ms;
// Also the margin before the deadline in which no cycle starts, so every probe is decided in time.
constexpr auto probe_timeout = 1000ms;
constexpr std::uint16_t tcp_probe_port = 443;

// Made without parents; the constructor that receives them adopts all three.
PingTest::Pingers system_pingers() {
    auto* tcp = new TcpPinger(nullptr);
    tcp->setPort(tcp_probe_port);
    return {new IcmpPinger(nullptr), tcp, new DnsPinger(nullptr)};
}

} // namespace

void PingTest::ProtocolStats::addRtt(int rtt) {
    if (!samples.empty()) {
        // A failure before counts as -1, so the term is then rtt + 1.
        jitterSum += static_cast<std::uint32_t>(std::abs(samples.back() - rtt));
    }
    samples.push_back(rtt);
    rttSum += static_cast<std::uint32_t>(rtt);
}

// Leaves received and both sums alone: the loss comes from sent against received, not from
// counting failures here.
void PingTest::ProtocolStats::addFailure() {
    samples.push_back(-1);
}

std::uint32_t PingTest::ProtocolStats::averageRtt() const {
    return received == 0 ? 0 : rttSum / received;
}

// Replies of 20, 30 and 26 ms add 10 and 4 to the sum, so the result is 14 / 3, about 4.7.
float PingTest::ProtocolStats::jitter() const {
    return received < 2 ? 0.0F : static_cast<float>(jitterSum) / static_cast<float>(received);
}

// Testing received first also covers a test that sent nothing, which would otherwise divide by
// zero. The answered share is rounded down, so the loss is rounded up: 2 of 3 answered gives 100 -
// 66 = 34.
std::uint32_t PingTest::ProtocolStats::packetLossPerc() const {
    return received == 0 ? 100 : 100 - received * 100 / sent;
}

QJsonObject PingTest::ProtocolStats::toJson() const {
    QJsonArray list;
    for (const std::int32_t sample : samples) {
        list.append(sample);
    }
    return {
        {QStringLiteral("sent"), static_cast<qint64>(sent)},
        {QStringLiteral("received"), static_cast<qint64>(received)},
        {QStringLiteral("rtt"), static_cast<qint64>(averageRtt())},
        {QStringLiteral("jitter"), static_cast<double>(jitter())},
        {QStringLiteral("packetLossPerc"), static_cast<qint64>(packetLossPerc())},
        {QStringLiteral("samples"), list},
    };
}

QJsonObject PingTest::Result::toJson() const {
    return {
        {QStringLiteral("icmp"), icmp.toJson()},
        {QStringLiteral("tcp"), tcp.toJson()},
        {QStringLiteral("udp"), udp.toJson()},
    };
}

PingTest::PingTest(const QString& host, int durationMs, QObject* parent)
    : PingTest(host, durationMs, system_pingers(), parent) {
}

PingTest::PingTest(const QString& host, int durationMs, Pingers pingers, QObject* parent)
    : DiagnosticTest(parent)
    , icmpPinger(pingers.icmp)
    , tcpPinger(pingers.tcp)
    , udpPinger(pingers.udp)
    , host(host) {
    setDuration(durationMs);
    // The pingers must not be null, as each is used here at once.
    const auto bind = [this](Pinger* pinger, ProtocolStats Result::*record) {
        pinger->setParent(this);
        connect(pinger, &Pinger::success, this, [this, record](int rtt) { onPingSucceeded(record, rtt); });
        connect(pinger, &Pinger::failed, this, [this, record] { onPingFailed(record); });
    };
    bind(icmpPinger, &Result::icmp);
    bind(tcpPinger, &Result::tcp);
    bind(udpPinger, &Result::udp);
    connect(
        this, &DiagnosticTest::finished, this,
        [this] {
            // Still null when the test ends before its host is resolved.
            if (probeTimer) {
                probeTimer->stop();
            }
        },
        Qt::DirectConnection);
}

PingTest::~PingTest() = default;

void PingTest::onStart() {
    log_info("Start Ping test (host: " + host.toStdString() + ")");
    // A literal address needs no lookup, so the first round goes out within this call.
    if (const QHostAddress literal(host); !literal.isNull()) {
        onHostResolved(literal);
        return;
    }
    resolveHost(
        host, [this](const QHostAddress& resolved) { onHostResolved(resolved); }, true);
}

void PingTest::onHostResolved(const QHostAddress& resolved) {
    address = resolved;
    probeTimer = std::make_unique<PacedTimer>(clock(), this, probe_interval, [this] { sendProbes(); });
    probeTimer->start();
    runBeforeDeadline(static_cast<int>(probe_timeout.count()), [this] {
        log_debug("Waiting for remaining ping replies...");
        probeTimer->stop();
    });
    // sendProbes counts into the outcome, so it must exist first. The timer's first turn is one
    // interval away, so the opening round is sent directly.
    outcome = std::make_unique<Result>();
    sendProbes();
}

// Counted before the call: a pinger may report a failure before ping returns.
void PingTest::sendProbes() {
    ++outcome->icmp.sent;
    icmpPinger->ping(address, probe_timeout);
    ++outcome->tcp.sent;
    tcpPinger->ping(address, probe_timeout);
    ++outcome->udp.sent;
    udpPinger->ping(address, probe_timeout);
}

void PingTest::onPingSucceeded(ProtocolStats Result::*record, int rtt) {
    // Late replies are dropped, so the counts stay as they were when the test ended.
    if (isDone() || !outcome) {
        return;
    }
    ProtocolStats& stats = (*outcome).*record;
    ++stats.received;
    stats.addRtt(rtt);
}

void PingTest::onPingFailed(ProtocolStats Result::*record) {
    if (isDone() || !outcome) {
        return;
    }
    ((*outcome).*record).addFailure();
}

DiagnosticTest::Result* PingTest::result() {
    return outcome.get();
}

} // namespace quorvel

#include "moc_ping_test.cpp"

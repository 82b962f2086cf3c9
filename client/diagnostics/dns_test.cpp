/*
 * Compares the system's DNS server with a list of other services by querying them side by side.
 * onStart() copies the list, merges the system server into it and starts a timer whose rounds
 * query every entry; onDnsReply() adds the answers to the entries' counters. Sending stops ahead
 * of the deadline, and result() sorts the entries by average reply time and looks up the system
 * server's new position, from which toJson() derives a score. These steps share one Result, made
 * anew by each start.
 */
#include "client/diagnostics/dns_test.h"

#include "client/app/log.h"
#include "client/ping/dns_pinger.h"

#include <QJsonArray>
#include <QTimer>

#include <algorithm>

namespace quorvel {
namespace {

using namespace std::chrono_literals;

constexpr int dns_query_interval_ms = 100;
// Also the margin before the deadline in which nothing is sent, so every query is decided in time.
constexpr auto dns_query_timeout = 1000ms;

QString dns_address_text(const QHostAddress& address) {
    return address.isNull() ? QString() : address.toString();
}

} // namespace

bool is_private_use(const QHostAddress& address) {
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped) {
        return (v4 >> 24) == 10 || (v4 >> 20) == ((172U << 4) | 1U) || (v4 >> 16) == ((192U << 8) | 168U);
    }
    return address.protocol() == QAbstractSocket::IPv6Protocol && (address.toIPv6Address()[0] & 0xFE) == 0xFC;
}

// Averages over replies of both kinds, with and without address records; unanswered queries count
// for nothing. Three replies adding up to 60 ms give 20.
float DnsTest::Server::averageRtt() const {
    const std::uint32_t answered = queriesSuccess + queriesError;
    return answered == 0 ? 0.0F : static_cast<float>(rttSum) / static_cast<float>(answered);
}

// The null check keeps an entry without a second address from matching a null address through it.
bool DnsTest::Server::answers(const QHostAddress& address) const {
    return primary == address || (!secondary.isNull() && secondary == address);
}

std::vector<DnsTest::Server> DnsTest::publicServices() {
    const auto service = [](const char* description, const char* primary, const char* secondary,
                            const char* location) {
        Server server;
        server.primary = QHostAddress(QString::fromLatin1(primary));
        server.secondary = QHostAddress(QString::fromLatin1(secondary));
        server.description = QString::fromLatin1(description);
        server.location = QString::fromLatin1(location);
        return server;
    };
    return {
        service("Cloudflare DNS", "1.1.1.1", "1.0.0.1", "Australia (APNIC)"),
        service("Google Public DNS", "8.8.8.8", "8.8.4.4", "California (Google LLC)"),
        service("OpenDNS", "208.67.222.222", "208.67.220.220", "California (Cisco)"),
        service("Quad9", "9.9.9.9", "149.112.112.112", "Berkeley"),
    };
}

DnsTest::DnsTest(const QString& domain, int durationMs, QObject* parent)
    : DnsTest(domain, durationMs, publicServices(), system_dns_servers, parent) {
}

DnsTest::DnsTest(const QString& domain, int durationMs, std::vector<Server> services,
                 SystemDnsSource systemDns, QObject* parent)
    : DiagnosticTest(parent)
    , pinger(new DnsPinger(this))
    , domain(domain)
    , builtInServers(std::move(services))
    , systemDnsSource(std::move(systemDns)) {
    setDuration(durationMs);
    pinger->reportReplies = true;
    connect(pinger, &DnsPinger::dnsReply, this, &DnsTest::onDnsReply);
}

DnsTest::~DnsTest() = default;

void DnsTest::onStart() {
    log_info("Start DNS test (domain: " + domain.toStdString() + ")");
    outcome = std::make_unique<Result>();
    // A copy, so that marking and sorting the entries of one run leave the built-in list as it
    // was.
    outcome->servers = builtInServers;
    detectSystemDns();
    if (!systemServer) {
        emit errorOccurred(tr("Cannot determine the system DNS servers"));
        return;
    }
    queryTimer = new QTimer(this);
    queryTimer->setInterval(dns_query_interval_ms);
    connect(queryTimer, &QTimer::timeout, this, &DnsTest::sendQueries);
    connect(this, &DiagnosticTest::finished, queryTimer, &QTimer::stop);
    queryTimer->start();
    sendQueries();
    runBeforeDeadline(static_cast<int>(dns_query_timeout.count()), [this] {
        log_debug("Waiting for remaining DNS replies...");
        queryTimer->stop();
    });
}

// Leaves `systemServer` unset when there is no source, no answer from it or no usable primary
// address, which onStart() reports as an error. A secondary that does not parse merely stays null.
void DnsTest::detectSystemDns() {
    const SystemDnsServers texts = systemDnsSource ? systemDnsSource() : SystemDnsServers{};
    if (!texts) {
        return;
    }
    const QHostAddress primary(texts->first);
    const QHostAddress secondary(texts->second);
    if (primary.isNull()) {
        return;
    }
    log_info("System DNS servers: " + dns_address_text(primary).toStdString() + " - " +
             dns_address_text(secondary).toStdString());

    auto& servers = outcome->servers;
    auto match = std::find_if(servers.begin(), servers.end(),
                              [&](const Server& server) { return server.answers(primary); });
    if (match == servers.end() && !secondary.isNull()) {
        match = std::find_if(servers.begin(), servers.end(),
                             [&](const Server& server) { return server.answers(secondary); });
    }

    Server system;
    system.primary = primary;
    system.secondary = secondary;
    system.isSystemDns = true;
    if (is_private_use(primary)) {
        system.location = tr("Local Network");
        system.description = tr("Local DNS server");
    } else if (match != servers.end()) {
        system.location = match->location;
        system.description = match->description;
    } else {
        system.location = tr("Unknown");
    }
    systemServer = system;

    // A matching service is marked in place, as a second entry for it would be queried again in
    // each round. Appending may reallocate the vector, so `match` must not be used after it.
    if (match != servers.end()) {
        match->isSystemDns = true;
    } else {
        servers.push_back(system);
    }
}

void DnsTest::sendQueries() {
    for (Server& server : outcome->servers) {
        // Even counts go to the primary and odd ones to the secondary, so both addresses feed one
        // average; an entry without a secondary sends everything to its primary.
        const bool toSecondary = !server.secondary.isNull() && server.queriesSent % 2 == 1;
        pinger->ping(toSecondary ? server.secondary : server.primary, dns_query_timeout);
        ++server.queriesSent;
    }
}

void DnsTest::onDnsReply(const QHostAddress& server, bool hasAddressRecords, int rtt) {
    // Replies after the end are dropped, so the counters that result() sorted by do not change
    // afterwards.
    if (isDone() || !outcome) {
        return;
    }
    auto& servers = outcome->servers;
    const auto entry = std::find_if(servers.begin(), servers.end(),
                                    [&](const Server& candidate) { return candidate.answers(server); });
    if (entry == servers.end()) {
        return;
    }
    ++(hasAddressRecords ? entry->queriesSuccess : entry->queriesError);
    // A negative time counts as 0; converted to unsigned it would add a huge value to the sum.
    entry->rttSum += static_cast<std::uint32_t>(std::max(rtt, 0));
}

DiagnosticTest::Result* DnsTest::result() {
    if (!outcome) {
        return nullptr;
    }
    auto& servers = outcome->servers;
    // A service that never answered has no average to compare: it goes after every one that did,
    // rather than first with its average of 0.
    std::sort(servers.begin(), servers.end(), [](const Server& a, const Server& b) {
        const bool aAnswered = a.queriesSuccess + a.queriesError > 0;
        const bool bAnswered = b.queriesSuccess + b.queriesError > 0;
        if (aAnswered != bAnswered) {
            return aAnswered;
        }
        return a.averageRtt() < b.averageRtt();
    });
    const auto marked =
        std::find_if(servers.begin(), servers.end(), [](const Server& server) { return server.isSystemDns; });
    if (marked != servers.end()) {
        outcome->systemDnsIndex = static_cast<int>(marked - servers.begin());
    }
    const int index = outcome->systemDnsIndex;
    // One reply with address records from the system server is enough. If it sent only errors or
    // nothing, the test fails even when the other services worked.
    if (!servers.empty() && index >= 0 && servers[static_cast<std::size_t>(index)].queriesSuccess > 0) {
        return outcome.get();
    }
    emit errorOccurred(tr("DNS resolution is not working, check your DNS configuration"));
    return nullptr;
}

QJsonObject DnsTest::Result::toJson() const {
    QJsonArray list;
    for (std::size_t i = 0; i < servers.size(); ++i) {
        const Server& server = servers[i];
        list.append(QJsonObject{
            {QStringLiteral("address"), dns_address_text(server.primary)},
            {QStringLiteral("address2"), dns_address_text(server.secondary)},
            {QStringLiteral("description"), server.description},
            {QStringLiteral("location"), server.location},
            {QStringLiteral("isSystemDns"), static_cast<int>(i) == systemDnsIndex},
            {QStringLiteral("queriesSent"), static_cast<qint64>(server.queriesSent)},
            {QStringLiteral("queriesSuccess"), static_cast<qint64>(server.queriesSuccess)},
            {QStringLiteral("queriesError"), static_cast<qint64>(server.queriesError)},
            {QStringLiteral("rtt"), static_cast<double>(server.averageRtt())},
        });
    }
    // Among several servers the score falls evenly from 100 for first place to 50 for last: of
    // five, index 2 gives 100 - 100 / 4 = 75. It stays 0 when the system server had no success. A
    // single server is handled apart, since n - 1 would be a zero divisor.
    const int n = static_cast<int>(servers.size());
    int speed = 0;
    if (n == 1) {
        speed = 100;
    } else if (systemDnsIndex >= 0 && systemDnsIndex < n &&
               servers[static_cast<std::size_t>(systemDnsIndex)].queriesSuccess > 0) {
        speed = 100 - (systemDnsIndex * 50) / (n - 1);
    }
    return {
        {QStringLiteral("servers"), list},
        {QStringLiteral("systemDnsSpeedPerc"), speed},
        {QStringLiteral("systemDnsIndex"), systemDnsIndex},
    };
}

} // namespace quorvel

#include "moc_dns_test.cpp"

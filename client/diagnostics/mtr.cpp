#include "client/diagnostics/mtr.h"

#include "client/app/host_lookup.h"
#include "client/app/log.h"
#include "client/diagnostics/paced_timer.h"
#include "client/ping/icmp_pinger.h"
#include "client/ping/ping_io_thread.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QJsonArray>

#include <algorithm>
#include <limits>
#include <utility>

namespace quorvel {
namespace {

using namespace std::chrono_literals;

constexpr auto echo_interval = 50ms;
// Also the margin before the deadline in which nothing is sent, so every request is decided in time.
constexpr auto reply_timeout = 1000ms;
constexpr int max_ttl = 30;

// How the route test counts an ended echo.
enum class Answer { success, unreachable, ttl_expired, lost };

Answer classify(platform::IcmpEchoStatus status) {
    switch (status) {
    case platform::IcmpEchoStatus::reply:
        return Answer::success;
    case platform::IcmpEchoStatus::network_unreachable:
    case platform::IcmpEchoStatus::other_error:
        return Answer::unreachable;
    case platform::IcmpEchoStatus::time_exceeded:
        return Answer::ttl_expired;
    default:
        return Answer::lost;
    }
}

int whole_ms(std::chrono::milliseconds time) {
    return static_cast<int>(
        std::clamp<std::chrono::milliseconds::rep>(time.count(), 0, std::numeric_limits<int>::max()));
}

std::string text_of(const QHostAddress& address) {
    return address.toString().toStdString();
}

} // namespace

Mtr::NameLookups Mtr::NameLookups::system() {
    return {[](const QString& address, QObject* context, std::function<void(const QHostInfo&)> done) {
                return lookup_host(address, context, std::move(done));
            },
            [](QObject* context, int id) { abort_host_lookup(context, id); }};
}

Mtr::Mtr(const QString& host, int durationMs, QObject* parent) : Mtr(host, durationMs, Services{}, parent) {
}

Mtr::Mtr(const QString& host, int durationMs, Services services, QObject* parent)
    : DiagnosticTest(parent)
    , pinger(new IcmpPinger(std::move(services.echo),
                            services.echoExecutor ? services.echoExecutor : ping_executor(), this))
    , host(host)
    , nameLookups(std::move(services.names)) {
    setDuration(durationMs);
    connect(
        this, &DiagnosticTest::finished, this,
        [this] {
            if (probeTimer) {
                probeTimer->stop();
            }
            abortNameLookups();
        },
        Qt::DirectConnection);
    connect(pinger, &IcmpPinger::echoSendCompleted, this, &Mtr::onEchoReply);
}

Mtr::~Mtr() = default;

void Mtr::onStart() {
    if (logging_enabled()) {
        log_info("Starting MTR for " + host.toStdString());
    }
    if (const QHostAddress literal(host); !literal.isNull()) {
        onHostResolved(literal);
        return;
    }
    resolveHost(
        host,
        [this](const QHostAddress& address) {
            // The server's hop shows the name it was given, without a reverse lookup.
            names.insert(address, host);
            onHostResolved(address);
        },
        true);
}

void Mtr::onHostResolved(const QHostAddress& address) {
    server = address;
    probeTimer = std::make_unique<PacedTimer>(clock(), this, echo_interval, [this] { sendProbe(); });
    probeTimer->start();
    runBeforeDeadline(static_cast<int>(reply_timeout.count()), [this] {
        log_debug("Waiting for remaining MTR replies...");
        probeTimer->stop();
    });
    outcome = std::make_unique<Result>();
    sendProbe();
}

Mtr::Hop& Mtr::hop(int ttl) {
    auto& hops = outcome->hops;
    if (hops.size() <= static_cast<std::size_t>(ttl)) {
        hops.resize(static_cast<std::size_t>(ttl) + 1);
    }
    return hops[static_cast<std::size_t>(ttl)];
}

void Mtr::sendProbe() {
    const int ttl = nextTtl;
    const auto& hops = outcome->hops;
    int bound = max_ttl;
    // While the server's last answer was a loss the cycle widens again, in case its route grew.
    if (serverTtl > 0 && static_cast<std::size_t>(serverTtl) < hops.size() &&
        !hops[static_cast<std::size_t>(serverTtl)].lost) {
        bound = serverTtl;
    }
    nextTtl = ttl >= bound ? 1 : ttl + 1;
    ++hop(ttl).sent;
    pinger->ttl = static_cast<std::uint8_t>(ttl);
    pinger->ping(server, reply_timeout);
}

void Mtr::onEchoReply(const IcmpEchoReply& reply) {
    const int ttl = reply.request_ttl;
    if (isDone() || !outcome || ttl == 0) {
        return;
    }
    const Answer answer = classify(reply.status);
    const QHostAddress& from = reply.from;
    const int time = whole_ms(reply.round_trip);
    auto& hops = outcome->hops;

    int counted = ttl;
    const auto holder = from.isNull() ? hops.end()
                                      : std::find_if(hops.begin(), hops.end(),
                                                     [&](const Hop& h) { return h.address == from; });
    if (holder != hops.end()) {
        const int held = static_cast<int>(holder - hops.begin());
        if (held != ttl && answer != Answer::success) {
            if (logging_enabled()) {
                log_debug("Intermediate hop " + text_of(from) + " TTL changed from " + std::to_string(held) +
                          " to " + std::to_string(ttl) + ", ignore");
            }
            counted = held;
        } else if (held != ttl && ttl >= held) {
            log_debug("The actual server TTL is lower, ignore");
            return;
        } else if (held != ttl) {
            if (logging_enabled()) {
                log_debug("Refined server TTL: " + std::to_string(held) + " to " + std::to_string(ttl));
            }
            // The server's data moves down to the lower hop; the higher one starts afresh.
            hops[static_cast<std::size_t>(ttl)] = hops[static_cast<std::size_t>(held)];
            hops[static_cast<std::size_t>(held)] = Hop{};
        }
    } else {
        Hop& target = hop(ttl);
        if (!from.isNull()) {
            target.address = from;
            target.error = Error::NoError;
            if (target.host.isEmpty()) {
                target.host = from.toString();
            }
            if (const auto cached = names.constFind(from); cached != names.constEnd()) {
                target.host = *cached;
            } else {
                lookUpName(from);
            }
        }
    }

    Hop& target = hop(counted);
    if (answer == Answer::lost || answer == Answer::unreachable ||
        (answer == Answer::ttl_expired && from.isNull())) {
        target.lost = true;
        if (answer == Answer::unreachable) {
            target.error = Error::Unreacheable;
        }
        return;
    }
    // Round trips are whole milliseconds, so a nearby hop's best may be a real 0: only the first
    // counted reply sets it unconditionally.
    const bool firstReply = target.recv == 0;
    // A router that answers for several TTLs is counted at one hop, never beyond what it was sent.
    target.recv = std::min(target.sent, target.recv + 1);
    target.rttSum += time;
    if (firstReply || time < target.minRtt) {
        target.minRtt = time;
    }
    target.maxRtt = std::max(target.maxRtt, time);
    target.lastRtt = time;
    target.lost = false;
    if (answer == Answer::success) {
        serverTtl = counted;
    }
}

void Mtr::lookUpName(const QHostAddress& address) {
    names.insert(address, QString());
    const int id = nameLookups.lookup(
        address.toString(), this, [this, address](const QHostInfo& info) { onReverseLookup(address, info); });
    pendingLookups.push_back(id);
}

void Mtr::onReverseLookup(const QHostAddress& address, const QHostInfo& info) {
    std::erase(pendingLookups, info.lookupId());
    if (isDone()) {
        return;
    }
    const QString name = info.hostName();
    if (info.error() != QHostInfo::NoError || name.isEmpty()) {
        if (logging_enabled()) {
            log_debug(text_of(address) + " reverse lookup failed: " + info.errorString().toStdString());
        }
        return;
    }
    names.insert(address, name);
    if (name == address.toString()) {
        return;
    }
    if (logging_enabled()) {
        log_debug("Address " + text_of(address) + " resolved to " + name.toStdString());
    }
    auto& hops = outcome->hops;
    if (const auto holder =
            std::find_if(hops.begin(), hops.end(), [&](const Hop& h) { return h.address == address; });
        holder != hops.end()) {
        holder->host = name;
    }
}

void Mtr::abortNameLookups() {
    for (const int id : std::exchange(pendingLookups, {})) {
        nameLookups.abort(this, id);
    }
}

DiagnosticTest::Result* Mtr::result() {
    if (outcome) {
        finalizeHops();
        if (!outcome->hops.empty() && outcome->hops.back().address == server) {
            return outcome.get();
        }
    }
    emit errorOccurred(QCoreApplication::translate("Mtr", "No route to the test server"));
    return nullptr;
}

void Mtr::finalizeHops() {
    if (finalized) {
        return;
    }
    finalized = true;
    auto& hops = outcome->hops;
    if (hops.empty()) {
        return;
    }
    std::size_t end = 1;
    if (serverTtl > 0) {
        end = static_cast<std::size_t>(serverTtl) + 1;
    } else {
        // Without the server, up to the last router that answered, that one left out.
        for (std::size_t h = hops.size() - 1; h >= 1; --h) {
            if (!hops[h].address.isNull()) {
                end = h;
                break;
            }
        }
    }
    std::vector<Hop> kept;
    for (std::size_t h = 1; h < end && h < hops.size(); ++h) {
        Hop copy = hops[h];
        if (copy.error == Error::WaitingReply) {
            copy.error = Error::NoReply;
        }
        kept.push_back(std::move(copy));
    }
    hops = std::move(kept);
}

QJsonObject Mtr::Result::toJson() const {
    QJsonArray list;
    for (const Hop& h : hops) {
        list.append(QJsonObject{
            {QStringLiteral("ip"), h.address.isNull() ? QString() : h.address.toString()},
            {QStringLiteral("host"), h.host},
            {QStringLiteral("rtt"), h.averageRtt()},
            {QStringLiteral("minRtt"), h.minRtt},
            {QStringLiteral("maxRtt"), h.maxRtt},
            {QStringLiteral("lastRtt"), h.lastRtt},
            {QStringLiteral("sent"), h.sent},
            {QStringLiteral("recv"), h.recv},
            {QStringLiteral("error"), static_cast<int>(h.error)},
        });
    }
    return {{QStringLiteral("hops"), list}};
}

} // namespace quorvel

#include "moc_mtr.cpp"

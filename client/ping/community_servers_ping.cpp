/*
 * Pings a fixed set of servers side by side and reports an average for each. addServer fills the
 * entries, start gives each one a pinger, and every answer or failure goes through onResult, which
 * sends the next ping or closes the server and counts it.
 */
#include "client/ping/community_servers_ping.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/ping/icmp_pinger.h"
#include "client/storage/community_server.h"

#include <QtEndian>

#include <utility>

namespace quorvel {

CommunityServersPing::CommunityServersPing(QObject* parent)
    : CommunityServersPing([](QObject* owner) -> Pinger* { return new IcmpPinger(owner); }, parent) {
}

CommunityServersPing::CommunityServersPing(PingerFactory make_pinger, QObject* parent)
    : QObject(parent)
    , makePinger(std::move(make_pinger)) {
}

bool CommunityServersPing::addServer(const std::shared_ptr<CommunityServer>& server) {
    if (started) {
        log_error("Cannot add community servers to ping after ping start");
        return false;
    }
    if (!server) {
        return false;
    }
    // The stored address is in network byte order, while QHostAddress takes host order: bytes 1,
    // 2, 3, 4 become 0x01020304, which is 1.2.3.4. The isGlobal test then turns away loopback and
    // multicast addresses.
    const QHostAddress address(qFromBigEndian(server->ipv4));
    if (address.isNull() || !address.isGlobal()) {
        if (logging_enabled()) {
            log_debug_fmt(log_format("Community server has bad address to ping: %1%") %
                          address.toString().toStdString());
        }
        return false;
    }
    entries.push_back(Entry{server, address});
    return true;
}

void CommunityServersPing::start() {
    if (started) {
        return;
    }
    started = true;
    if (entries.empty()) {
        QMetaObject::invokeMethod(this, &CommunityServersPing::allServersPinged, Qt::QueuedConnection);
        return;
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        auto* pinger = makePinger(this);
        entries[index].pinger = pinger;
        if (pinger == nullptr) {
            // Nothing to ping with: the server is done without an answer.
            entries[index].attempts = pings_per_server - 1;
            // With attempts at 2, onResult raises it to 3 and closes the server without touching
            // the null pinger.
            onResult(index);
            continue;
        }
        // The sum and count are updated before onResult, because the third result makes it compute
        // the average.
        connect(pinger, &Pinger::success, this, [this, index](int rtt) {
            entries[index].rttSum += rtt;
            ++entries[index].successCount;
            onResult(index);
        });
        connect(pinger, &Pinger::failed, this,
                [this, index](QAbstractSocket::SocketError) { onResult(index); });
        pinger->ping(entries[index].address, ping_timeout);
    }
}

void CommunityServersPing::onResult(std::size_t index) {
    auto& entry = entries[index];
    ++entry.attempts;
    if (entry.attempts < pings_per_server) {
        entry.pinger->ping(entry.address, ping_timeout);
        return;
    }
    if (entry.attempts > pings_per_server) {
        // Three pings ask for three answers; anything beyond is not this measurement's.
        return;
    }
    // No answers leave the sum at 0, which also avoids dividing by a zero count. Answers of 20 and
    // 31 ms with one failure give 51 / 2 = 25.
    if (entry.rttSum > 0) {
        emit serverPinged(entry.server, entry.rttSum / entry.successCount);
    }
    if (++finishedCount == static_cast<std::int32_t>(entries.size())) {
        emit allServersPinged();
    }
}

} // namespace quorvel

#include "moc_community_servers_ping.cpp"

#pragma once

#include "client/ping/pinger.h"

#include <QHostAddress>
#include <QString>

#include <cstdint>
#include <map>

class QUdpSocket;

namespace quorvel {

// The name every query asks for unless its owner sets another.
inline constexpr const char* dns_pinger_query_name = "www.wikipedia.org";

// Times the round trip of a standard query for the A record of a fixed name to a DNS server's
// port 53. Calls overlap freely: each has its own identifier, and an answer decides a call only
// when it carries that identifier and comes from the server the call asked. Any well-formed
// answer counts, an error answer included; without one in time a call fails with
// SocketTimeoutError.
class DnsPinger : public Pinger {
    Q_OBJECT

public:
    explicit DnsPinger(QObject* parent = nullptr);

    void ping(const QHostAddress& server, std::chrono::milliseconds timeout) override;

    // The name asked for; fixed by the program, never by the user.
    QString queryName = QString::fromLatin1(dns_pinger_query_name);
    // When set before a call, its answer is examined for address records and dnsReply follows
    // the call's success.
    bool reportReplies = false;

signals:
    void dnsReply(QHostAddress dns_server, bool has_ip_records, int rtt);
    // Every well-formed answer from the server of an undecided call; the calls listen to it.
    void replyReceived(uint16_t query_id, bool has_ip_records);

private slots:
    void readPendingDatagrams();

private:
    QUdpSocket* socket;
    std::uint16_t nextQueryId;
    // Identifier and server of every undecided call; identifiers repeat only after 65,536 calls.
    std::multimap<std::uint16_t, QHostAddress> outstanding;
    // The sender of the answer replyReceived is announcing, so that a call whose identifier came
    // round again is not decided by its twin's server.
    QHostAddress replySender;

    void forget(std::uint16_t id, const QHostAddress& server);
};

} // namespace quorvel
